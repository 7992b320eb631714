/*
 * Sets up a state and appends its outgoing transitions.
 */
#include "engine/anim/AnimatorState.h"

#include "engine/anim/Animator.h"

#include <algorithm>

namespace engine
{

// The hash reads the member, not the moved-from argument, and relies on _name being declared
// before _nameHash.
AnimatorState::AnimatorState(std::string name, std::shared_ptr<AnimationClip> clip)
    : _name(std::move(name)), _nameHash(Animator::stringToHash(_name)), _clip(std::move(clip))
{
}

AnimatorState& AnimatorState::setSpeed(double speed)
{
    _speed = std::max(0.0, speed);
    return *this;
}

AnimatorStateTransition& AnimatorState::addTransition(const std::string& destination)
{
    return _transitions.emplace_back(destination);
}

} // namespace engine
