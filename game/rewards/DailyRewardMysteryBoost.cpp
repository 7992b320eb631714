/*
 * Holds the two fixed reward tables, each built on first use and handed out by const reference.
 */
#include "game/rewards/DailyRewardMysteryBoost.h"

const std::array<BoostInfo, 4>& DailyRewardMysteryBoost::getMysteryBoostList()
{
    // The last two numbers are factor and seconds: "10x15m" is 10 for 15 x 60 = 900.
    static const std::array<BoostInfo, 4> mysteryBoosts{{
        BoostInfo("10x15m", 1, 10, 900.f),
        BoostInfo("20x10m", 1, 20, 600.f),
        BoostInfo("100x5m", 1, 100, 300.f),
        BoostInfo("1000x1m", 1, 1000, 60.f),
    }};
    return mysteryBoosts;
}

const std::array<InstantCash, 4>& DailyRewardMysteryBoost::getInstantCashItemsList()
{
    // InstantCashManager merges stacks by these names, so each must stay distinct.
    static const std::array<InstantCash, 4> mysterInstantCashItems{{
        InstantCash("4h Instant Cash", 1, 14400.f),
        InstantCash("1d Instant Cash", 1, 86400.f),
        InstantCash("3d Instant Cash", 1, 259200.f),
        InstantCash("7d Instant Cash", 1, 604800.f),
    }};
    return mysterInstantCashItems;
}
