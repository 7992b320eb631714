#pragma once
// What the foundation asks of the open business scene's IdleManager: the scene record exchange,
// the idle cash per second, and the scene save of the building (its records are the simulation's,
// so the save system hands the text over and the IdleManager writes or reads it). IdleManager
// implements it and is installed (Service<IIdleManager>) only while it lives, so "installed" means
// "a business scene is open". Neutral answers: records left as they are, no idle cash, no scene save.
#include "game/foundation/IdleNumber.h"
#include "game/foundation/SceneSettlement.h"

#include <cstdint>
#include <string>

struct SceneInfo;

class IIdleManager
{
public:
    /// How reading a scene save went; a refused one names why (never the file's content).
    struct SceneLoad
    {
        bool loaded = false;
        /// The text is no scene save at all (kept aside by the caller), not merely unusable.
        bool damaged = false;
        std::string error;
        /// The settlement number the loaded save was written with.
        int64_t settlementId = 0;
    };

    virtual ~IIdleManager() = default;
    /// Writes prestige and blockade fields, unlocked floors, idle cash per second and the x2 boost.
    virtual void setSceneInfos(SceneInfo& record) { (void)record; }
    /// Hands the stored record to the scene state (prestige, blockade).
    virtual void initFromSceneInfo(SceneInfo& record) { (void)record; }
    /// The idle cash per second of the building.
    virtual IdleNumber CalculateIdleCash() { return IdleNumber(0.0); }
    /// The last computed idle cash per second; 0 before the first computation.
    virtual IdleNumber getCurrentIdleCash() const { return IdleNumber(0.0); }

    /// The smallest stage production per second without any boost; 0 without a building.
    virtual IdleNumber calculateIdleCashWithoutBoosts() { return IdleNumber(0.0); }
    /// Drops the floors' cached production figures, which otherwise follow only each floor's level:
    /// callers that change another input of the stage values (a worker card) call it.
    virtual void clearCachedFloorIdleCash() {}
    /// Fresh stage records for every floor of the grid, the elevator and the base.
    virtual void InitializeIdles() {}
    /// Builds fresh stage records and returns a new scene save of them (JSON text) carrying the
    /// settlement number given.
    virtual std::string createSceneSaveText(int64_t settlementId)
    {
        (void)settlementId;
        return {};
    }
    /// The offline earnings still to pay and the time of now, to be saved (without scene id or number).
    virtual SceneSettlement sceneSettlement() const { return {}; }
    /// The scene save of the live state (JSON text) with the live earnings and the time of now.
    virtual std::string sceneSaveText() { return {}; }
    /// The scene save of the live state (JSON text) with the settlement's earnings, time and number.
    virtual std::string sceneSaveText(const SceneSettlement& settlement)
    {
        (void)settlement;
        return {};
    }
    /// Why a text is not a scene save of this building; empty when it is one.
    virtual std::string sceneSaveProblem(const std::string& text) const
    {
        (void)text;
        return {};
    }
    /// Takes a scene save into the live objects; with initIdles fresh records are built first.
    /// A copy from the game save of this scene with a larger number than the file's replaces the
    /// file's earnings and time (logged).
    virtual SceneLoad loadSceneSaveText(const std::string& text, bool initIdles, const SceneSettlement& fromGameSave)
    {
        (void)text;
        (void)initIdles;
        (void)fromGameSave;
        return {false, false, "no business scene is open"};
    }

    /// Device-clock ticks at which the last fast-forward ended (0 = no wait); process-wide, kept in
    /// the game save, so it lives here and not in the scene's IdleManager.
    static int64_t& startWaitTimeForwardBoost();
};
