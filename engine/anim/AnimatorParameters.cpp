/*
 * Looks up parameters by name and tests transition conditions against them. Every type is stored
 * as a float, so one set of comparisons serves them all, and the type matters just when setting,
 * reading and clearing triggers.
 */
#include "engine/anim/AnimatorParameters.h"

#include "engine/core/Log.h"

namespace engine
{

const AnimatorParameter* AnimatorParameters::find(const std::string& name) const
{
    for (const AnimatorParameter& p : _values)
        if (p.name == name)
            return &p;
    return nullptr;
}

AnimatorParameter* AnimatorParameters::find(const std::string& name)
{
    return const_cast<AnimatorParameter*>(static_cast<const AnimatorParameters*>(this)->find(name));
}

bool AnimatorParameters::set(const std::string& name, AnimatorParameterType type, float value)
{
    AnimatorParameter* p = find(name);
    if (!p || p->type != type)
    {
        Log::warning("Animator: no parameter '" + name + "' of that type");
        return false;
    }
    p->value = value;
    return true;
}

float AnimatorParameters::get(const std::string& name, AnimatorParameterType type) const
{
    const AnimatorParameter* p = find(name);
    // A missing parameter and one of another type both read as 0, without a warning.
    return p && p->type == type ? p->value : 0.f;
}

bool AnimatorParameters::holds(const AnimatorCondition& c) const
{
    const AnimatorParameter* p = find(c.parameter);
    // A condition on an unknown parameter fails in every mode, IfNot and NotEqual included.
    if (!p)
        return false;
    switch (c.mode)
    {
    case AnimatorConditionMode::If:
        return p->value != 0.f;
    case AnimatorConditionMode::IfNot:
        return p->value == 0.f;
    case AnimatorConditionMode::Greater:
        return p->value > c.threshold;
    case AnimatorConditionMode::Less:
        return p->value < c.threshold;
    case AnimatorConditionMode::Equals:
        return p->value == c.threshold;
    case AnimatorConditionMode::NotEqual:
        return p->value != c.threshold;
    }
    return false;
}

bool AnimatorParameters::holds(const std::vector<AnimatorCondition>& conditions) const
{
    // An empty list holds, which is how a transition with just an exit time passes.
    for (const AnimatorCondition& c : conditions)
        if (!holds(c))
            return false;
    return true;
}

void AnimatorParameters::consumeTriggers(const std::vector<AnimatorCondition>& conditions)
{
    // Other types keep their value, so a bool still satisfies its condition after the transition.
    for (const AnimatorCondition& c : conditions)
        if (AnimatorParameter* p = find(c.parameter); p && p->type == AnimatorParameterType::Trigger)
            p->value = 0.f;
}

} // namespace engine
