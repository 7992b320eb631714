#pragma once
// The open business building on its object "Scripts": the floor records (HellIdles, floor -1
// first), the elevator and base records, the scene save of them and the SceneInfo exchange. What it
// computes and shows is in the parts it owns: IdleCash (idle cash per second), IdleBoosts (x2 video
// boost, fast-forward, boost factors), BoostButtons (their HUD buttons and hint arrow) and
// StageLookups (the three stages and figures read from them). While it lives it is
// Service<IIdleManager> (a business scene is open) and, through its stage-record view,
// Service<IStageRecords>.
#include "engine/core/Component.h"
#include "game/foundation/IIdleManager.h"
#include "game/foundation/NegativeIndexList.h"
#include "game/simulation/BaseIdleProps.h"
#include "game/simulation/BoostButtons.h"
#include "game/simulation/ElevatorIdleProps.h"
#include "game/simulation/FloorIdleProps.h"
#include "game/simulation/IStageRecords.h"
#include "game/simulation/IdleBoosts.h"
#include "game/simulation/IdleCash.h"
#include "game/simulation/IdleQuestCounters.h"
#include "game/simulation/StageLookups.h"

#include <cstdint>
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
    static constexpr const char* kFloorGridObject = "HellFloorgrid";
    static constexpr const char* kElevatorObject = "Elevator";
    static constexpr const char* kBaseObject = "Sky";

    /// The IdleManager on the active object "Scripts", or nullptr.
    static IdleManager* find();

    IdleCash& cash() { return _cash; }
    IdleBoosts& boosts() { return _boosts; }
    BoostButtons& boostButtons() { return _boostButtons; }
    StageLookups& lookups() { return _lookups; }

    // Scene records.
    void setSceneInfos(SceneInfo& record) override;
    void initFromSceneInfo(SceneInfo& record) override;
    int calcNumUnlockerdFloors() const;
    /// Recomputes the idle cash and stores it as the scene state's idle cash.
    void setIdleCashAfterHiringManager();

    // Idle cash (per second), as IIdleManager answers it.
    IdleNumber CalculateIdleCash() override { return _cash.CalculateIdleCash(); }
    IdleNumber getCurrentIdleCash() const override { return _cash.getCurrentIdleCash(); }
    IdleNumber calculateIdleCashWithoutBoosts() override { return _cash.calculateIdleCashWithoutBoosts(); }
    void clearCachedFloorIdleCash() override { _cash.clearCachedFloorIdleCash(); }

    // Stage records.
    /// The floor record of negative index thisIdle (-1 the first), or nullptr.
    FloorIdleProps* floorIdleProps(int thisIdle);
    void OnFloorManagerIndexDeleted(int sellManagerIndex);
    /// Rebuilds the negative-index view over HellIdles (after the list was replaced).
    void resetNegativeIndexList4Idles();
    bool isAnyFloorManagerUsing(int index) const;

    // Scene save.
    /// Empties HellIdles; with a floor grid, a fresh record per grid child and fresh elevator and
    /// base records.
    void InitializeIdles() override;
    /// A fresh record for grid child i, named after it (child 0 unlocked, and the first-time record
    /// that makes the floors' shared manager pool); the child's FloorIdle gets thisIdle -1 - i.
    void initializeFloorIdle(engine::GameObject& grid, int i);
    std::string createSceneSaveText(int64_t settlementId) override;
    SceneSettlement sceneSettlement() const override;
    std::string sceneSaveText() override { return sceneSaveText(sceneSettlement()); }
    std::string sceneSaveText(const SceneSettlement& settlement) override;
    SceneLoad loadSceneSaveText(const std::string& text, bool initIdles, const SceneSettlement& fromGameSave) override;
    std::string sceneSaveProblem(const std::string& text) const override;

    std::vector<FloorIdleProps> HellIdles;
    NegativeIndexList<FloorIdleProps> idles;
    ElevatorIdleProps elevatorIdle;
    BaseIdleProps baseIdle;

protected:
    void awake() override;
    void update() override;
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
        IdleNumber getTotalBoostsFactor(bool x2VideoBoostIncluded) override
        {
            return _owner.boosts().getTotalBoostsFactor(x2VideoBoostIncluded);
        }
        void addCounterForActivatingdManager() override { IdleQuestCounters::addCounterForActivatingdManager(); }

    private:
        IdleManager& _owner;
    };

    SaveData saveDataFromLiveState(const SceneSettlement& settlement) const;

    IdleCash _cash{*this};
    IdleBoosts _boosts{*this};
    BoostButtons _boostButtons{*this};
    StageLookups _lookups;
    StageRecords _stageRecords{*this};
};
