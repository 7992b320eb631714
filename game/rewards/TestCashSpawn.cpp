/*
 * Keeps the parameters of one fly-in and replays it on each call of Test.
 */
#include "game/rewards/TestCashSpawn.h"

#include "game/rewards/AnimateRewardsScript.h"

void TestCashSpawn::configure(engine::GameObject* parent, engine::GameObject* positionTransform,
                              AnimateRewardsScript* target, double amount)
{
    _parent = parent;
    _positionTransform = positionTransform;
    _target = target;
    _amount = amount;
}

void TestCashSpawn::Test()
{
    AnimateRewardsScript* target = _target.get();
    engine::GameObject* position = _positionTransform.get();
    // Target and position are required, or nothing happens; the parent is passed on unchecked, so
    // it may be null.
    if (target && position)
        target->Cash(_amount, _parent.get(), position->transform().position());
}
