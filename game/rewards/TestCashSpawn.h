#pragma once
// A development aid: Test() starts a fly-in of `_amount` (250 unless set) to the target counter
// from the position object, under the parent. It does nothing by itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AnimateRewardsScript;

class TestCashSpawn : public engine::Component
{
public:
    void configure(engine::GameObject* parent, engine::GameObject* positionTransform, AnimateRewardsScript* target,
                   double amount = 250.0);
    void Test();

private:
    engine::Ref<engine::GameObject> _parent;
    engine::Ref<engine::GameObject> _positionTransform;
    engine::Ref<AnimateRewardsScript> _target;
    double _amount = 250.0;
};
