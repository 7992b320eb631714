#pragma once
// A state of an animator layer: a name, the clip it plays (its length and loop flag), a speed and the
// transitions that leave it, checked in the order they were added.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorStateTransition.h"

#include <deque>
#include <memory>
#include <string>

namespace engine
{

class AnimatorState
{
public:
    AnimatorState(std::string name, std::shared_ptr<AnimationClip> clip);

    const std::string& name() const { return _name; }
    int nameHash() const { return _nameHash; }
    AnimationClip& clip() { return *_clip; }
    const AnimationClip& clip() const { return *_clip; }
    double length() const { return _clip->length(); }
    bool loop() const { return _clip->loop(); }
    double speed() const { return _speed; }
    /// Negative speeds are not supported and read as 0.
    AnimatorState& setSpeed(double speed);

    /// The reference stays valid while more transitions are added.
    AnimatorStateTransition& addTransition(const std::string& destination);
    const std::deque<AnimatorStateTransition>& transitions() const { return _transitions; }

private:
    std::string _name;
    int _nameHash;
    std::shared_ptr<AnimationClip> _clip;
    double _speed = 1.0;
    std::deque<AnimatorStateTransition> _transitions;
};

} // namespace engine
