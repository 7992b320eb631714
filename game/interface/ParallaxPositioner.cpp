/*
 * Records both start positions once and computes each frame's position from them, not from the
 * previous frame, so rounding errors do not add up.
 */
#include "game/interface/ParallaxPositioner.h"

#include "engine/core/GameObject.h"

void ParallaxPositioner::start()
{
    skyTransform = gameObject().parent();
    orgBackgroundPosition = transform().position();
    if (engine::GameObject* sky = skyTransform.get())
        orgSkyPosition = sky->transform().position();
}

void ParallaxPositioner::update()
{
    engine::GameObject* sky = skyTransform.get();
    if (!sky)
        return;
    // With a factor of 0.5, a sky moved by 10 puts the layer 5 from its start.
    transform().setPosition(orgBackgroundPosition + (sky->transform().position() - orgSkyPosition) * ParallaxFactor);
}
