#pragma once
// The reward fly-in that the rewards subsystem puts on the HUD's "SUPERCASH BACKGROUND": an amount
// of boss money flies from a position under a parent to the HUD. Dialogs look for a component that
// implements it and start nothing when there is none.
#include "engine/core/Vector.h"

namespace engine
{
class GameObject;
}

class IAnimateRewardsScript
{
public:
    virtual ~IAnimateRewardsScript() = default;
    virtual void Cash(int amount, engine::GameObject& parent, engine::Vec3 worldPosition) = 0;
};
