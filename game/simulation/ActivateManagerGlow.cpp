/*
 * Toggles a flag whenever more than kBlinkSeconds have passed and applies it to the glow, which is
 * looked up once on waking.
 */
#include "game/simulation/ActivateManagerGlow.h"

#include "engine/core/Time.h"

void ActivateManagerGlow::awake()
{
    engine::GameObject* glow = gameObject().findChild("ManagerGlow");
    if (!glow && gameObject().parent())
        glow = gameObject().parent()->findChild("ManagerGlow");
    glowTransform = glow;
}

void ActivateManagerGlow::update()
{
    const float now = static_cast<float>(engine::Time::time());
    if (now - oldTime <= kBlinkSeconds)
        return;
    oldTime = now;
    active = !active;
    // Without a glow the flag simply keeps toggling.
    if (engine::GameObject* glow = glowTransform.get())
        glow->setActive(active);
}
