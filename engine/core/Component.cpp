/*
 * Passes a component's enabling and timed calls to the running engine's Lifecycle, and answers
 * named messages from its own handler table. The object pointer starts as null and has to be set
 * before transform() or the activity checks follow it. Routines live in a runner created on the
 * first accepted start, and the stop calls do nothing before that.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

namespace engine
{

Component::Component() = default;

Component::~Component()
{
    // A component may outlive the engine; then there are no lists to leave.
    if (Engine* e = Engine::currentOrNull())
        e->lifecycle().removeFromLists(*this);
}

Transform& Component::transform() const
{
    return _gameObject->transform();
}

bool Component::isActiveAndEnabled() const
{
    return _enabled && !_destroyed && _gameObject->activeInHierarchy();
}

void Component::setEnabled(bool enabled)
{
    // Setting the same value again sends no notice; a real change is stored first, so the
    // lifecycle sees the new state.
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    Engine::current().lifecycle().enabledChanged(*this);
}

// The base implementations mark the callback as not overridden; the lifecycle then drops the
// component from that list after its first call.
void Component::update()
{
    _missing |= kNoUpdate;
}
void Component::fixedUpdate()
{
    _missing |= kNoFixedUpdate;
}
void Component::lateUpdate()
{
    _missing |= kNoLateUpdate;
}

RoutineHandle Component::startRoutine(Routine routine)
{
    if (!routine.valid())
        return {};
    // Needs an active object but not an enabled component, so a disabled one can still start
    // routines.
    if (_destroyed || !_gameObject->activeInHierarchy())
    {
        Log::error("startRoutine refused: " + _gameObject->name() + " is inactive");
        return {};
    }
    if (!_routines)
        _routines = std::make_unique<RoutineRunner>(*this);
    RoutineHandle handle = _routines->start(std::move(routine));
    // Registered only when the runner still holds a routine after the start.
    if (!_routines->empty())
        Engine::current().lifecycle().addRoutineOwner(*this);
    return handle;
}

void Component::stopRoutine(const RoutineHandle& handle)
{
    if (_routines)
        _routines->stop(handle);
}

void Component::stopAllRoutines()
{
    if (_routines)
        _routines->stopAll();
}

void Component::invoke(const std::string& method, double delaySeconds, double repeatSeconds)
{
    // The delay becomes a point in game time: at 10 s, a delay of 2.5 is due at 12.5.
    Engine::current().lifecycle().scheduleInvoke(*this, method, Time::time() + delaySeconds, repeatSeconds);
}

void Component::cancelInvoke(const std::string& method)
{
    Engine::current().lifecycle().cancelInvoke(*this, &method);
}

void Component::cancelInvoke()
{
    Engine::current().lifecycle().cancelInvoke(*this, nullptr);
}

bool Component::isInvoking(const std::string& method) const
{
    return Engine::current().lifecycle().isInvoking(*this, method);
}

bool Component::receiveMessage(const std::string& name, const std::any& argument)
{
    auto it = _messages.find(name);
    // False tells the caller that no handler has this name.
    if (it == _messages.end())
        return false;
    // Copy: the handler may replace itself while it runs.
    MessageHandler handler = it->second;
    handler(argument);
    return true;
}

} // namespace engine
