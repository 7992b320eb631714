/*
 * Holds the state of one spin: rewards are looked up and removed by chamber number, while those
 * won go into two parallel lists, one for paying out and one for tracking.
 */
#include "game/rewards/RevolverSpin.h"

#include "game/foundation/ZylLogger.h"

#include <algorithm>

// The fourth number is the chance; together they give 0.30 + 0.30 + 0.15 + 0.15 + 0.09 + 0.01 = 1.
// The last is the chamber, which differs from the list position.
RevolverSpin::RevolverSpin()
    : _rewardsInRevolver{
          SpinReward(RewardType::PowerUp, RewardClass::Easy, 2, 0.30f, 1),
          SpinReward(RewardType::InstantCash, RewardClass::Easy, 3600, 0.30f, 0),
          SpinReward(RewardType::Chest, RewardClass::Medium, 0, 0.15f, 2),
          SpinReward(RewardType::CardSet, RewardClass::Medium, 0, 0.15f, 3),
          SpinReward(RewardType::PowerUp, RewardClass::Hard, 5, 0.09f, 4),
          SpinReward(RewardType::PowerUp, RewardClass::SuperHard, 10, 0.01f, 5),
      }
{
}

const SpinReward& RevolverSpin::getRewardAtIndex(int chamber) const
{
    for (const SpinReward& reward : _rewardsInRevolver)
        if (reward.getIndexInChamber() == chamber)
            return reward;
    ZylLogger::Error("Didnt found SpinReward wtih index = " + std::to_string(chamber));
    // Static, so the returned reference stays valid after the call.
    static const SpinReward none = SpinReward::deathBullet(0, 0.f); // a cylinder is never empty
    return _rewardsInRevolver.empty() ? none : _rewardsInRevolver.front();
}

bool RevolverSpin::removeRewardAtChamber(int chamber)
{
    auto found = std::find_if(_rewardsInRevolver.begin(), _rewardsInRevolver.end(),
                              [chamber](const SpinReward& r) { return r.getIndexInChamber() == chamber; });
    if (found == _rewardsInRevolver.end())
        return false;
    // Keeps the order of the remaining entries, but invalidates references from getRewardAtIndex
    // to this entry and later ones.
    _rewardsInRevolver.erase(found);
    return true;
}

void RevolverSpin::addNewEarnedReward(int round, const SpinReward& reward)
{
    _currentlyEarnedRewards.emplace_back(round, reward);
    _earnedRewardsToSave.push_back({round, reward.label()});
}
