#pragma once
// Calls the components' lifecycle methods in the engine's order: batches of awakes, pending starts,
// the update lists, routine steps, delayed invokes and the deferred destroys at the end of a frame.
// Lists keep holes while they are iterated, so a component added, disabled or destroyed during a
// dispatch never invalidates it. A started component leaves the update lists while it is inactive
// or disabled and joins their ends again when it is active, so a frame walks only what it calls.
#include "engine/core/Ref.h"
#include "engine/core/RoutineRunner.h"

#include <string>
#include <vector>

namespace engine
{

class Component;
class GameObject;

class Lifecycle
{
public:
    enum List
    {
        kUpdateList = 0,
        kFixedList = 1,
        kLateList = 2,
        kRoutineList = 3
    };

    /// Objects created between begin and end (a scene build, an instantiate) are awakened together at
    /// the end, in creation order. Batches nest.
    void beginBatch() { ++_batchDepth; }
    void endBatch();
    bool inBatch() const { return _batchDepth > 0; }

    /// A component's object became active in the hierarchy (or the component was added to one).
    void activated(Component& component);
    void deactivated(Component& component);
    void enabledChanged(Component& component);

    void runPendingStarts();
    void runFixedUpdate();
    void runUpdate();
    void runLateUpdate();
    void runRoutines(RoutineRunner::Phase phase);
    void runInvokes(double gameTime);
    /// Destroys everything asked for during the frame; returns how many objects and components went.
    size_t runDestroys();

    void requestDestroy(GameObject& object);
    void requestDestroy(Component& component);
    /// Tears down an object's subtree now: onDisable/onDestroy, then unlinks it from the lists.
    void teardown(GameObject& object);

    void addRoutineOwner(Component& component) { addToList(kRoutineList, component); }
    void removeFromLists(Component& component);

    void scheduleInvoke(Component& component, const std::string& method, double due, double repeat);
    void cancelInvoke(const Component& component, const std::string* method);
    bool isInvoking(const Component& component, const std::string& method) const;

    size_t listSize(List list) const { return _lists[list].size(); }

private:
    struct Invoke
    {
        Ref<Component> target;
        std::string method;
        double due;
        double repeat;
        bool cancelled = false;
    };

    void addToList(List list, Component& component);
    void compact(List list);
    void doActivate(Component& component);
    /// The update, fixed and late lists; a list whose method the component does not override is
    /// never joined again.
    void leaveFrameLists(Component& component);
    void joinFrameLists(Component& component);
    void startComponent(Component& component);
    void teardownComponent(Component& component);
    template <class Call> void dispatch(List list, unsigned missingBit, Call call);

    int _batchDepth = 0;
    std::vector<Ref<Component>> _batched;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Component*> _lists[4];
    size_t _holes[4] = {0, 0, 0, 0};
    int _iterating[4] = {0, 0, 0, 0};
    std::vector<Invoke> _invokes;
    std::vector<Ref<GameObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
};

} // namespace engine
