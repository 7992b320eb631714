#pragma once
// One chamber's content in the revolver game: its kind and class, its size in the current round
// (a boost's income factor, seconds of instant cash, a chest or card-set rarity 0-3, 0 for a death
// bullet), its share of the draw and its chamber. The size of a chamber in each round comes from
// that chamber's round table.
#include "game/rewards/RewardType.h"

#include <array>
#include <string>

class SpinReward
{
public:
    static constexpr int kChambers = 6;
    static constexpr int kRounds = 6;
    using RoundTable = std::array<int, kRounds>;

    /// The round tables by chamber: 0 instant cash, 1 first boost, 2 chest, 3 card pack, 4 third
    /// boost, 5 fourth boost.
    static const std::array<RoundTable, kChambers> kRoundTables;

    SpinReward(RewardType type, RewardClass rewardClass, int factor, float probability, int chamber);
    /// A death bullet in the chamber with that share of the draw.
    static SpinReward deathBullet(int chamber, float probability);

    /// The factor of the chamber's table at the column (round - 1); a chamber or column outside the
    /// tables changes nothing.
    void setRewardFactor(int chamber, int column);

    /// The short text of a reward: instant cash as whole days ("6d") from a day on, else whole hours
    /// ("1h"); a chest "1"; anything else "x" and the factor.
    static std::string getBonusText(const SpinReward& reward);
    /// Seconds as whole days followed by "d" from 86,400 on, else whole hours followed by "h".
    static std::string shortDuration(int seconds);
    /// The duration text and seconds of a boost of the class: Easy "1h", Medium "30m", Hard "10m",
    /// SuperHard "5m", any other "1h".
    static std::string boostDurationText(RewardClass rewardClass);
    static float boostDurationSeconds(RewardClass rewardClass);

    /// The tracking label: the kind's name and the class digit 1-4 ("PowerUp1", "Chest2"); a death
    /// bullet's name alone.
    std::string label() const;

    RewardType getRewardType() const { return _rewardType; }
    RewardClass getRewardClass() const { return _rewardClass; }
    int getRewardFactor() const { return _rewardFactor; }
    float getProbability() const { return _probability; }
    int getIndexInChamber() const { return _indexInChamber; }
    bool isDeathBullet() const { return _rewardType == RewardType::DeathBullet; }

private:
    RewardType _rewardType;
    RewardClass _rewardClass;
    int _rewardFactor;
    float _probability;
    int _indexInChamber;
};
