#pragma once
// Easing curves for tweens: progress 0..1 in, eased progress out (0 at 0, 1 at 1).
namespace engine
{

enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack
};

float applyEase(Ease ease, float t);

} // namespace engine
