#pragma once
// The idle state of a business building, on its object "Scripts": the floor records (HellIdles,
// floor -1 first), the elevator and base records, the building's x2 video boost and the stamp of
// a running fast-forward. It builds fresh records for a new scene save, writes and reads the scene
// save (IdleManagerSaves.cpp) and exchanges the scene's SaveInfo record. While it lives it is
// Service<IIdleManager> (a business scene is open) and, through its stage-record view,
// Service<IStageRecords>.
//
// The idle-cash calculation and the boost loop are not built yet: CalculateIdleCash answers 0.
#include "engine/core/Component.h"
#include "game/foundation/BoostInfo.h"
#include "game/foundation/IIdleManager.h"
#include "game/foundation/NegativeIndexList.h"
#include "game/simulation/BaseIdleProps.h"
#include "game/simulation/ElevatorIdleProps.h"
#include "game/simulation/FloorIdleProps.h"
#include "game/simulation/IStageRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
}

struct SaveData;

class IdleManager : public engine::Component, public IIdleManager
{
public:
    static constexpr const char* X2BoostName = "x2";
    static constexpr const char* kFloorGridObject = "HellFloorgrid";
    static constexpr const char* kElevatorObject = "Elevator";
    static constexpr const char* kBaseObject = "Sky";

    /// The IdleManager on the active object "Scripts", or nullptr.
    static IdleManager* find();

    // Scene records.
    void setSceneInfos(SceneInfo& record) override;
    void initFromSceneInfo(SceneInfo& record) override;
    int calcNumUnlockerdFloors() const;

    // Idle cash.
    IdleNumber CalculateIdleCash() override;
    IdleNumber getCurrentIdleCash() const override { return currentIdleCash.value_or(IdleNumber(0.0)); }

    // Stage records.
    /// The floor record of negative index thisIdle (-1 the first), or nullptr.
    FloorIdleProps* floorIdleProps(int thisIdle);
    void OnFloorManagerIndexDeleted(int sellManagerIndex);
    /// Rebuilds the negative-index view over HellIdles (after the list was replaced).
    void resetNegativeIndexList4Idles();

    // Fast-forward stamp.
    int64_t getStartTimeTicksOfFastForwardBoost() const { return startTimeTicksOfFastForwardBoost; }
    void setStartTimeTicksOfFastForwardBoost(int64_t t) { startTimeTicksOfFastForwardBoost = t; }

    // Scene save.
    /// Empties HellIdles; with a floor grid, a fresh record per grid child and fresh elevator and
    /// base records.
    void InitializeIdles() override;
    /// A fresh record for grid child i, named after it (child 0 unlocked, and the first-time record
    /// that makes the floors' shared manager pool); the child's FloorIdle gets thisIdle -1 - i.
    void initializeFloorIdle(engine::GameObject& grid, int i);
    std::string createSceneSaveText() override;
    std::string sceneSaveText() override;
    SceneLoad loadSceneSaveText(const std::string& text, bool initIdles) override;

    std::vector<FloorIdleProps> HellIdles;
    NegativeIndexList<FloorIdleProps> idles;
    ElevatorIdleProps elevatorIdle;
    BaseIdleProps baseIdle;
    BoostInfo boostInfo{X2BoostName};
    /// Device-clock ticks at which the running fast-forward started; 0 = none runs.
    int64_t startTimeTicksOfFastForwardBoost = 0;
    std::optional<IdleNumber> currentIdleCash;

protected:
    void awake() override;
    void onDestroy() override;

private:
    /// The records as the stages reach them (Service<IStageRecords>).
    class StageRecords : public IStageRecords
    {
    public:
        explicit StageRecords(IdleManager& owner) : _owner(owner) {}
        FloorIdleProps* floorIdle(int thisIdle) override { return _owner.floorIdleProps(thisIdle); }
        ElevatorIdleProps* elevatorIdle() override { return &_owner.elevatorIdle; }
        BaseIdleProps* baseIdle() override { return &_owner.baseIdle; }
        void OnFloorManagerIndexDeleted(int i) override { _owner.OnFloorManagerIndexDeleted(i); }
        IdleNumber CalculateIdleCash() override { return _owner.CalculateIdleCash(); }

    private:
        IdleManager& _owner;
    };

    SaveData saveDataFromLiveState() const;

    StageRecords _stageRecords{*this};
};
