#pragma once
// A layer of an animator controller: its states (the first added is the default one unless another is
// chosen) and the transitions that may leave any state, checked before the current state's own.
#include "engine/anim/AnimatorState.h"

#include <deque>
#include <memory>
#include <string>

namespace engine
{

class AnimatorControllerLayer
{
public:
    explicit AnimatorControllerLayer(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    /// A state with an empty clip of that length; add tracks and events through state.clip().
    AnimatorState& addState(const std::string& name, double lengthSeconds, bool loop);
    /// A state playing a shared clip.
    AnimatorState& addState(const std::string& name, std::shared_ptr<AnimationClip> clip);
    AnimatorStateTransition& addAnyStateTransition(const std::string& destination);
    void setDefaultState(const std::string& name);

    size_t stateCount() const { return _states.size(); }
    const AnimatorState& state(size_t index) const { return _states[index]; }
    AnimatorState* findState(const std::string& name);
    /// The index of the named state, or -1.
    int stateIndex(const std::string& name) const;
    int defaultState() const { return _states.empty() ? -1 : _default; }
    const std::deque<AnimatorStateTransition>& anyStateTransitions() const { return _anyState; }

private:
    std::string _name;
    std::deque<AnimatorState> _states;
    std::deque<AnimatorStateTransition> _anyState;
    int _default = 0;
};

} // namespace engine
