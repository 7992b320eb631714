#pragma once
// One flying reward icon: it falls and scatters at first and homes in on its counter more and more
// (the blend weight grows by the unscaled frame time from its start value to 1); within the
// tolerance of the target it pops once: a money icon hands its amount to the counter, every icon
// pops the counter and plays its own "Pop", whose end (DestroyCash) removes it.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"

class AnimateRewardsScript;

class SuperCashFlyer : public engine::Component
{
public:
    /// Set up with the icon template.
    struct Setup
    {
        float tolerance = 40.f;
        float speed = 1500.f;
        float lifeTime = 0.f;
    };
    void configure(Setup setup);

    /// A money icon carrying `amount` to the counter.
    void InitInstance(double amount, AnimateRewardsScript& target);
    /// A chest or card-set icon of the rarity (1 to 4).
    void InitInstance(int rarity, AnimateRewardsScript& target, int targetType);
    void RandomStartSpeed();
    void FindTarget();
    void DestroyCash();

    double amount() const { return _amount; }
    bool hasPopped() const { return _hasPopped; }

protected:
    void awake() override;
    void start() override { FindTarget(); }
    void update() override;

private:
    engine::Vec3 vel;
    engine::Vec3 vel2;
    double _amount = 0.0;
    engine::Ref<AnimateRewardsScript> _target;
    engine::Ref<engine::GameObject> _targetTransform;
    float _tolerance = 40.f;
    float _speed = 1500.f;
    engine::Ref<engine::Animator> _animator;
    bool _hasPopped = false;
    engine::Ref<engine::Image> _currency;
    float _lifeTime = 0.f;
    int _rarity = 1;
    int _targetType = 0;
};
