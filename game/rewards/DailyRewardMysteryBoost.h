#pragma once
// One reward of the daily-quest track's mystery gift: its kind (chest, card set, power-up or
// instant cash) and its rarity. The gift's power-ups and instant-cash items come from two fixed
// tables by rarity; a grant copies the entry, the tables never change.
#include "game/foundation/BoostInfo.h"
#include "game/foundation/InstantCash.h"
#include "game/rewards/RewardType.h"
#include "game/simulation/Card.h"

#include <array>

class DailyRewardMysteryBoost
{
public:
    using Rarity = Card::RarityType;

    DailyRewardMysteryBoost(Rarity rarity, RewardType kind) : rarityType(rarity), rewardType(kind) {}

    Rarity getRarityType() const { return rarityType; }
    RewardType getRewardType() const { return rewardType; }

    /// "10x15m", "20x10m", "100x5m", "1000x1m" by rarity, amount 1.
    static const std::array<BoostInfo, 4>& getMysteryBoostList();
    /// "4h Instant Cash", "1d Instant Cash", "3d Instant Cash", "7d Instant Cash" by rarity, amount 1.
    static const std::array<InstantCash, 4>& getInstantCashItemsList();

private:
    Rarity rarityType;
    RewardType rewardType;
};
