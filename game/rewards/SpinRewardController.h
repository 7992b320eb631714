#pragma once
// The cash-out of the revolver game, on the revolver screen's root: grants what the spin earned, in
// round order, or the consolation of 300 boss money when it earned nothing. A boost is named by its
// class's duration, its factor and "x" ("1h2x", "10m20x") and joins an owned boost of that name; instant
// cash is named by its duration ("12h Instant Cash", "3d Instant Cash"); a chest or a card set has the
// factor's rarity, 0 common to 3 legendary.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rewards/SpinReward.h"

class SpinController;

class SpinRewardController : public engine::Component
{
public:
    static constexpr int kConsolationBossMoney = 300;

    /// Grants the earned rewards of the spin controller's active spin (the caller ends the spin).
    void transformSpinRewardsIntoCorrectRewards();
    static float getBoostDurationBasedOnRewardClass(const SpinReward& reward)
    {
        return SpinReward::boostDurationSeconds(reward.getRewardClass());
    }
    /// Grants one earned reward; a death bullet grants nothing.
    static void grant(const SpinReward& reward);

protected:
    void start() override;

private:
    engine::Ref<SpinController> _spinController;
};
