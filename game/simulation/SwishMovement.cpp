/*
 * Counts fixed steps in nowPosition, so delay is measured in steps while moveSpeed is per second.
 */
#include "game/simulation/SwishMovement.h"

#include "engine/core/Time.h"

void SwishMovement::start()
{
    originalPos = transform().position();
}

void SwishMovement::fixedUpdate()
{
    nowPosition += 1.f;
    engine::Vec3 p = transform().position();
    if (1.5f * swipeLength >= p.x)
    {
        p.x += moveSpeed * static_cast<float>(engine::Time::fixedDeltaTime());
        transform().setPosition(p);
    }
    // A delay of 0 puts the object back on every step.
    if (nowPosition >= delay)
    {
        transform().setPosition(originalPos);
        nowPosition = 0.f;
    }
}
