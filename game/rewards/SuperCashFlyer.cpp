/*
 * Flies one reward icon to its counter and delivers it there. The calls build on each other:
 * configure sets the speed, InitInstance stores the reward and draws a start velocity from that
 * speed, and FindTarget sets the goal and the sprite. Until FindTarget has found a goal, update
 * does not move the icon. On arrival the counter pulses, and the icon destroys itself after its
 * own pulse.
 */
#include "game/rewards/SuperCashFlyer.h"

#include "engine/core/Random.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "game/rewards/AnimateRewardsScript.h"

#include <algorithm>

namespace
{
using Target = AnimateRewardsScript::TARGETTYPE;
constexpr float kFallDistance = 1500.f;
} // namespace

void SuperCashFlyer::configure(Setup setup)
{
    _tolerance = setup.tolerance;
    _speed = setup.speed;
    _lifeTime = setup.lifeTime;
}

void SuperCashFlyer::awake()
{
    _animator = getComponent<engine::Animator>();
    _currency = getComponent<engine::Image>();
    answer("DestroyCash", [this] { DestroyCash(); });
}

void SuperCashFlyer::InitInstance(double amount, AnimateRewardsScript& target)
{
    _amount = amount;
    _target = &target;
    _targetType = static_cast<int>(target.targetType());
    RandomStartSpeed();
}

// The type comes from the caller because one counter can receive both chests and card packs.
void SuperCashFlyer::InitInstance(int rarity, AnimateRewardsScript& target, int targetType)
{
    _rarity = rarity;
    _target = &target;
    _targetType = targetType;
    RandomStartSpeed();
}

void SuperCashFlyer::RandomStartSpeed()
{
    const float scale = static_cast<float>(engine::Time::timeScale());
    const float a = engine::Random::range(-_speed, _speed);
    const float b = engine::Random::range(-_speed, _speed);
    // Divided by the time scale to offset faster game time: at scale 2 the velocity is halved. At
    // scale 0 the icon starts at rest instead of dividing by zero.
    vel = scale > 0.f ? engine::Vec3{a, b, 0.f} / scale : engine::Vec3{};
    vel2 = vel;
}

void SuperCashFlyer::FindTarget()
{
    AnimateRewardsScript* target = _target.get();
    if (!target)
        return;
    _targetTransform = target->flyingCashTarget();
    engine::Image* image = _currency.get();
    if (!image)
        return;
    const auto type = static_cast<Target>(_targetType);
    image->setSprite(type == Target::Money ? target->currencySprite() : target->itemSprite(type, _rarity));
}

void SuperCashFlyer::update()
{
    engine::GameObject* targetObject = _targetTransform.get();
    if (!targetObject)
        return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    const float scale = static_cast<float>(engine::Time::timeScale());
    const engine::Vec3 p = transform().position();
    const engine::Vec3 goal = targetObject->transform().position();
    // The point aimed at lies below the current position, so it moves along and is never reached.
    const engine::Vec3 fall = engine::smoothDamp(p, p + engine::Vec3{0.f, -kFallDistance, 0.f}, vel2, scale, dt);
    const engine::Vec3 home = engine::smoothDamp(p, goal, vel, 0.5f * scale, dt);
    // _lifeTime is the weight of the homing motion: 0 only falls, 0.25 mixes 75% fall with 25%
    // homing, and 1 only homes.
    const engine::Vec3 next = fall * (1.f - _lifeTime) + home * _lifeTime;
    transform().setPosition(next);
    if (engine::Vec3::distance(next, goal) < _tolerance && !_hasPopped)
    {
        // update keeps running during the closing pulse; the flag keeps the cash from being sent
        // twice.
        _hasPopped = true;
        if (AnimateRewardsScript* target = _target.get())
        {
            if (static_cast<Target>(_targetType) == Target::Money)
                target->SendCash(_amount);
            target->Pop();
        }
        // The end of the "Pop" clip calls DestroyCash; without an animator the icon goes at once.
        if (engine::Animator* animator = _animator.get())
            animator->setTrigger(AnimateRewardsScript::kPopTrigger);
        else
            DestroyCash();
    }
    // Advanced in unscaled time, so a start value of 0.4 reaches full homing after 0.6 real
    // seconds at any game speed.
    _lifeTime = std::clamp(_lifeTime + static_cast<float>(engine::Time::unscaledDeltaTime()), 0.f, 1.f);
}

void SuperCashFlyer::DestroyCash()
{
    engine::GameObject::destroy(&gameObject());
}
