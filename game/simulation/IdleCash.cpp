/*
 * Works out the building's idle income from the stage values at their current levels. The
 * functions without boosts give a stage's raw production; the layer above them adds the manager
 * check, the x2 doubling and the card factor, and CalculateIdleCash takes the smallest stage and
 * applies the building-wide factors. Floors pass through two caches, one production per floor and
 * one sum, while elevator and base are computed at each call. The stage totals are also stored, so
 * the getters for current figures return the last computed ones.
 */
#include "game/simulation/IdleCash.h"

#include "game/foundation/GameManager.h"
#include "game/foundation/Service.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/ICardManager.h"
#include "game/simulation/IdleManager.h"
#include "game/simulation/MoneyTransportController.h"

namespace
{
using T = IdleBaseTypes::IdleTypeIds;
using Kind = IdleBaseTypes::IdleType;

double cardFactor(Kind kind)
{
    return Service<ICardManager>::get().getFactor(kind).getValue();
}

double value(IdleBase& stage, T type)
{
    return stage.getIdleValue(type, stage.getIdleLevel(), true).getValue();
}

/// C / ((2n + 2) / M + 2C / L): one trip over n floors and back, loading at each.
double elevatorProduction(ElevatorController& lift, int unlockedFloors)
{
    // With C = 100, M = 2, L = 50 and 4 floors the trip takes 10 / 2 + 200 / 50 = 9, so the lift
    // yields about 11.1.
    const double c = value(lift, T::CAPACITY);
    // MOVE_TIME divides the distance here, so a larger value raises the lift's production; in
    // baseProduction it is a duration and lowers it.
    const double m = value(lift, T::MOVE_TIME);
    const double l = value(lift, T::LOAD_SPEED);
    return c / ((2.0 * unlockedFloors + 2.0) / m + 2.0 * c / l);
}

/// W x C / ((2.5 M + C / L) x 2).
double baseProduction(MoneyTransportController& base)
{
    // With W = 2, C = 100, M = 4 and L = 50 one round takes (10 + 2) x 2 = 24, which gives 200 /
    // 24, about 8.3.
    const double w = value(base, T::AMOUNT_MONEY_MOVERS);
    const double c = value(base, T::CAPACITY);
    const double m = value(base, T::MOVE_TIME);
    const double l = value(base, T::LOAD_SPEED);
    return w * c / ((2.5 * m + c / l) * 2.0);
}

bool hasManager(const IdlePropsBaseClass& record)
{
    // An index of -1 marks a stage without a manager; 0 is a real entry.
    return record.managerIndex != -1;
}
} // namespace

IdleNumber IdleCash::CalculateIdleCash()
{
    // Read once, so the three stages are compared under the same x2 state even if the boost runs
    // out meanwhile.
    const bool x2 = _owner.boosts().isVideoBoostActive();
    const IdleNumber f = CalculateFloorIdleCash(x2);
    const IdleNumber e = CalculateElevatorIdleCash(x2);
    const IdleNumber b = CalculateBaseIdleCash(x2);
    IdleNumber m = f;
    if (m.getValue() > e.getValue())
        m = e;
    if (m.getValue() > b.getValue())
        m = b;
    m = IdleNumber(m.getValue() * (GameManager::getAllTimeIdleCashBoost() ? 2.0 : 1.0));
    // The flag is false because the stage figures already contain the x2 doubling; true would
    // count it twice.
    m = IdleNumber(m.getValue() * _owner.boosts().getTotalBoostsFactor(false).getValue());
    // Floors 120, elevator 50 and base 80 give 50; an all-time idle boost makes it 100, a boost
    // factor of 3 makes it 300, and the division by 5 leaves 60.
    currentIdleCash = IdleNumber(m.getValue() / dividendIdleCash);
    return *currentIdleCash;
}

bool IdleCash::isSmallest(const IdleNumber& valueToProof, const IdleNumber& firstReferenceValue,
                          const IdleNumber& secondReferenceValue)
{
    // Ties count as smallest, so with equal stages the first one tested by the caller wins.
    return valueToProof.getValue() <= firstReferenceValue.getValue() &&
           valueToProof.getValue() <= secondReferenceValue.getValue();
}

// Floors.

IdleNumber IdleCash::CalculateFloorIdleCash(bool x2BoostActive)
{
    // The dirty check stops at the first locked floor, but asks both keys of every floor before it.
    bool dirty = false;
    for (const FloorIdleProps& floor : _owner.HellIdles)
    {
        if (!floor.unlocked)
            break;
        // Both answers are taken into locals before they are joined. Calling isDirty inside the ||
        // would skip the second key once the first is dirty, and its change would surface only at
        // a later call.
        const bool levelChanged = _calculateFloorIdleCash_DFC.isDirty(floor.idleName + "idleLevel", floor.idleLevel);
        const bool managerChanged =
            _calculateFloorIdleCash_DFC.isDirty(floor.idleName + "managerIndex", floor.managerIndex);
        dirty = dirty || levelChanged || managerChanged;
    }
    // The cached sum includes the doubling, so a switch of x2 needs a new sum even when no level
    // or manager has changed.
    if (dirty || x2BoostActive != x2boostActive_oldVal)
    {
        double sum = 0.0;
        // Position i becomes the floor's negative index: 0 gives -1, 2 gives -3. Locked floors add
        // 0.
        for (size_t i = 0; i < _owner.HellIdles.size(); ++i)
            sum += CalculateFloorIdleCash(-1 - static_cast<int>(i), x2BoostActive).getValue();
        _calculateFloorIdleCash_DFC.setValue("v", IdleNumber(sum));
    }
    x2boostActive_oldVal = x2BoostActive;
    const double sum = _calculateFloorIdleCash_DFC.getValue("v").getValue();
    // The card factor stays outside the cached sum and is read anew at each call.
    currentFloorIdleCash = IdleNumber(sum * cardFactor(Kind::Floor));
    return *currentFloorIdleCash;
}

IdleNumber IdleCash::CalculateFloorIdleCash(int thisIdle, bool x2BoostActive)
{
    const FloorIdleProps* record = _owner.floorIdleProps(thisIdle);
    if (!record || !record->unlocked || !hasManager(*record))
        return IdleNumber(0.0);
    const double production = CalculateFloorIdleCashWithoutBoosts(thisIdle).getValue();
    return IdleNumber(x2BoostActive ? production * 2.0 : production);
}

// The cache follows the floor's level only: other inputs of getIdleValue (a manager's effect,
// skills) reach this figure at the floor's next level change; a worker card's change clears the
// cache (clearCachedFloorIdleCash).
IdleNumber IdleCash::CalculateFloorIdleCashWithoutBoosts(int thisIdle)
{
    const FloorIdleProps* record = _owner.floorIdleProps(thisIdle);
    if (!record)
        return IdleNumber(0.0);
    DirtyFlagContainer& cache = CalculateFloorIdleCashWithoutBoosts4ThisIdle_DFC;
    // The key text equals the one used for the sum, but the container is a different one, so each
    // cache notices a level change for itself.
    if (!cache.isDirty(record->idleName + "idleLevel", record->idleLevel))
        return cache.getValue(record->idleName);
    IdleNumber production(0.0);
    if (FloorIdle* floor = _owner.lookups().getFloorIdle(thisIdle))
    {
        const int level = record->idleLevel;
        const double w = floor->getIdleValue(T::AMOUNT_MONEY_MOVERS, level, true).getValue();
        const double c = floor->getIdleValue(T::CAPACITY, level, true).getValue();
        const double m = floor->getIdleValue(T::MOVE_TIME, level, true).getValue();
        const double r = floor->getIdleValue(T::EARN_TIME, level, true).getValue();
        // With w = 2, c = 100, m = 3 and r = 50 a round takes 3 + 100 / 50 = 5, which gives 200 /
        // 5 = 40.
        production = IdleNumber(w * c / (m + c / r));
    }
    cache.setValue(record->idleName, production);
    return production;
}

IdleNumber IdleCash::GetDirtyFloorIdleCashWithoutBoosts(int thisIdle)
{
    const FloorIdleProps* record = _owner.floorIdleProps(thisIdle);
    if (!record)
        return IdleNumber(0.0);
    // The level is not compared here: after a level-up this still returns the old figure until
    // CalculateFloorIdleCashWithoutBoosts has run for the floor.
    if (!CalculateFloorIdleCashWithoutBoosts4ThisIdle_DFC.hasValue(record->idleName))
        return CalculateFloorIdleCashWithoutBoosts(thisIdle);
    return CalculateFloorIdleCashWithoutBoosts4ThisIdle_DFC.getValue(record->idleName);
}

IdleNumber IdleCash::GetDirtyFloorIdleCash(int thisIdle, bool x2BoostActive)
{
    const FloorIdleProps* record = _owner.floorIdleProps(thisIdle);
    if (!record || !record->unlocked || !hasManager(*record))
        return IdleNumber(0.0);
    const double production = GetDirtyFloorIdleCashWithoutBoosts(thisIdle).getValue();
    return IdleNumber(x2BoostActive ? production * 2.0 : production);
}

void IdleCash::clearCachedFloorIdleCash()
{
    // The sum has to go with the floors' figures. Its level and manager keys would otherwise still
    // match, and the old sum would be returned.
    _calculateFloorIdleCash_DFC = DirtyFlagContainer();
    CalculateFloorIdleCashWithoutBoosts4ThisIdle_DFC = DirtyFlagContainer();
}

IdleNumber IdleCash::calculateFloorIdleCashWithoutBoosts()
{
    // Goes through the per-floor overload, so a floor that is locked or has no manager adds 0; the
    // elevator and base counterparts do not ask for a manager.
    double sum = 0.0;
    for (size_t i = 0; i < _owner.HellIdles.size(); ++i)
        sum += CalculateFloorIdleCash(-1 - static_cast<int>(i), false).getValue();
    return IdleNumber(sum);
}

// Elevator and base.

IdleNumber IdleCash::CalculateElevatorIdleCash(bool x2BoostActive)
{
    // Without a manager the stage yields 0, and as the smallest figure counts, the whole
    // building's idle cash is then 0 too.
    double production = 0.0;
    if (hasManager(_owner.elevatorIdle))
        production = CalculateElevatorIdleCashWithoutBoosts().getValue() * (x2BoostActive ? 2.0 : 1.0);
    currentElevatorIdleCash = IdleNumber(production * cardFactor(Kind::Elevator));
    return *currentElevatorIdleCash;
}

IdleNumber IdleCash::CalculateBaseIdleCash(bool x2BoostActive)
{
    currentBaseIdleCash = IdleNumber(0.0);
    if (hasManager(_owner.baseIdle))
    {
        const double production = CalculateBaseIdleCashWithoutBoosts().getValue() * (x2BoostActive ? 2.0 : 1.0);
        currentBaseIdleCash = IdleNumber(production * cardFactor(Kind::Base));
    }
    return *currentBaseIdleCash;
}

IdleNumber IdleCash::CalculateElevatorIdleCashWithoutBoosts()
{
    ElevatorController* lift = _owner.lookups().elevator();
    // Unlocked floors are counted at each call because they lengthen the trip: going from 4 to 9
    // floors raises its distance from 10 to 20.
    return IdleNumber(lift ? elevatorProduction(*lift, _owner.calcNumUnlockerdFloors()) : 0.0);
}

IdleNumber IdleCash::CalculateBaseIdleCashWithoutBoosts()
{
    MoneyTransportController* transport = _owner.lookups().base();
    return IdleNumber(transport ? baseProduction(*transport) : 0.0);
}

IdleNumber IdleCash::calculateIdleCashWithoutBoosts()
{
    const IdleNumber b = CalculateBaseIdleCashWithoutBoosts();
    const IdleNumber f = calculateFloorIdleCashWithoutBoosts();
    const IdleNumber e = CalculateElevatorIdleCashWithoutBoosts();
    if (isSmallest(f, b, e))
        return f;
    if (isSmallest(b, f, e))
        return b;
    // Neither floors nor base were the smallest, so the elevator is and needs no test.
    return e;
}
