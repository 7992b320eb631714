#pragma once
// Lets its object fall into its place over `duration` seconds of game time: it starts at
// initialPosition, initialScale and turned by initialRotation, and ends exactly where the scene put
// it, with a "Plopp" sound. Rotations turn about the view axis only (the z component is used).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class FallIntoDestposAnimation : public engine::Component
{
public:
    engine::Ref<engine::GameObject> _audioSource;
    engine::Vec3 _orgPos;
    float _orgRotation = 0.f;
    engine::Vec3 _orgScale;
    float duration = 3.f;
    engine::Vec3 initialPosition{2000.f, 1000.f, 0.f};
    engine::Vec3 initialRotation{90.f, 720.f, 360.f};
    engine::Vec3 initialScale{3.f, 3.f, 0.f};
    float progress = 2.f;

protected:
    void start() override;
    void update() override;
};
