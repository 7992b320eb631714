#pragma once
// The kinds of reward of the revolver game, which the daily-quest gift shares, and the class of a
// revolver reward (how hard it is to reach; Death for a death bullet).
#include <string>

enum class RewardType : int
{
    PowerUp = 0,
    InstantCash = 1,
    Chest = 2,
    DeathBullet = 3,
    CardSet = 4
};

enum class RewardClass : int
{
    Easy = 0,
    Medium = 1,
    Hard = 2,
    SuperHard = 3,
    Death = 4
};

inline std::string rewardTypeName(RewardType type)
{
    switch (type)
    {
    case RewardType::PowerUp:
        return "PowerUp";
    case RewardType::InstantCash:
        return "InstantCash";
    case RewardType::Chest:
        return "Chest";
    case RewardType::DeathBullet:
        return "DeathBullet";
    case RewardType::CardSet:
        return "CardSet";
    }
    return "PowerUp";
}
