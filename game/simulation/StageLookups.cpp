/*
 * Finds the stages of the open scene by object name and answers questions about their figures. A
 * found stage is remembered and searched for again while its reference is empty, so calling
 * findReferences first saves searches but is not required. The floor figures go through
 * getFloorIdle, and the fill levels of the lift and the transfer station share one index
 * calculation.
 */
#include "game/simulation/StageLookups.h"

#include "engine/core/GameObject.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/IdleManager.h"
#include "game/simulation/MoneyTransportController.h"

#include <algorithm>

namespace
{
using T = IdleBaseTypes::IdleTypeIds;

template <class Stage> Stage* stageOn(const char* objectName)
{
    engine::GameObject* object = engine::GameObject::find(objectName);
    return object ? object->getComponent<Stage>() : nullptr;
}
} // namespace

void StageLookups::findReferences()
{
    _floorGrid = engine::GameObject::find(IdleManager::kFloorGridObject);
    _elevator = stageOn<ElevatorController>(IdleManager::kElevatorObject);
    _base = stageOn<MoneyTransportController>(IdleManager::kBaseObject);
}

ElevatorController* StageLookups::elevator()
{
    if (!_elevator)
        _elevator = stageOn<ElevatorController>(IdleManager::kElevatorObject);
    return _elevator.get();
}

MoneyTransportController* StageLookups::base()
{
    if (!_base)
        _base = stageOn<MoneyTransportController>(IdleManager::kBaseObject);
    return _base.get();
}

// Floor figures.

FloorIdle* StageLookups::getFloorIdle(int thisIdle)
{
    // Floors have negative ids; 0 and above belong to no floor here.
    if (thisIdle >= 0)
        return nullptr;
    if (!_floorGrid)
        _floorGrid = engine::GameObject::find(IdleManager::kFloorGridObject);
    engine::GameObject* grid = _floorGrid.get();
    // Id -1 is child 0 and id -3 is child 2, so the order of the grid's children decides which
    // floor an id means.
    const size_t index = static_cast<size_t>(-thisIdle - 1);
    if (!grid || index >= grid->childCount())
        return nullptr;
    return grid->child(index)->getComponent<FloorIdle>();
}

IdleNumber StageLookups::floorValue(int thisIdle, T type, int level)
{
    FloorIdle* floor = getFloorIdle(thisIdle);
    return floor ? floor->getIdleValue(type, level, true) : IdleNumber(0.0);
}

IdleNumber StageLookups::calculateFloorMoneyToAdd4CurrentLevel(int thisIdle, int level)
{
    return floorValue(thisIdle, T::CAPACITY, level);
}

IdleNumber StageLookups::calculateFloorAddTime4CurrentLevel(int thisIdle, int level)
{
    return floorValue(thisIdle, T::MOVE_TIME, level);
}

IdleNumber StageLookups::calculateFloorEarnTime4CurrentLevel(int thisIdle, int level)
{
    // The EARN_TIME value divides as a rate: capacity 100 and a value of 20 give 5.
    return IdleNumber(floorValue(thisIdle, T::CAPACITY, level).getValue() /
                      floorValue(thisIdle, T::EARN_TIME, level).getValue());
}

IdleNumber StageLookups::calculateFloorAmountOfWorkers4CurrentLevel(int thisIdle, int level)
{
    return floorValue(thisIdle, T::AMOUNT_MONEY_MOVERS, level);
}

IdleNumber StageLookups::calcFloorEarnings(int thisIdle, int idleLevel)
{
    FloorIdle* floor = getFloorIdle(thisIdle);
    if (!floor)
        return IdleNumber(0.0);
    // Passes false where floorValue passes true, so these figures need not match those of the
    // methods above.
    const double w = floor->getIdleValue(T::AMOUNT_MONEY_MOVERS, idleLevel, false).getValue();
    const double c = floor->getIdleValue(T::CAPACITY, idleLevel, false).getValue();
    const double r = floor->getIdleValue(T::EARN_TIME, idleLevel, false).getValue();
    const double m = floor->getIdleValue(T::MOVE_TIME, idleLevel, false).getValue();
    // Money per round over the time of that round: 2 workers, capacity 100, rate 20 and move time
    // 5 give 200 / (5 + 5) = 20.
    return IdleNumber(w * c / (c / r + m));
}

double StageLookups::getAmountOfBaseWorkers4Level(int level)
{
    MoneyTransportController* transport = base();
    return transport ? transport->getIdleValue(T::AMOUNT_MONEY_MOVERS, level, true).getValue() : 0.0;
}

IdleNumber StageLookups::getUnlockCash(int thisIdle)
{
    return floorValue(thisIdle, T::UNLOCK_CASH, 0);
}

IdleNumber StageLookups::getUnlockSuperCash(int thisIdle)
{
    return floorValue(thisIdle, T::UNLOCK_SUPER_CASH, 0);
}

// Fill levels.

int StageLookups::getLiftFillLevelBackgroundsIndex(const IdleNumber& money, const IdleNumber& capacity) const
{
    const int n = static_cast<int>(LiftFillLevelBackgrounds.size());
    // With a single background n - 1 would be 0 and the step below could not be computed.
    if (n < 2)
        return 0;
    const double limit = capacity.getValue();
    const double a = std::min(money.getValue(), limit);
    // Covers a capacity of zero too, so step is positive from here on.
    if (a <= 0.0)
        return 0;
    const double step = limit / (n - 1);
    // Any money at all shows at least index 1. With 5 backgrounds and capacity 100 the step is 25:
    // 50 stays at 2, 60 goes to 3, and 100 reaches 4. The bound on n keeps the index inside the
    // list if rounding leaves index * step just under the limit.
    int index = 1;
    while (a > index * step && index * step < limit && index + 1 < n)
        ++index;
    return index;
}

int StageLookups::getLiftFillLevelBackgroundsIndex4Elevator(const IdleNumber& money)
{
    ElevatorController* lift = elevator();
    if (!lift)
        return 0;
    return getLiftFillLevelBackgroundsIndex(money, lift->getIdleValue(T::CAPACITY, lift->getIdleLevel(), true));
}

int StageLookups::getFillLevelBackgroundsIndex4TransferStation(const IdleNumber& money)
{
    MoneyTransportController* transport = base();
    if (!transport)
        return 0;
    // The station's limit is what all movers carry together: capacity 50 with 4 movers gives 200.
    const double capacity =
        transport->getCurrentIdleCapacity().getValue() * transport->getCurrentIdleAmountOfMoneyMovers().getValue();
    return getLiftFillLevelBackgroundsIndex(money, IdleNumber(capacity));
}
