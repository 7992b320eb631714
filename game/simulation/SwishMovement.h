#pragma once
// Moves its object to the right on every fixed step while the object is left of 1.5 x swipeLength,
// and puts it back where it started every `delay` fixed steps.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class SwishMovement : public engine::Component
{
public:
    float moveSpeed = 10.f;
    float nowPosition = 0.f;
    float delay = 0.f;
    float swipeLength = 0.f;
    engine::Vec3 originalPos;

protected:
    void start() override;
    void fixedUpdate() override;
};
