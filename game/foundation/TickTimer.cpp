/*
 * Compares game time with the last tick, which starts out shifted into the future by a random
 * offset.
 */
#include "game/foundation/TickTimer.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace
{
float now()
{
    return static_cast<float>(engine::Time::time());
}
} // namespace

// With duration 2, built at time 10 with offset 1.5, the first true comes after 13.5.
TickTimer::TickTimer(float duration)
    : tickDuration(duration), lastTickTime(now() + engine::Random::range(0.f, duration))
{
}

bool TickTimer::tick()
{
    float t = now();
    if (t - lastTickTime <= tickDuration)
        return false;
    lastTickTime = t;
    return true;
}
