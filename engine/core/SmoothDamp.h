#pragma once
// One step of a critically damped spring toward a goal, for motions that ease into a moving target.
#include "engine/core/Vector.h"

#include <algorithm>

namespace engine
{

/// Moves `current` toward `target` in a way that takes about `smoothTime` seconds; `velocity` is
/// the spring's state, updated in place. No speed limit; a step never passes the target.
inline Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime)
{
    const float omega = 2.f / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 change = current - target;
    const Vec3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vec3 output = target + (change + temp) * decay;
    const Vec3 toTarget = target - current, past = output - target;
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0.f)
    {
        output = target;
        velocity = Vec3{};
    }
    return output;
}

} // namespace engine
