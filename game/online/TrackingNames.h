#pragma once
// The enumeration names the tracking bodies carry, by the value's number; a number without a name
// gives the empty text.
#include <string>

class TrackingNames
{
public:
    static std::string tutorialStep(int value);
    static std::string gameProgress(int value);
    static std::string bossMoneyPurchase(int value);
    static std::string taskType(int value);
    static std::string difficultyLevel(int value);
    /// COMMON 1 to LEGENDARY 4.
    static std::string posterCardRarity(int value);
    /// Car01 to Car05 (0-4), Home01.. (5-9), Mob01.. (10-14), Bling01.. (15-19).
    static std::string posterElementId(int value);
    static std::string posterElementType(int value);
};
