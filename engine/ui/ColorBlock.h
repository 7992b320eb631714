#pragma once
// The colours a selectable's target graphic is tinted with in each state, times the multiplier,
// cross-faded over the fade duration (real seconds).
#include "engine/core/Color.h"

namespace engine
{

struct ColorBlock
{
    Color normalColor = Color::white();
    Color highlightedColor = Color::rgba8(245, 245, 245);
    Color pressedColor = Color::rgba8(200, 200, 200);
    Color selectedColor = Color::rgba8(245, 245, 245);
    Color disabledColor = Color::rgba8(200, 200, 200, 128);
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;

    constexpr bool operator==(const ColorBlock&) const = default;
    static constexpr ColorBlock defaultColorBlock() { return {}; }
};

} // namespace engine
