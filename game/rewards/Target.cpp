/*
 * Each icon change goes through one stored sprite that showIcon copies to the image, so a hit and
 * a reset set the field first and redraw after. The constructor registers handlers for two message
 * names, which run the same methods that can be called directly.
 */
#include "game/rewards/Target.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/foundation/GameManager.h"

Target::Target()
{
    answer("FinishedSpinAnimation", [this] { FinishedSpinAnimation(); });
    answer("ResetTarget", [this] { ResetTarget(); });
}

void Target::awake()
{
    // An animator assigned beforehand is kept; an empty reference is filled from the own object.
    if (!_animator)
        _animator = getComponent<engine::Animator>();
    showIcon();
}

void Target::hit(engine::SpriteRef icon)
{
    _boostSprite = std::move(icon);
    showIcon();
    if (engine::AudioSource* sound = _hitSound.get(); sound && GameManager::statics().soundOn)
        sound->play();
    if (engine::Animator* animator = _animator.get())
        animator->setTrigger(kHitTrigger);
}

void Target::FinishedSpinAnimation()
{
    gameObject().sendMessageUpwards(kHitFinishedMessage);
}

void Target::ResetTarget()
{
    _boostSprite = nullptr;
    showIcon();
    if (engine::Animator* animator = _animator.get())
        animator->setTrigger(kResetTrigger);
}

void Target::showIcon()
{
    if (engine::Image* icon = _boostSpriteRenderer.get())
    {
        icon->setSprite(_boostSprite);
        // Without a sprite the icon's whole object is switched off.
        icon->gameObject().setActive(_boostSprite != nullptr);
    }
}
