#include "game/online/FPSCounter.h"

#include "engine/core/Time.h"
#include "game/online/EventTrackingSession.h"

#include <cmath>

// The frame after a sample reloads the timer, so one sample is taken per period.
void FPSCounter::update()
{
    const float dt = static_cast<float>(engine::Time::unscaledDeltaTime());
    if (timer <= 0.f)
        timer = refresh;
    else
        timer -= dt;
    if (timer > 0.f || dt <= 0.f)
        return;
    avgFramerate = std::trunc(1.f / dt);
    EventTrackingSession::get().saveCalculatedFPS(avgFramerate);
}
