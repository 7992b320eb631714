/*
 * Turns enumeration numbers into the names that tracking records send, using one table per
 * enumeration and a shared lookup with a range check. An entry's position is its number, less the
 * first value where counting does not start at 0, so moving or removing an entry changes the names
 * sent for other numbers. Poster element ids are instead put together from a kind and a running
 * number within that kind.
 */
#include "game/online/TrackingNames.h"

#include <array>
#include <string_view>

namespace
{
// N comes from the table, so a longer table needs no change here. With four names and first at 1,
// value 1 reads index 0 and value 4 reads index 3, while 0 and 5 fall outside and give the empty
// text.
template <size_t N> std::string named(const std::array<std::string_view, N>& names, int value, int first = 0)
{
    const int index = value - first;
    if (index < 0 || index >= static_cast<int>(N))
        return {};
    return std::string(names[static_cast<size_t>(index)]);
}

// Indexed by TutorialStep cast to int, from 0 for TutorialIntroFinished to 19 for TutorialSkipped,
// so a step inserted into the enumeration needs its name at the same position. The stated size
// matters: one name too many does not compile, but one too few leaves an empty entry at the end
// that looks like an unknown number.
constexpr std::array<std::string_view, 20> kTutorialSteps = {"TutorialIntroFinished",
                                                             "FloorWorkerClicked",
                                                             "ElevatorClicked",
                                                             "CarClicked",
                                                             "UpgradeToLVL5",
                                                             "HireManagers",
                                                             "IntroductionBoostButton",
                                                             "Unlock2ndFloor",
                                                             "IntroductionShop",
                                                             "FreeGiftShop",
                                                             "IntroductionPowerUp",
                                                             "PowerUpUsed",
                                                             "IntroductionOverview",
                                                             "IntroductionDailyReward",
                                                             "DailyRewardCollected",
                                                             "IntrodutionChestSystem",
                                                             "IntroductionFastForwardButton",
                                                             "Unlock4thFloor",
                                                             "ClickedOnMap",
                                                             "TutorialSkipped"};

// The numbers run from 0 for RemovedBlockade to 3 for UnlockFloor.
constexpr std::array<std::string_view, 4> kGameProgress = {"RemovedBlockade", "UnlockedLocation", "Prestige",
                                                           "UnlockFloor"};

// Counted along the rows, six to a row: the second row starts at 6 with PowerUp12h10x, the third
// at 12 with RareChest, and RevolverSpin is 20.
constexpr std::array<std::string_view, 21> kBossMoneyPurchases = {
    "FloorUnlock",      "BlockadeRemove", "PowerUp1h2x",    "PowerUp12h2x",  "PowerUp7d5x",   "PowerUp1h10x",
    "PowerUp12h10x",    "PowerUp1h50x",   "InstantCash12h", "InstantCash3d", "InstantCash7d", "CommonChest",
    "RareChest",        "EpicChest",      "LegendaryChest", "CommonCardSet", "RareCardSet",   "EpicCardSet",
    "LegendaryCardSet", "Skillpoints",    "RevolverSpin"};

// The names beginning with SPECIAL_ take 10 to 23. NO_RANDOM_QUEST is an ordinary entry at 24, so
// it is sent by name and not as the empty text.
constexpr std::array<std::string_view, 25> kTaskTypes = {"EARN_CASH",
                                                         "HIRE_MANAGERS",
                                                         "UNLOCK_FLOOR",
                                                         "LEVEL_PRODUCTION",
                                                         "LEVEL_TRAIN",
                                                         "LEVEL_SHIP",
                                                         "REMOVE_BLOCKADE",
                                                         "UNLOCK_NEW_LOCATION",
                                                         "UPGRADE_LOCATION",
                                                         "UNLOCK_NEW_CITY",
                                                         "SPECIAL_ACTIVATE_MANAGER_BOOST",
                                                         "SPECIAL_WATCH_MAOI_BOOST",
                                                         "SPECIAL_BOOST_PRODUCTION",
                                                         "SPECIAL_FIND_EXECUTIVE_MANAGER",
                                                         "SPECIAL_SAVE_MONEY_WITH_MANAGER",
                                                         "SPECIAL_BUY_FOR_GEMS",
                                                         "SPECIAL_OPEN_CHESTS",
                                                         "SPECIAL_OPEN_CARDPACK",
                                                         "SPECIAL_DOUBLE_OFFLINE_TIME",
                                                         "SPECIAL_CRAFT_OUTFIT",
                                                         "SPECIAL_FORGE_MATERIAL",
                                                         "SPECIAL_COLLECT_DAILY_REWARD",
                                                         "SPECIAL_COLORIZE_OUTFIT",
                                                         "SPECIAL_UPGRADE_OUTFIT",
                                                         "NO_RANDOM_QUEST"};

constexpr std::array<std::string_view, 6> kDifficultyLevels = {"BEGINNER", "EASY",     "NORMAL",
                                                               "HARD",     "CHAMPION", "CASH"};
// Looked up with 1 as the first value, so 0 gives the empty text and not COMMON.
constexpr std::array<std::string_view, 4> kRarities = {"COMMON", "RARE", "EPIC", "LEGENDARY"};
constexpr std::array<std::string_view, 4> kElementKinds = {"Car", "Home", "Mob", "Bling"};
// The order differs from kElementKinds: 0 is MOB here but Car there, so a type number must not be
// used as a kind index.
constexpr std::array<std::string_view, 4> kElementTypes = {"MOB", "HOUSE", "CAR", "BlingBling"};
// Each kind owns a run of this many ids, which makes 0 to 19 the valid range for the four kinds.
constexpr int kElementsPerKind = 5;
} // namespace

std::string TrackingNames::tutorialStep(int value)
{
    return named(kTutorialSteps, value);
}

std::string TrackingNames::gameProgress(int value)
{
    return named(kGameProgress, value);
}

std::string TrackingNames::bossMoneyPurchase(int value)
{
    return named(kBossMoneyPurchases, value);
}

std::string TrackingNames::taskType(int value)
{
    return named(kTaskTypes, value);
}

std::string TrackingNames::difficultyLevel(int value)
{
    return named(kDifficultyLevels, value);
}

std::string TrackingNames::posterCardRarity(int value)
{
    return named(kRarities, value, 1);
}

// For 7, the division gives kind 1, Home, and the remainder 2 gives number 3, so the result is
// Home03.
std::string TrackingNames::posterElementId(int value)
{
    const std::string kind = named(kElementKinds, value / kElementsPerKind);
    // Integer division cuts toward zero, so -1 to -4 would land on kind 0 and pass as Car; the
    // sign test stops them. 20 gives kind 4, which has no name.
    if (value < 0 || kind.empty())
        return {};
    // One fixed zero makes two digits, because the number stays between 1 and 5. More than 9
    // elements per kind would break that width.
    return kind + "0" + std::to_string(value % kElementsPerKind + 1);
}

std::string TrackingNames::posterElementType(int value)
{
    return named(kElementTypes, value);
}
