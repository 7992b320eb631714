#pragma once
// One bought revolver spin, in memory only: the round (1 at the start), the cylinder's entries in
// the order of the draw's ranges, the rewards earned so far by round (in the order they were
// earned) and the same rewards as tracking labels.
#include "game/foundation/RouletteDataForm.h"
#include "game/rewards/SpinReward.h"

#include <utility>
#include <vector>

class RevolverSpin
{
public:
    static constexpr int spinCosts = 300;
    using EarnedRewards = std::vector<std::pair<int, SpinReward>>;

    /// A spin in round 1 with the first cylinder.
    RevolverSpin();

    /// The first entry of that chamber; with none, logs an error and gives the first entry.
    const SpinReward& getRewardAtIndex(int chamber) const;
    void addRewardsInRevolver(const SpinReward& reward) { _rewardsInRevolver.push_back(reward); }
    /// Removes the first entry of the reward's chamber; false when there is none.
    bool removeRewardAtChamber(int chamber);
    /// Records the reward as earned in the round, with its label.
    void addNewEarnedReward(int round, const SpinReward& reward);
    void setSpinToNextState() { ++_currentSpinState; }

    int getCurrentSpinState() const { return _currentSpinState; }
    std::vector<SpinReward>& getRewardsInRevolver() { return _rewardsInRevolver; }
    const std::vector<SpinReward>& getRewardsInRevolver() const { return _rewardsInRevolver; }
    const EarnedRewards& getCurrentlyEarnedRewards() const { return _currentlyEarnedRewards; }
    const std::vector<SavedSpinReward>& getEarnedRewardsToSave() const { return _earnedRewardsToSave; }

private:
    int _currentSpinState = 1;
    std::vector<SpinReward> _rewardsInRevolver;
    EarnedRewards _currentlyEarnedRewards;
    std::vector<SavedSpinReward> _earnedRewardsToSave;
};
