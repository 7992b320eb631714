#pragma once
// Samples the frame rate for the Logout record: one sample (the whole part of 1 / the frame time)
// per `refresh` seconds, added to the tracking session's counters.
#include "engine/core/Component.h"

class FPSCounter : public engine::Component
{
public:
    static constexpr float kRefreshSeconds = 1.f;

    float timer = 0.f;
    float refresh = kRefreshSeconds;
    float avgFramerate = 0.f;

protected:
    void update() override;
};
