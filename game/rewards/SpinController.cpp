/*
 * Runs one revolver spin as a small state machine. startSpinning creates the spin,
 * getRewardFromSpinning picks a cylinder entry, the caller takes that entry out with
 * removeRewardFromRevolverCylinder, and setSpinToNextState refills the gap for the next round.
 * endSpinMode closes the spin, either from a drawn death bullet or from the caller. The spin
 * object outlives its end, so its earned rewards can still be read until the next start replaces
 * it.
 */
#include "game/rewards/SpinController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/ISavedStatics.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

#include <algorithm>
#include <cmath>

namespace
{
/// round(probability x 1000) in single precision, halves to the even neighbour.
int drawShare(float probability)
{
    return static_cast<int>(std::nearbyint(probability * 1000.f));
}
} // namespace

SpinController* SpinController::find()
{
    engine::GameObject* scripts = engine::GameObject::find(GameManager::kScriptsObject);
    return scripts ? scripts->getComponent<SpinController>() : nullptr;
}

int SpinController::getSpinsAvailable()
{
    return Service<ISavedStatics>::get().availableSpins();
}

void SpinController::setSpinAvailable(int spins)
{
    Service<ISavedStatics>::get().setAvailableSpins(std::max(0, spins));
}

std::vector<SpinController::DrawRange> SpinController::getDrawRanges(const std::vector<SpinReward>& cylinder)
{
    std::vector<DrawRange> ranges;
    int end = 0;
    for (const SpinReward& reward : cylinder)
    {
        // Shares of 0.3, 0.5 and 0.2 give 0-300, 301-800 and 801-1000. A later entry with share 0
        // gets first above last and is never drawn, while a first entry with share 0 still covers
        // the number 0.
        const int first = ranges.empty() ? 0 : end + 1;
        end += drawShare(reward.getProbability());
        ranges.push_back({first, end});
    }
    return ranges;
}

void SpinController::startSpinning()
{
    if (!newSpinAvailable())
        return;
    // Discards the previous spin with its earnings, so those must be granted before. The count of
    // spins drops only in endSpinMode.
    currentlyActiveSpin.emplace();
    currentlyInSpinMode = true;
    previouslyUsedBulletIndex = 0;
}

std::optional<SpinReward> SpinController::getRewardFromSpinning()
{
    if (!currentlyInSpinMode || !currentlyActiveSpin)
        return std::nullopt;
    const int drawn = _draw ? _draw() : engine::Random::range(0, kHighestDraw + 1);
    const std::vector<SpinReward>& cylinder = currentlyActiveSpin->getRewardsInRevolver();
    const std::vector<DrawRange> ranges = getDrawRanges(cylinder);
    for (size_t i = 0; i < ranges.size(); ++i)
    {
        if (drawn < ranges[i].first || drawn > ranges[i].last)
            continue;
        const SpinReward reward = cylinder[i];
        if (reward.isDeathBullet())
            endSpinMode(false);
        else
            currentlyActiveSpin->addNewEarnedReward(currentlyActiveSpin->getCurrentSpinState(), reward);
        previouslyUsedBulletIndex = reward.getIndexInChamber();
        return reward;
    }
    // Reached when no range holds the number, for example when the rounded shares add up to 999
    // and 1000 is drawn.
    ZylLogger::Error("Didn't found reward while spinning!");
    return SpinReward(RewardType::PowerUp, RewardClass::Easy, 2, 0.3f, 0);
}

void SpinController::removeRewardFromRevolverCylinder(const SpinReward& reward)
{
    if (currentlyActiveSpin)
        currentlyActiveSpin->removeRewardAtChamber(reward.getIndexInChamber());
}

void SpinController::setSpinToNextState()
{
    if (!currentlyInSpinMode || !currentlyActiveSpin)
        return;
    std::vector<SpinReward>& cylinder = currentlyActiveSpin->getRewardsInRevolver();
    std::vector<int> free;
    for (int chamber = 0; chamber < SpinReward::kChambers; ++chamber)
        if (std::none_of(cylinder.begin(), cylinder.end(),
                         [chamber](const SpinReward& r) { return r.getIndexInChamber() == chamber; }))
            free.push_back(chamber);
    // Exactly one gap means the drawn entry was removed once since the last reload. The test
    // precedes the change of round, so a refused call leaves the spin as it was.
    if (free.size() != 1)
    {
        ZylLogger::Error("Found incorrect number of possible Indexes for revolver reward index!");
        return;
    }
    currentlyActiveSpin->setSpinToNextState();
    // What the remaining entries leave of 1: if they add up to 0.8, the new death bullet gets 0.2.
    float share = 1.f;
    for (const SpinReward& reward : cylinder)
        share -= reward.getProbability();
    cylinder.push_back(SpinReward::deathBullet(free.front(), share));
    // Read after the round has advanced: in round 2 the column is 1, and chamber 0 rises to 14400.
    const int column = currentlyActiveSpin->getCurrentSpinState() - 1;
    for (SpinReward& reward : cylinder)
        if (!reward.isDeathBullet())
            reward.setRewardFactor(reward.getIndexInChamber(), column);
}

void SpinController::endSpinMode(bool endWithSuccess)
{
    if (!currentlyInSpinMode || !currentlyActiveSpin)
        return;
    // Leaving during round 4 reports 3 rounds, while a death bullet drawn in round 4 reports 4.
    const int round = currentlyActiveSpin->getCurrentSpinState();
    Service<IEventTrackingBase>::get().startRevolverSpinEventRequest(
        {endWithSuccess ? round - 1 : round, endWithSuccess, currentlyActiveSpin->getEarnedRewardsToSave()});
    // Lowered before Save, so that the save written below holds the new count.
    setSpinAvailable(getSpinsAvailable() - 1);
    currentlyInSpinMode = false;
    Service<ISaveLoadManager>::get().Save(true, false);
}

const SpinReward& SpinController::getRewardForBulletAtIndex(int chamber) const
{
    // Stands in until a spin exists. It is static because the method returns a reference into it.
    static const RevolverSpin firstSpin;
    return (currentlyActiveSpin ? *currentlyActiveSpin : firstSpin).getRewardAtIndex(chamber);
}

RewardType SpinController::getRewardTypeForBulletAtIndex(int chamber) const
{
    return getRewardForBulletAtIndex(chamber).getRewardType();
}
