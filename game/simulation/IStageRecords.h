#pragma once
// The props records of the open business scene and the few scene-wide figures the stages ask for;
// IdleManager implements it (installed through Service<IStageRecords> while a business scene
// runs). Neutral answers: no records, no idle cash, nothing counted.
#include "game/foundation/IdleNumber.h"

class FloorIdleProps;
class ElevatorIdleProps;
class BaseIdleProps;

class IStageRecords
{
public:
    virtual ~IStageRecords() = default;
    /// The record of the floor with negative index thisIdle (-1 the top floor), or nullptr.
    virtual FloorIdleProps* floorIdle(int thisIdle)
    {
        (void)thisIdle;
        return nullptr;
    }
    virtual ElevatorIdleProps* elevatorIdle() { return nullptr; }
    virtual BaseIdleProps* baseIdle() { return nullptr; }
    /// Applies IdlePropsBaseClass::OnManagerIndexDeleted to every floor record.
    virtual void OnFloorManagerIndexDeleted(int sellManagerIndex) { (void)sellManagerIndex; }
    /// The scene's idle cash per second.
    virtual IdleNumber CalculateIdleCash() { return IdleNumber(0.0); }
    /// The factor of live income: boosts, the all-time cash boost and skills; with the x2 video boost
    /// when x2VideoBoostIncluded is set.
    virtual IdleNumber getTotalBoostsFactor(bool x2VideoBoostIncluded)
    {
        (void)x2VideoBoostIncluded;
        return IdleNumber(1.0);
    }
    /// Counts a manager activation for the daily quests.
    virtual void addCounterForActivatingdManager() {}
};
