#pragma once
// The greyed look of the poster widgets: a dark shade over the widget, shown by the widget's
// animator while its boolean flag is set.
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

#include <memory>
#include <string>

class GreyShade
{
public:
    static constexpr const char* kShadeObject = "GreyShade";

    /// Adds the shade (last child, over the rest) and the animator that shows it under `flag`.
    static void add(engine::GameObject& widget, engine::Vec2 size, const std::string& flag);
    /// An animator controller with these boolean flags and nothing to play.
    static std::shared_ptr<const engine::AnimatorController> flagsOnly(std::initializer_list<const char*> flags);
};
