#pragma once
// The building's idle cash per second: the smallest of the three stage productions (the slowest
// stage limits the building), times the all-time idle boost and the boost factor without the x2
// video boost, divided by dividendIdleCash. It keeps the floors' productions cached by level and
// the last figures of each stage; IdleManager owns it and gives it the records and the stages.
#include "game/foundation/DirtyFlagContainer.h"
#include "game/foundation/IdleNumber.h"

#include <optional>

class IdleManager;

class IdleCash
{
public:
    static constexpr int dividendIdleCash = 5;

    explicit IdleCash(IdleManager& owner) : _owner(owner) {}

    /// Computes the idle cash per second and keeps it as the current figure.
    IdleNumber CalculateIdleCash();
    IdleNumber getCurrentIdleCash() const { return currentIdleCash.value_or(IdleNumber(0.0)); }
    IdleNumber CalculateFloorIdleCash(bool x2BoostActive);
    IdleNumber CalculateElevatorIdleCash(bool x2BoostActive);
    IdleNumber CalculateBaseIdleCash(bool x2BoostActive);
    IdleNumber getCurrentFloorCashProduction() const { return currentFloorIdleCash.value_or(IdleNumber(0.0)); }
    IdleNumber getCurrentElevatorCashProduction() const { return currentElevatorIdleCash.value_or(IdleNumber(0.0)); }
    IdleNumber getCurrentBaseCashProduction() const { return currentBaseIdleCash.value_or(IdleNumber(0.0)); }
    /// One floor: 0 when locked or without a manager, else its production, doubled with x2.
    IdleNumber CalculateFloorIdleCash(int thisIdle, bool x2BoostActive);
    /// One floor's production; recomputed only when its level changed since the last call.
    IdleNumber CalculateFloorIdleCashWithoutBoosts(int thisIdle);
    /// The cached production, computed first only when the floor has none.
    IdleNumber GetDirtyFloorIdleCashWithoutBoosts(int thisIdle);
    IdleNumber GetDirtyFloorIdleCash(int thisIdle, bool x2BoostActive);
    /// Forgets every floor's cached production and the floors' sum: the next computation reads
    /// the stage values afresh.
    void clearCachedFloorIdleCash();
    IdleNumber CalculateElevatorIdleCashWithoutBoosts();
    IdleNumber CalculateBaseIdleCashWithoutBoosts();
    IdleNumber calculateFloorIdleCashWithoutBoosts();
    /// The smallest stage production without doubling, manager checks, card or boost factors.
    IdleNumber calculateIdleCashWithoutBoosts();
    static bool isSmallest(const IdleNumber& valueToProof, const IdleNumber& firstReferenceValue,
                           const IdleNumber& secondReferenceValue);

private:
    IdleManager& _owner;
    DirtyFlagContainer _calculateFloorIdleCash_DFC;
    bool x2boostActive_oldVal = false;
    DirtyFlagContainer CalculateFloorIdleCashWithoutBoosts4ThisIdle_DFC;
    std::optional<IdleNumber> currentFloorIdleCash;
    std::optional<IdleNumber> currentElevatorIdleCash;
    std::optional<IdleNumber> currentBaseIdleCash;
    std::optional<IdleNumber> currentIdleCash;
};
