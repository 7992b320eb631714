/*
 * Drives components through their callbacks: activation leads to awake, onEnable and a queued
 * start, after which the component joins the frame lists that dispatch walks. The lists hold raw
 * pointers and each component remembers its slots, so leaving a list only empties a slot, and
 * compact closes the holes when no walk is under way. Queues for batches, starts, invokes and
 * destroys hold Refs instead, which read as null once their target is gone. Destroys are collected
 * and carried out by runDestroys, which must take a component out of the lists before freeing it.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/HierarchyListener.h"
#include "engine/core/Log.h"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace engine
{
namespace
{
/// A component's callback that throws is logged and the frame goes on, as one broken behaviour
/// must not stop the game. The label is made only for the log line, never on the way of a call.
template <class F> void guarded(std::string_view what, Component& c, F&& f) noexcept
{
    try
    {
        f();
    }
    catch (...)
    {
        std::string label(what);
        try
        {
            label += " of " + c.gameObject().name();
        }
        catch (...)
        {
            // Out of memory: the log line goes without the object's name.
        }
        // The inner catch has ended by now, so the exception being handled is again the one thrown
        // by f.
        logCurrentException(label);
    }
}

// Same order as `missing` in joinFrameLists. The routine list is left out because disabling a
// component does not stop its routines.
constexpr Lifecycle::List kFrameLists[] = {Lifecycle::kUpdateList, Lifecycle::kFixedList, Lifecycle::kLateList};
} // namespace

void Lifecycle::endBatch()
{
    // Only the end of the outermost batch activates the collected components.
    if (--_batchDepth > 0)
        return;
    std::vector<Ref<Component>> batch;
    // Swapped out so that a callback opening a batch of its own does not change the vector being
    // walked.
    batch.swap(_batched);
    for (const Ref<Component>& ref : batch)
        if (Component* c = ref.get())
            doActivate(*c);
}

void Lifecycle::activated(Component& component)
{
    if (inBatch())
        _batched.emplace_back(&component);
    else
        doActivate(component);
}

void Lifecycle::doActivate(Component& c)
{
    // Checked again here because a batched component may have been destroyed or deactivated since
    // it was collected.
    if (c._destroyed || !c.gameObject().activeInHierarchy())
        return;
    if (!c._awoken)
    {
        // Set before the call, so that an activation from within awake() cannot run it twice. A
        // disabled component gets awake() too, as enabling is checked only below.
        c._awoken = true;
        guarded("awake", c, [&] { c.awake(); });
    }
    if (!c.isActiveAndEnabled() || c._enabledNotified)
        return;
    // Pairs the callbacks: onDisable is called only while this is set, and onEnable only while it
    // is not.
    c._enabledNotified = true;
    guarded("onEnable", c, [&] { c.onEnable(); });
    // The first time, the frame lists are joined after start(), so no update comes before it. A
    // component already started rejoins directly, unless onEnable switched it off.
    if (!c._started)
        _pendingStarts.emplace_back(&c);
    else if (!c._destroyed && c.isActiveAndEnabled())
        joinFrameLists(c);
}

void Lifecycle::deactivated(Component& c)
{
    if (c._enabledNotified)
    {
        c._enabledNotified = false;
        guarded("onDisable", c, [&] { c.onDisable(); });
    }
    // Routines end when the object is deactivated, but not when only the component is disabled.
    c.stopAllRoutines();
    // onDisable may have made it active again; then it keeps its slots.
    if (!c.isActiveAndEnabled())
        leaveFrameLists(c);
}

void Lifecycle::enabledChanged(Component& c)
{
    if (c._enabled)
    {
        activated(c);
        return;
    }
    if (c._enabledNotified)
    {
        c._enabledNotified = false;
        guarded("onDisable", c, [&] { c.onDisable(); });
    }
    if (!c.isActiveAndEnabled())
        leaveFrameLists(c);
}

void Lifecycle::leaveFrameLists(Component& c)
{
    for (List list : kFrameLists)
        if (const int slot = c._slots[list]; slot >= 0)
        {
            // Emptied rather than erased: a walk may be under way, and the slots of the other
            // components must stay valid.
            _lists[list][static_cast<size_t>(slot)] = nullptr;
            c._slots[list] = -1;
            ++_holes[list];
        }
}

void Lifecycle::joinFrameLists(Component& c)
{
    const unsigned missing[] = {Component::kNoUpdate, Component::kNoFixedUpdate, Component::kNoLateUpdate};
    for (size_t i = 0; i < std::size(kFrameLists); ++i)
        if (!(c._missing & missing[i]))
            addToList(kFrameLists[i], c);
}

void Lifecycle::runPendingStarts()
{
    // start() may create further components; they join this loop.
    for (size_t i = 0; i < _pendingStarts.size(); ++i)
    {
        Component* c = _pendingStarts[i].get();
        // Disabling and enabling before the first start queues a component twice; _started lets
        // only one through. One that is inactive now is dropped and queued again by its next
        // activation.
        if (c && !c->_started && !c->_destroyed && c->isActiveAndEnabled())
            startComponent(*c);
    }
    _pendingStarts.clear();
}

void Lifecycle::startComponent(Component& c)
{
    c._started = true;
    guarded("start", c, [&] { c.start(); });
    // start() may have deactivated it: then it joins when it is active again.
    if (!c._destroyed && c.isActiveAndEnabled())
        joinFrameLists(c);
}

template <class Call> void Lifecycle::dispatch(List list, unsigned missingBit, Call call)
{
    // Holds compact() off, so that entries do not shift under the walk, not even when a nested
    // walk ends.
    ++_iterating[list];
    // Fixed beforehand: a component that joins during the walk gets its first call in the next
    // one.
    const size_t count = _lists[list].size();
    for (size_t i = 0; i < count; ++i)
    {
        Component* c = _lists[list][i];
        if (!c || c->_destroyed || !c->_enabled || !c->_gameObject->activeInHierarchy())
            continue;
        guarded("update", *c, [&] { call(*c); });
        // The bit may have been set during the call; the component then gives up its slot and is
        // not called again.
        if (c->_missing & missingBit)
        {
            _lists[list][i] = nullptr;
            c->_slots[list] = -1;
            ++_holes[list];
        }
    }
    --_iterating[list];
    compact(list);
}

void Lifecycle::runFixedUpdate()
{
    dispatch(kFixedList, Component::kNoFixedUpdate, [](Component& c) { c.fixedUpdate(); });
}

void Lifecycle::runUpdate()
{
    dispatch(kUpdateList, Component::kNoUpdate, [](Component& c) { c.update(); });
}

void Lifecycle::runLateUpdate()
{
    dispatch(kLateList, Component::kNoLateUpdate, [](Component& c) { c.lateUpdate(); });
}

void Lifecycle::runRoutines(RoutineRunner::Phase phase)
{
    ++_iterating[kRoutineList];
    // The size is read on each turn, so entries added during the walk are stepped in the same
    // phase. _enabled is not checked.
    for (size_t i = 0; i < _lists[kRoutineList].size(); ++i)
    {
        Component* c = _lists[kRoutineList][i];
        if (!c || c->_destroyed || !c->gameObject().activeInHierarchy() || !c->_routines)
            continue;
        c->_routines->step(phase);
        if (c->_routines->empty())
        {
            _lists[kRoutineList][i] = nullptr;
            c->_slots[kRoutineList] = -1;
            ++_holes[kRoutineList];
        }
    }
    --_iterating[kRoutineList];
    compact(kRoutineList);
}

void Lifecycle::addToList(List list, Component& c)
{
    if (c._slots[list] >= 0)
        return;
    c._slots[list] = static_cast<int>(_lists[list].size());
    _lists[list].push_back(&c);
}

void Lifecycle::compact(List list)
{
    auto& v = _lists[list];
    // Waits until at least a quarter of the entries are holes: of 12 entries, 2 holes stay and 3
    // are closed.
    if (_iterating[list] > 0 || _holes[list] == 0 || _holes[list] * 4 < v.size())
        return;
    size_t out = 0;
    for (Component* c : v)
    {
        if (!c)
            continue;
        c->_slots[list] = static_cast<int>(out);
        // `out` never passes the reading position, so the list is packed in place and keeps its
        // order.
        v[out++] = c;
    }
    v.resize(out);
    _holes[list] = 0;
}

void Lifecycle::removeFromLists(Component& c)
{
    // Covers the routine list as well, unlike leaveFrameLists, because no list may keep a pointer
    // to a component about to be freed.
    for (int list = 0; list < 4; ++list)
    {
        int slot = c._slots[list];
        if (slot < 0)
            continue;
        _lists[list][static_cast<size_t>(slot)] = nullptr;
        c._slots[list] = -1;
        ++_holes[list];
    }
}

void Lifecycle::scheduleInvoke(Component& component, const std::string& method, double due, double repeat)
{
    _invokes.push_back({Ref<Component>(&component), method, due, repeat});
}

void Lifecycle::cancelInvoke(const Component& component, const std::string* method)
{
    for (Invoke& inv : _invokes)
        if (inv.target.get() == &component && (!method || inv.method == *method))
            inv.cancelled = true;
}

bool Lifecycle::isInvoking(const Component& component, const std::string& method) const
{
    for (const Invoke& inv : _invokes)
        if (!inv.cancelled && inv.target.get() == &component && inv.method == method)
            return true;
    return false;
}

void Lifecycle::runInvokes(double gameTime)
{
    // Entries are reached by index because a called method may schedule more and move the vector's
    // storage. Those already due run in the same pass.
    for (size_t i = 0; i < _invokes.size(); ++i)
    {
        Component* c = _invokes[i].target.get();
        if (!c || c->_destroyed)
        {
            _invokes[i].cancelled = true;
            continue;
        }
        // An invoke due on an inactive object is kept and runs once the object is active again.
        if (_invokes[i].cancelled || _invokes[i].due > gameTime || !c->gameObject().activeInHierarchy())
            continue;
        std::string method = _invokes[i].method;
        // Counted from the old due time, so delays do not add up. One call is made per pass: due
        // 1.0, repeat 0.5 and time 2.1 make it due at 1.5, and the next pass calls again. Done
        // before the call, so that a cancel from within it holds.
        if (_invokes[i].repeat > 0.0)
            _invokes[i].due += _invokes[i].repeat;
        else
            _invokes[i].cancelled = true;
        // Starts as true so that a method that throws is not also reported as missing.
        bool received = true;
        guarded(std::string("invoke of ") + method, *c, [&] { received = c->receiveMessage(method, {}); });
        if (!received)
            Log::error("invoke: " + c->gameObject().name() + " has no method " + method);
    }
    std::erase_if(_invokes, [](const Invoke& inv) { return inv.cancelled; });
}

void Lifecycle::requestDestroy(GameObject& object)
{
    // A second request in the same frame is ignored, so an object is queued once.
    if (object._destroyPending)
        return;
    object._destroyPending = true;
    _destroyObjects.emplace_back(&object);
}

void Lifecycle::requestDestroy(Component& component)
{
    if (component._destroyPending)
        return;
    component._destroyPending = true;
    _destroyComponents.emplace_back(&component);
}

void Lifecycle::teardownComponent(Component& c)
{
    // A component can be reached both by its own request and through its object; the second visit
    // does nothing.
    if (c._destroyed)
        return;
    if (c._enabledNotified)
    {
        c._enabledNotified = false;
        guarded("onDisable", c, [&] { c.onDisable(); });
    }
    // Set before onDestroy, so that doActivate refuses the component from here on.
    c._destroyed = true;
    c.gameObject().componentsChanged();
    if (c._awoken)
        guarded("onDestroy", c, [&] { c.onDestroy(); });
    // These come after onDestroy, so routines and invokes begun there are dropped too.
    c.stopAllRoutines();
    cancelInvoke(c, nullptr);
    removeFromLists(c);
}

void Lifecycle::teardown(GameObject& object)
{
    // Marks descendants as well, so later requests for them are ignored.
    object._destroyPending = true;
    for (const auto& c : object._components)
        teardownComponent(*c);
    for (size_t i = 0; i < object._children.size(); ++i)
        teardown(*object._children[i]);
}

size_t Lifecycle::runDestroys()
{
    size_t count = 0;
    // onDestroy may ask for more destroys: repeat until nothing is left.
    while (!_destroyObjects.empty() || !_destroyComponents.empty())
    {
        std::vector<Ref<Component>> components;
        components.swap(_destroyComponents);
        for (const Ref<Component>& ref : components)
        {
            Component* c = ref.get();
            if (!c)
                continue;
            teardownComponent(*c);
            // Taken before the erase below, which frees the component.
            GameObject& owner = c->gameObject();
            std::erase_if(owner._components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            owner.componentsChanged();
            ++count;
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(_destroyObjects);
        // A Ref is null here when the object already went along with an ancestor destroyed
        // earlier.
        for (const Ref<GameObject>& ref : objects)
            if (GameObject* o = ref.get())
            {
                teardown(*o);
                // Read before the next line frees the object. The listener then hears of the
                // parent, which still exists; a removed root is not reported.
                GameObject* parent = o->parent();
                o->detachFromOwner().reset();
                if (HierarchyListener* listener = HierarchyListener::installed(); listener && parent)
                    listener->hierarchyChanged(*parent);
                // Counts requests carried out, not objects freed: an object with three children
                // adds 1.
                ++count;
            }
    }
    return count;
}

} // namespace engine
