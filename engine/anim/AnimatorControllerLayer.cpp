/*
 * Builds up a layer's states and any-state transitions, and resolves state names to positions in
 * the state list. Those positions are what players keep, which works because states are appended
 * and not reordered or removed.
 */
#include "engine/anim/AnimatorControllerLayer.h"

#include "engine/core/Log.h"

namespace engine
{

AnimatorState& AnimatorControllerLayer::addState(const std::string& name, double lengthSeconds, bool loop)
{
    return addState(name, std::make_shared<AnimationClip>(name, lengthSeconds, loop));
}

AnimatorState& AnimatorControllerLayer::addState(const std::string& name, std::shared_ptr<AnimationClip> clip)
{
    // A duplicate name is still added after the warning, but lookups stop at the first match, so
    // no transition reaches the second by name.
    if (stateIndex(name) >= 0)
        Log::warning("AnimatorControllerLayer " + _name + ": a second state named " + name);
    // Growing a deque at its end leaves earlier elements in place, so references returned before
    // stay valid.
    return _states.emplace_back(name, std::move(clip));
}

AnimatorStateTransition& AnimatorControllerLayer::addAnyStateTransition(const std::string& destination)
{
    return _anyState.emplace_back(destination);
}

void AnimatorControllerLayer::setDefaultState(const std::string& name)
{
    int index = stateIndex(name);
    // An unknown name leaves the previous default in place.
    if (index < 0)
        return Log::error("AnimatorControllerLayer " + _name + ": no state " + name + " to make the default");
    _default = index;
}

AnimatorState* AnimatorControllerLayer::findState(const std::string& name)
{
    int index = stateIndex(name);
    return index < 0 ? nullptr : &_states[static_cast<size_t>(index)];
}

int AnimatorControllerLayer::stateIndex(const std::string& name) const
{
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name() == name)
            return static_cast<int>(i);
    return -1;
}

} // namespace engine
