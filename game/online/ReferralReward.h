#pragma once
// One reward for players invited: its name (which chooses the grant and the congratulation), its
// kind, the amount and, for a boost, its factor.
#include <array>
#include <cstdint>
#include <string>

struct ReferralReward
{
    enum class ReferralRewardType
    {
        PowerUp = 0,
        InstantCash = 1,
        CardSet = 2,
        Chest = 3
    };

    std::string name;
    ReferralRewardType referralRewardType = ReferralRewardType::PowerUp;
    int32_t amount = 1;
    /// A boost's factor; for the others a number nothing reads (24 for the day of instant cash, 3 or 4
    /// for the Epic or Legendary card sets and chests).
    int32_t specialIndicator = 0;
};
