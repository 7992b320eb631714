#pragma once
// The death bullet sliding into the emptied chamber: at the end of its animation
// ("onInsertDeathBulletFinished") the revolver upgrades the rewards left in the cylinder.
#include "game/rewards/AnimationEndRelay.h"

class DeathBulletAnimationController : public AnimationEndRelay
{
public:
    DeathBulletAnimationController() : AnimationEndRelay("onInsertDeathBulletFinished", "startUpgradingBoostAnimation")
    {
    }
};
