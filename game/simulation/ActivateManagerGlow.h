#pragma once
// Blinks the glow "ManagerGlow" (its own child, else its parent's child): 2 s of game time shown,
// 2 s hidden.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ActivateManagerGlow : public engine::Component
{
public:
    static constexpr float kBlinkSeconds = 2.f;

    bool active = false;
    engine::Ref<engine::GameObject> glowTransform;
    float oldTime = 0.f;

protected:
    void awake() override;
    void update() override;
};
