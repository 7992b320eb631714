#pragma once
// A background layer that follows its parent (the sky) at a fraction of the parent's movement:
// each frame its world position is where it started plus the sky's movement since then times
// ParallaxFactor. Without a parent it stays where it is.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class ParallaxPositioner : public engine::Component
{
public:
    engine::Vec3 orgBackgroundPosition;
    engine::Vec3 orgSkyPosition;
    float ParallaxFactor = 0.5f;
    engine::Ref<engine::GameObject> skyTransform;

protected:
    void start() override;
    void update() override;
};
