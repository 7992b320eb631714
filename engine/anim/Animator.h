#pragma once
// Plays an AnimatorController on its object: one current state per layer, the parameters, the clip
// tracks written to the object and its descendants, and the clip events sent as named messages to
// the components of the animator's object (GameObject::sendMessage; a component answers them with
// Component::answer). It advances in update() by Time::deltaTime() x speed, or by the unscaled frame
// time in UnscaledTime mode. Enabling it (again) starts every layer in its default state; parameter
// values are kept. Remove it at run time with GameObject::destroy(animator).
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorLayerPlayer.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

enum class AnimatorUpdateMode
{
    Normal,
    UnscaledTime
};

class Animator : public Component
{
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    /// The hash of a state name or full path, as in AnimatorStateInfo (32-bit FNV-1a).
    static int stringToHash(std::string_view text);

    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return _controller.get(); }

    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setInteger(const std::string& name, int value);
    int getInteger(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;
    bool hasParameter(const std::string& name) const { return _parameters.has(name); }

    /// Layer 0 is the base layer; a layer that does not exist reads as no state.
    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer) const;
    int layerCount() const { return static_cast<int>(_layers.size()); }
    /// Jumps to a state at once (normalized time into it); false when the layer has no such state.
    bool play(const std::string& stateName, int layer = 0, double normalizedTime = 0.0);

    float speed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed < 0.f ? 0.f : speed; }
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void setUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    /// Advances every layer by `seconds` (before speed) and writes the clip values; update() calls it.
    void advance(double seconds);

protected:
    void onEnable() override;
    void update() override;

private:
    void rebuildLayers();
    bool fire(const AnimationEvent& event);

    std::shared_ptr<const AnimatorController> _controller;
    AnimatorParameters _parameters;
    std::vector<AnimatorLayerPlayer> _layers;
    // Layers replaced while an event ran stay alive until the running pass has returned.
    std::vector<std::vector<AnimatorLayerPlayer>> _retired;
    float _speed = 1.f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    int _dispatching = 0;
    int _changes = 0;
};

} // namespace engine
