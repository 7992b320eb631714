#pragma once
// One target of the revolver screen's row (one per round). A hit shows the reward's icon on it,
// plays its hit sound (with the sound switch on) and triggers "Hit"; the end of the hit animation
// (FinishedSpinAnimation) sends "HitAnimationFinished" upward. "ResetTarget" clears the icon and
// triggers "Reset".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"

namespace engine
{
class Animator;
class AudioSource;
class Image;
} // namespace engine

class Target : public engine::Component
{
public:
    static constexpr const char* kHitTrigger = "Hit";
    static constexpr const char* kResetTrigger = "Reset";
    static constexpr const char* kHitFinishedMessage = "HitAnimationFinished";

    Target();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Image> _boostSpriteRenderer;
    engine::SpriteRef _boostSprite;
    engine::Ref<engine::AudioSource> _hitSound;

    void hit(engine::SpriteRef icon);
    void FinishedSpinAnimation();
    void ResetTarget();

protected:
    void awake() override;

private:
    void showIcon();
};
