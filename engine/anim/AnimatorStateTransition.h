#pragma once
// A transition from a state (or from any state) to a named destination state. It is taken when all
// its conditions hold and, with an exit time, once the state's normalized time has reached it (1 =
// the end of the state's first pass). A transition with neither conditions nor exit time is never
// taken. Transitions are instantaneous: the destination starts at `offset` (normalized).
#include "engine/anim/AnimatorParameters.h"

#include <optional>
#include <string>
#include <vector>

namespace engine
{

class AnimatorStateTransition
{
public:
    explicit AnimatorStateTransition(std::string destination) : _destination(std::move(destination)) {}

    /// The trigger is set, or the bool is true.
    AnimatorStateTransition& when(const std::string& parameter) { return add(parameter, AnimatorConditionMode::If); }
    AnimatorStateTransition& whenNot(const std::string& parameter)
    {
        return add(parameter, AnimatorConditionMode::IfNot);
    }
    AnimatorStateTransition& whenGreater(const std::string& p, float v)
    {
        return add(p, AnimatorConditionMode::Greater, v);
    }
    AnimatorStateTransition& whenLess(const std::string& p, float v) { return add(p, AnimatorConditionMode::Less, v); }
    AnimatorStateTransition& whenEquals(const std::string& p, int v)
    {
        return add(p, AnimatorConditionMode::Equals, static_cast<float>(v));
    }
    AnimatorStateTransition& whenNotEqual(const std::string& p, int v)
    {
        return add(p, AnimatorConditionMode::NotEqual, static_cast<float>(v));
    }
    AnimatorStateTransition& exitTime(double normalized)
    {
        _exitTime = normalized;
        return *this;
    }
    AnimatorStateTransition& offset(double normalized)
    {
        _offset = normalized;
        return *this;
    }
    /// Any-state transitions only: whether it may restart the state it leads to (off by default).
    AnimatorStateTransition& canTransitionToSelf(bool allowed)
    {
        _toSelf = allowed;
        return *this;
    }

    const std::string& destination() const { return _destination; }
    const std::vector<AnimatorCondition>& conditions() const { return _conditions; }
    const std::optional<double>& exitTime() const { return _exitTime; }
    double offset() const { return _offset; }
    bool canTransitionToSelf() const { return _toSelf; }
    bool usable() const { return _exitTime.has_value() || !_conditions.empty(); }

private:
    AnimatorStateTransition& add(const std::string& parameter, AnimatorConditionMode mode, float threshold = 0.f)
    {
        _conditions.push_back({parameter, mode, threshold});
        return *this;
    }

    std::string _destination;
    std::vector<AnimatorCondition> _conditions;
    std::optional<double> _exitTime;
    double _offset = 0.0;
    bool _toSelf = false;
};

} // namespace engine
