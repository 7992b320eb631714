/*
 * Bounces the object by setting its height from offset on each update and then advancing progress
 * and state.
 */
#include "game/interface/ImageBouncer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

float ImageBouncer::offset(int state, float progress, int bounceHeight)
{
    const float h = static_cast<float>(bounceHeight);
    // At height 10 and progress 0.5 the states give -5, -5, 5 and 5. Each state begins where the
    // one before ended, so the motion has no jump.
    switch (state)
    {
    case 0:
        return -progress * h;
    case 1:
        return progress * h - h;
    case 2:
        return progress * h;
    default:
        return h - progress * h;
    }
}

void ImageBouncer::start()
{
    progress = 0.f;
    state = 0;
    orgPosY = transform().localPosition().y;
}

void ImageBouncer::update()
{
    engine::Vec3 p = transform().localPosition();
    // Computed from the stored start height, so errors do not add up.
    p.y = orgPosY + offset(state, progress, bounceHeight);
    transform().setLocalPosition(p);
    progress += static_cast<float>(engine::Time::unscaledDeltaTime()) * bouncesPerSecond;
    if (progress >= 1.f)
    {
        state = (state + 1) % 4;
        progress -= 1.f;
    }
}
