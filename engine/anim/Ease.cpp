/*
 * Maps clamped progress through the chosen curve; a value outside the enum falls back to linear.
 */
#include "engine/anim/Ease.h"

#include <algorithm>

namespace engine
{

float applyEase(Ease ease, float t)
{
    t = std::clamp(t, 0.f, 1.f);
    const float u = 1.f - t;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.f - u * u;
    case Ease::InOutQuad:
        // The two halves meet at 0.5; at t = 0.75, u is 0.25 and the result 0.875.
        return t < 0.5f ? 2.f * t * t : 1.f - 2.f * u * u;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.f - u * u * u;
    case Ease::InOutCubic:
        return t < 0.5f ? 4.f * t * t * t : 1.f - 4.f * u * u * u;
    case Ease::OutBack:
    {
        constexpr float kOvershoot = 1.70158f;
        // Rises past 1 before settling back: about 1.088 at t = 0.5.
        return 1.f + (kOvershoot + 1.f) * (t - 1.f) * (t - 1.f) * (t - 1.f) + kOvershoot * (t - 1.f) * (t - 1.f);
    }
    }
    return t;
}

} // namespace engine
