/*
 * Holds the table of Don rewards, finds its rows by name and works out which sprite a figure
 * shows.
 */
#include "game/progression/DonRewards.h"

const std::array<DonReward, 8>& DonRewards::all()
{
    // A row must stand at the position of its own index, because callers subscript the array with
    // it. The table is built on the first call and the returned reference stays valid afterwards.
    static const std::array<DonReward, 8> rewards{{
        {kCash, "Cash", 0, "", "", "Cash", "Cash"},
        {kPowerUp, "PowerUp", 3, "", "Don4xBoost", "4xBoost", "10xBoost"},
        {kPowerUp2, "PowerUp2", 4, "", "Don50xBoost", "50xBoost", "100xBoost"},
        {kBossMoney, "BossMoney", 5, "", "DonBossMoney", "BossMoney", "BossMoney"},
        {kChest, "Chest", 6, "", "DonCommonChest", "CommonChest", "RareChest"},
        {elevatorBoostIndex, "ElevatorBoost", 7, "x1000", "DonElevator", "ElevatorBoost", "ElevatorBoost"},
        {baseBoostIndex, "BaseCarBoost", 8, "x1000", "DonBase", "BaseBoost", "BaseBoost"},
        {floorBoostIndex, "FloorBoost", 9, "x10", "DonFloor", "FloorBoost", "FloorBoost"},
    }};
    return rewards;
}

std::optional<DonReward> DonRewards::byName(const std::string& name)
{
    for (const DonReward& reward : all())
        if (name == reward.name)
            return reward;
    return std::nullopt;
}

std::optional<int> DonRewards::figureSpriteIndex(int index, int city)
{
    // The index must be 0 to 7, as it is not checked here.
    if (index != kCash)
        return all()[static_cast<size_t>(index)].spriteIndex;
    static constexpr int kCitySprites[] = {0, 1, 2, 10};
    if (city < 1 || city > 4)
        return std::nullopt;
    // Cash in city 4 gives sprite 10, because 3 already belongs to kPowerUp.
    return kCitySprites[city - 1];
}

std::string DonRewards::rewardSprite(int spriteIndex, bool premium)
{
    return std::string(premium ? "Sprites/DonBonus/PremiumReward_" : "Sprites/DonBonus/Reward_") +
           std::to_string(spriteIndex);
}
