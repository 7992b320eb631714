/*
 * Holds one cylinder entry and turns its numbers into texts. The factor is the only value that
 * changes after construction: setRewardFactor looks it up by chamber and round, and the text
 * functions read it according to the reward's kind.
 */
#include "game/rewards/SpinReward.h"

// The row follows the chamber and not the reward's kind, so a cylinder must place its kinds in
// this order. Units differ by row: seconds, income factors, or rarities that stay at 3 from the
// fourth round on.
const std::array<SpinReward::RoundTable, SpinReward::kChambers> SpinReward::kRoundTables{{
    {3600, 14400, 43200, 86400, 259200, 518400}, // instant cash
    {2, 4, 10, 20, 50, 100},                     // first boost
    {0, 1, 2, 3, 3, 3},                          // chest
    {0, 1, 2, 3, 3, 3},                          // card pack
    {5, 20, 50, 100, 500, 1000},                 // third boost
    {10, 50, 100, 500, 1000, 2000},              // fourth boost
}};

SpinReward::SpinReward(RewardType type, RewardClass rewardClass, int factor, float probability, int chamber)
    : _rewardType(type), _rewardClass(rewardClass), _rewardFactor(factor), _probability(probability),
      _indexInChamber(chamber)
{
}

SpinReward SpinReward::deathBullet(int chamber, float probability)
{
    // Type and class are both set to death, because isDeathBullet tests the type and label tests
    // the class.
    return SpinReward(RewardType::DeathBullet, RewardClass::Death, 0, probability, chamber);
}

void SpinReward::setRewardFactor(int chamber, int column)
{
    if (chamber < 0 || chamber >= kChambers || column < 0 || column >= kRounds)
        return;
    _rewardFactor = kRoundTables[static_cast<size_t>(chamber)][static_cast<size_t>(column)];
}

std::string SpinReward::shortDuration(int seconds)
{
    constexpr int kDay = 86400;
    if (seconds >= kDay)
        return std::to_string(seconds / kDay) + "d";
    // Integer division drops the remainder: 43200 gives "12h", 259200 gives "3d", and anything
    // under an hour "0h".
    return std::to_string(seconds / 3600) + "h";
}

std::string SpinReward::getBonusText(const SpinReward& reward)
{
    switch (reward.getRewardType())
    {
    case RewardType::InstantCash:
        return shortDuration(reward.getRewardFactor());
    case RewardType::Chest:
        // A chest's factor is its rarity, not an amount, so it is not shown.
        return "1";
    default:
        return "x" + std::to_string(reward.getRewardFactor());
    }
}

std::string SpinReward::boostDurationText(RewardClass rewardClass)
{
    // Must stay in step with boostDurationSeconds: a granted boost takes its name from here and
    // its running time from there.
    switch (rewardClass)
    {
    case RewardClass::Medium:
        return "30m";
    case RewardClass::Hard:
        return "10m";
    case RewardClass::SuperHard:
        return "5m";
    default:
        return "1h";
    }
}

float SpinReward::boostDurationSeconds(RewardClass rewardClass)
{
    switch (rewardClass)
    {
    case RewardClass::Medium:
        return 1800.f;
    case RewardClass::Hard:
        return 600.f;
    case RewardClass::SuperHard:
        return 300.f;
    default:
        return 3600.f;
    }
}

std::string SpinReward::label() const
{
    if (_rewardClass == RewardClass::Death)
        return rewardTypeName(_rewardType);
    // The digit is the enum value plus 1, so reordering RewardClass would change the tracking
    // labels.
    return rewardTypeName(_rewardType) + std::to_string(static_cast<int>(_rewardClass) + 1);
}
