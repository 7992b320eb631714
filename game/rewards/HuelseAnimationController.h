#pragma once
// The shell ejected from an emptied chamber: at the end of its animation ("huelseRausFinished") the
// revolver inserts the death bullet.
#include "game/rewards/AnimationEndRelay.h"

class HuelseAnimationController : public AnimationEndRelay
{
public:
    HuelseAnimationController() : AnimationEndRelay("huelseRausFinished", "insertDeathBullet") {}
};
