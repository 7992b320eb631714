/*
 * Collects the layers and parameter declarations that an Animator reads when it is given this
 * controller. Triggers, bools, integers and floats all go through add() as a float with a type.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine
{

AnimatorController::AnimatorController()
{
    // Layer 0 exists from the start, so a new controller already has a layer to play.
    _layers.emplace_back(kBaseLayer);
}

AnimatorController& AnimatorController::add(const std::string& name, AnimatorParameterType type, float value)
{
    for (AnimatorParameter& p : _parameters)
        if (p.name == name)
        {
            Log::warning("AnimatorController: parameter " + name + " declared twice; the last one stands");
            // Overwriting in place leaves one entry per name; a Bool declared again as a Float
            // becomes a Float.
            p = {name, type, value};
            return *this;
        }
    _parameters.push_back({name, type, value});
    return *this;
}

AnimatorController& AnimatorController::addTrigger(const std::string& name)
{
    return add(name, AnimatorParameterType::Trigger, 0.f);
}

AnimatorController& AnimatorController::addBool(const std::string& name, bool value)
{
    return add(name, AnimatorParameterType::Bool, value ? 1.f : 0.f);
}

AnimatorController& AnimatorController::addInteger(const std::string& name, int value)
{
    return add(name, AnimatorParameterType::Int, static_cast<float>(value));
}

AnimatorController& AnimatorController::addFloat(const std::string& name, float value)
{
    return add(name, AnimatorParameterType::Float, value);
}

} // namespace engine
