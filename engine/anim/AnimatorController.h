#pragma once
// The shared description of an animator: its parameters with starting values and its layers (a base
// layer "Base Layer" exists from the start). Build it once in code, hand it to any number of
// Animators as shared_ptr; every Animator keeps its own parameter values and current states.
#include "engine/anim/AnimatorControllerLayer.h"
#include "engine/anim/AnimatorParameters.h"

#include <deque>
#include <string>
#include <vector>

namespace engine
{

class AnimatorController
{
public:
    static constexpr const char* kBaseLayer = "Base Layer";

    AnimatorController();

    AnimatorController& addTrigger(const std::string& name);
    AnimatorController& addBool(const std::string& name, bool value = false);
    AnimatorController& addInteger(const std::string& name, int value = 0);
    AnimatorController& addFloat(const std::string& name, float value = 0.f);
    const std::vector<AnimatorParameter>& parameters() const { return _parameters; }

    AnimatorControllerLayer& layer(size_t index) { return _layers[index]; }
    const AnimatorControllerLayer& layer(size_t index) const { return _layers[index]; }
    AnimatorControllerLayer& addLayer(const std::string& name) { return _layers.emplace_back(name); }
    size_t layerCount() const { return _layers.size(); }

private:
    AnimatorController& add(const std::string& name, AnimatorParameterType type, float value);

    std::vector<AnimatorParameter> _parameters;
    std::deque<AnimatorControllerLayer> _layers;
};

} // namespace engine
