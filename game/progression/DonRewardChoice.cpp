/*
 * Decides what a new Don offers. choose runs the whole path: it takes the epic flag from the
 * preferences, measures the open scene with readProduction, turns the figures into a bottleneck
 * with calculateProductionDifferences and draws a reward that differs from the last one stored.
 * The result goes back into the preferences, so one offer shapes the next. isDonEpic is a separate
 * roll that choose does not make.
 */
#include "game/progression/DonRewardChoice.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "game/foundation/IDonBonusController.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/progression/DonBonusController.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/FloorController.h"
#include "game/simulation/IdleManager.h"
#include "game/simulation/MoneyTransportController.h"

namespace
{
template <class T> T* sceneComponent(const char* path)
{
    engine::GameObject* object = engine::GameObject::find(path);
    return object ? object->getComponent<T>() : nullptr;
}

/// The floors are the bottleneck when they earn less than the share of `other`; a stage of no
/// cash (0 / 0) is none.
bool floorsBehind(double floors, double other)
{
    // Floors above 0 against an `other` of 0 divide to infinity, so they do not count as behind
    // either.
    return floors / other < DonRewardChoice::kFloorShareLimit;
}
} // namespace

int DonRewardChoice::calculateProductionDifferences(const Production& p)
{
    // A backlog decides before the cash rates are compared, and the base car's goes before the
    // elevator's.
    if (p.entranceMoney > kBacklogFactor * p.transportCapacity)
        return DonRewards::baseBoostIndex;
    if (p.bucketMoney > kBacklogFactor * p.elevatorCapacity)
        return DonRewards::elevatorBoostIndex;
    // The leading stage is left out and the floors are measured against the other one: base 100,
    // elevator 50 and floors 30 give 0.6 and the floor boost, while floors 40 give 0.8 and no
    // bottleneck.
    if (p.base > p.elevator && p.base > p.floors)
        return floorsBehind(p.floors, p.elevator) ? DonRewards::floorBoostIndex : 0;
    if (p.elevator > p.base && p.elevator > p.floors)
        return floorsBehind(p.floors, p.base) ? DonRewards::floorBoostIndex : 0;
    // Reached when the floors lead or the top is shared, since both comparisons above are strict.
    return 0;
}

DonRewardChoice::Production DonRewardChoice::readProduction()
{
    Production p;
    if (IdleManager* idle = IdleManager::find())
    {
        p.entranceMoney = idle->baseIdle.getSkyScraperEntranceMoney().getValue();
        p.floors = idle->cash().getCurrentFloorCashProduction().getValue();
        p.elevator = idle->cash().getCurrentElevatorCashProduction().getValue();
        p.base = idle->cash().getCurrentBaseCashProduction().getValue();
    }
    if (auto* transport = sceneComponent<MoneyTransportController>(IdleManager::kBaseObject))
        p.transportCapacity = transport->getCurrentIdleCapacity().getValue();
    if (auto* elevator = sceneComponent<ElevatorController>(IdleManager::kElevatorObject))
        p.elevatorCapacity =
            elevator->getIdleValue(IdleBaseTypes::IdleTypeIds::CAPACITY, elevator->getIdleLevel(), true).getValue();
    if (auto* floors = sceneComponent<FloorController>(IdleManager::kFloorGridObject))
        p.bucketMoney = floors->getMoneyOfAllBuckets().getValue();
    return p;
}

int DonRewardChoice::drawReward(int bottleneck, int last)
{
    const auto draw = [] { return engine::Random::range(0, DonRewards::totalAmountOfDonBoosts + 1); };
    int drawn = bottleneck >= DonRewards::elevatorBoostIndex ? bottleneck : draw();
    // Six values can be drawn and one at most is refused, so the loop ends. A bottleneck of 6 that
    // was also offered last time gives way to a draw from 0 to 5.
    while (drawn == last)
        drawn = draw();
    return drawn;
}

bool DonRewardChoice::isDonEpic()
{
    const int r = engine::Random::range(0, kEpicDraws + 1);
    // An epic chance of 50 with an active club puts the threshold at 1000 - 50 - 100 = 850.
    return r >= kEpicDraws - IDonBonusController::epicDonBonusChanceAsDecimal() - getDonBonusCorvasoClubChance();
}

int DonRewardChoice::getDonBonusCorvasoClubChance()
{
    return Service<IShopItemsManager>::get().getCorvasoClubStatus() ? kClubChance : 0;
}

DonRewardChoice DonRewardChoice::choose()
{
    DonRewardChoice choice;
    choice.epic = engine::PlayerPrefs::GetInt(DonBonusController::kEpicDonPref, 0) == 1;
    choice.lowestProduction = calculateProductionDifferences(readProduction());
    choice.index = drawReward(choice.lowestProduction, engine::PlayerPrefs::GetInt(kLastBonusPref, 0));
    // reward() subscripts the table without a check, so the index has to be in range before the
    // name is stored.
    if (choice.index < 0 || choice.index > DonRewards::floorBoostIndex)
    {
        ZylLogger::Error("Didn't find bonus for random number = " + std::to_string(choice.index));
        choice.index = DonRewards::floorBoostIndex;
    }
    engine::PlayerPrefs::SetString(kBonusPref, choice.reward().name);
    engine::PlayerPrefs::SetInt(kLastBonusPref, choice.index);
    return choice;
}

std::optional<std::string> DonRewardChoice::figureSprite(int city) const
{
    const std::optional<int> sprite = DonRewards::figureSpriteIndex(index, city);
    if (!sprite)
        return std::nullopt;
    // The list is chosen by sprite index, not reward index: an epic chest has sprite 6 and keeps
    // the normal picture.
    return DonRewards::rewardSprite(*sprite, DonRewards::usesPremiumSprite(*sprite, epic));
}
