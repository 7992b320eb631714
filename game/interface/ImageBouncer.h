#pragma once
// Bobs its object around the height it started at, on unscaled time: one bounce of four states
// goes down by bounceHeight (state 0), back (1), up by bounceHeight (2) and back (3). A frame that
// carries progress past 1 moves on one state only, keeping the rest of the progress.
#include "engine/core/Component.h"

class ImageBouncer : public engine::Component
{
public:
    int bounceHeight = 10;
    float bouncesPerSecond = 1.f;
    float progress = 0.f;
    int state = 0;
    float orgPosY = 0.f;

    /// The offset from orgPosY for this state and progress.
    static float offset(int state, float progress, int bounceHeight);

protected:
    void start() override;
    void update() override;
};
