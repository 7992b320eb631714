/*
 * Turns the entries earned in a revolver spin into boosts, instant cash, chests and card sets. It
 * reads the spin from SpinController and hands each reward to the service or manager that keeps
 * that kind.
 */
#include "game/rewards/SpinRewardController.h"

#include "game/foundation/BoostInfo.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/foundation/InstantCash.h"
#include "game/foundation/Service.h"
#include "game/rewards/InstantCashManager.h"
#include "game/rewards/SpinController.h"

#include <algorithm>

void SpinRewardController::start()
{
    _spinController = SpinController::find();
}

void SpinRewardController::transformSpinRewardsIntoCorrectRewards()
{
    // Looks the controller up again if start has not run yet or the reference is empty.
    SpinController* spins = _spinController.get() ? _spinController.get() : SpinController::find();
    RevolverSpin* spin = spins ? spins->getActiveRevolverSpin() : nullptr;
    // A missing controller, a missing spin and a spin without earnings all lead to the
    // consolation. Nothing here marks the earnings as paid, so call this once per spin.
    if (!spin || spin->getCurrentlyEarnedRewards().empty())
    {
        GameManager::addBossMoney(IdleNumber(static_cast<double>(kConsolationBossMoney)));
        return;
    }
    for (const auto& [round, reward] : spin->getCurrentlyEarnedRewards())
        grant(reward);
}

void SpinRewardController::grant(const SpinReward& reward)
{
    const int factor = reward.getRewardFactor();
    switch (reward.getRewardType())
    {
    case RewardType::PowerUp:
        // A Hard boost with factor 20 becomes "10m20x" with factor 20 and 600 seconds.
        Service<IBoostManager>::get().addBoostToList(
            BoostInfo(SpinReward::boostDurationText(reward.getRewardClass()) + std::to_string(factor) + "x", 1, factor,
                      getBoostDurationBasedOnRewardClass(reward)));
        break;
    case RewardType::InstantCash:
        // The factor is the duration in seconds: 518400 gives "6d Instant Cash".
        InstantCashManager::getInstance().addItemToList(
            InstantCash(SpinReward::shortDuration(factor) + " Instant Cash", 1, static_cast<float>(factor)));
        break;
    case RewardType::Chest:
        Service<IChestManager>::get().addChest(factor);
        break;
    case RewardType::CardSet:
        // The clamp keeps the cast within the four rarities.
        Service<IPosterCardSets>::get().addNewPosterCardSet(static_cast<CardSetRarity>(std::clamp(factor, 0, 3)));
        break;
    case RewardType::DeathBullet:
        break;
    }
}
