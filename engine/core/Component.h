#pragma once
// Base of every behaviour attached to a GameObject.
//
// Lifecycle, called by the engine on the main thread; override only what you use:
// - awake(): once, when the component exists on an object that is active in the hierarchy. All
//   components created together (one scene load, one instantiate) are awakened, in creation order,
//   before any of them starts.
// - onEnable() / onDisable(): when the component becomes active and enabled, and when it stops being so.
// - start(): once, before the component's first fixedUpdate or update.
// - fixedUpdate(): on every fixed step of game time (Time::fixedDeltaTime()).
// - update() and lateUpdate(): once per frame, lateUpdate after every update and routine step.
// - onDestroy(): once, when the component or its object is destroyed (at the end of the frame).
// - onApplicationPause(bool), onApplicationFocus(bool), onApplicationQuit(): app-wide notices.
// Inactive objects and disabled components get no updates. A component that does not override
// update, fixedUpdate or lateUpdate costs nothing per frame for it.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine
{

class GameObject;
class Transform;
class RoutineRunner;
class Lifecycle;

class Component : public Trackable
{
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return _destroyed; }

    /// Starts a routine owned by this component (see Routine.h). On an inactive object the routine
    /// is not started and an empty handle is returned, as the engine refuses it.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

    /// Calls the named method after `delaySeconds` of game time (then every `repeatSeconds` when > 0).
    void invoke(const std::string& method, double delaySeconds, double repeatSeconds = 0.0);
    void cancelInvoke(const std::string& method);
    void cancelInvoke();
    bool isInvoking(const std::string& method) const;

    /// The named messages this component answers (for sendMessage and invoke).
    using MessageHandler = std::function<void(const std::any&)>;
    bool answersMessage(const std::string& name) const { return _messages.count(name) > 0; }
    bool receiveMessage(const std::string& name, const std::any& argument);

    template <class T> T* getComponent() const;

protected:
    void answer(const std::string& name, MessageHandler handler) { _messages[name] = std::move(handler); }
    void answer(const std::string& name, std::function<void()> handler)
    {
        _messages[name] = [h = std::move(handler)](const std::any&) { h(); };
    }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update();
    virtual void fixedUpdate();
    virtual void lateUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}

public:
    virtual void onApplicationPause(bool) {}
    virtual void onApplicationFocus(bool) {}
    virtual void onApplicationQuit() {}

private:
    friend class GameObject;
    friend class Lifecycle;

    enum Overrides : unsigned
    {
        kNoUpdate = 1u,
        kNoFixedUpdate = 2u,
        kNoLateUpdate = 4u
    };

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledNotified = false;
    bool _started = false;
    bool _destroyed = false;
    bool _destroyPending = false;
    unsigned _missing = 0;
    int _slots[4] = {-1, -1, -1, -1};
    std::unique_ptr<RoutineRunner> _routines;
    std::unordered_map<std::string, MessageHandler> _messages;
};

} // namespace engine

// Component::getComponent is defined with GameObject; every user of a component can call it.
#include "engine/core/GameObject.h"
