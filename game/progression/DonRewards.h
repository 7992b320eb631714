#pragma once
// The Don's rewards by index (the index is stored under "LastMaoiBonus", the name under "Bonus"):
// what the figure and the dialog show and what a normal or an epic Don grants.
#include <array>
#include <optional>
#include <string>

struct DonReward
{
    int index;
    const char* name;
    /// The figure's sprite in its list (cash: the city's, see figureSpriteIndex).
    int spriteIndex;
    /// Shown on the figure's amount frame; empty when the frame is hidden.
    const char* figureAmount;
    /// The dialog's localized text key (cash shows its amount instead).
    const char* dialogKey;
    const char* congratulationName;
    const char* epicCongratulationName;
};

class DonRewards
{
public:
    static constexpr int kCash = 0;
    static constexpr int kPowerUp = 1;
    static constexpr int kPowerUp2 = 2;
    static constexpr int kBossMoney = 3;
    static constexpr int kChest = 4;
    static constexpr int elevatorBoostIndex = 5;
    static constexpr int baseBoostIndex = 6;
    static constexpr int floorBoostIndex = 7;
    static constexpr int totalAmountOfDonBoosts = 5;
    static constexpr int kSpriteCount = 11;

    static const std::array<DonReward, 8>& all();
    /// The reward of that name, or none.
    static std::optional<DonReward> byName(const std::string& name);
    /// The figure's sprite index for the reward; for cash the city's (1 to 4: 0, 1, 2, 10), none
    /// for another city.
    static std::optional<int> figureSpriteIndex(int index, int city);
    /// The premium sprite list serves an epic Don's indexes 0 to 4 and 10.
    static bool usesPremiumSprite(int spriteIndex, bool epic)
    {
        return epic && (spriteIndex <= 4 || spriteIndex == 10);
    }
    static std::string rewardSprite(int spriteIndex, bool premium);
};
