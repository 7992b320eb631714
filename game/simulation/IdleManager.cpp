/*
 * Holds the live records of the open scene's floors, elevator and base, and ties them to the
 * boosts, the idle cash and the scene save. awake() installs the services and finds the stages,
 * and update() drives the boosts and their display. Saving copies the live state into a SaveData
 * and writes it as JSON; loading reads and checks such a text, replaces the records and binds the
 * managers to their stages again. Floors are addressed by negative indices, -1 being the first.
 */
#include "game/simulation/IdleManager.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SceneInfo.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/simulation/BusinessBuilding.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/IBoostHud.h"
#include "game/simulation/MoneyTransportController.h"
#include "game/simulation/OfflineManager.h"
#include "game/simulation/SaveData.h"
#include "game/simulation/SceneSaveCheck.h"
#include "platform/json/JsonRecord.h"

namespace
{
void bindTo(std::vector<ManagerObject>& managers, IManagerOwner* stage)
{
    // A list taken from a save replaces the objects bound earlier, so each manager has to be given
    // its stage again.
    for (ManagerObject& manager : managers)
        manager.belongsTo(stage);
}
} // namespace

IdleManager* IdleManager::find()
{
    engine::GameObject* scripts = engine::GameObject::find("Scripts");
    // Null when the scene has no "Scripts" object or the component is not on it, so callers must
    // test the result.
    return scripts ? scripts->getComponent<IdleManager>() : nullptr;
}

void IdleManager::awake()
{
    Service<IIdleManager>::install(*this);
    Service<IStageRecords>::install(_stageRecords);
    resetNegativeIndexList4Idles();
    _lookups.findReferences();
    _boosts.reset();
    _boostButtons.bind();
}

void IdleManager::onDestroy()
{
    // Teardown mirrors awake() in reverse: the buttons are unbound while both services are still
    // installed.
    _boostButtons.unbind();
    Service<IStageRecords>::uninstall(_stageRecords);
    Service<IIdleManager>::uninstall(*this);
}

void IdleManager::update()
{
    // Runs before the overlay is set, so the overlay shows the state after this frame's boost
    // step.
    Service<IBoostManager>::get().BoostRunLoop();
    Service<IBoostHud>::get().showOverlay(_boosts.isAnyBoostActive());
    _boostButtons.update();
}

// Scene records.

void IdleManager::setSceneInfos(SceneInfo& record)
{
    if (GameSceneManager* scene = gameObject().getComponent<GameSceneManager>())
        scene->setSceneInfos(record);
    // These three fields are written after the scene manager's part, so the values from here
    // stand. CalculateIdleCash also refreshes the stored stage figures.
    record.NumUnlockedFloors = calcNumUnlockerdFloors();
    record.IdleCash = CalculateIdleCash();
    record.X2Boost = _boosts.boostInfo;
}

void IdleManager::initFromSceneInfo(SceneInfo& record)
{
    if (GameSceneManager* scene = gameObject().getComponent<GameSceneManager>())
        scene->initFromSceneInfo(record);
}

int IdleManager::calcNumUnlockerdFloors() const
{
    int unlocked = 0;
    // Counts every unlocked floor, wherever it stands, and does not stop at the first locked one.
    for (const FloorIdleProps& floor : HellIdles)
        unlocked += floor.unlocked ? 1 : 0;
    return unlocked;
}

void IdleManager::setIdleCashAfterHiringManager()
{
    CalculateIdleCash();
    // The scene's record takes the fresh figure (setSceneInfos reads it).
    if (GameManager* game = gameObject().getComponent<GameManager>())
        game->updateCurrentSceneInfo(nullptr);
}

// Stage records.

FloorIdleProps* IdleManager::floorIdleProps(int thisIdle)
{
    // Index -1 maps to 0 and -3 to 2; zero, positive and too distant indices give null. The
    // pointer leads into the HellIdles vector, so it must not be kept across a change of that
    // vector's size or a load.
    const int index = -thisIdle - 1;
    if (thisIdle >= 0 || index >= static_cast<int>(HellIdles.size()))
        return nullptr;
    return &HellIdles[static_cast<size_t>(index)];
}

void IdleManager::OnFloorManagerIndexDeleted(int sellManagerIndex)
{
    // The floors share one manager list, so a sale can concern the index of each floor and not
    // just the one that used the manager.
    for (FloorIdleProps& floor : HellIdles)
        floor.OnManagerIndexDeleted(sellManagerIndex);
}

bool IdleManager::isAnyFloorManagerUsing(int index) const
{
    for (const FloorIdleProps& floor : HellIdles)
        if (floor.managerIndex == index)
            return true;
    return false;
}

void IdleManager::resetNegativeIndexList4Idles()
{
    // Built over the present HellIdles, so it has to be called again once that vector has been
    // refilled, as the load does.
    idles = NegativeIndexList<FloorIdleProps>(HellIdles);
    engine::Log::info("IdleManager resetNegativeIndexList4Idles:  /  #HellIdles = " + std::to_string(HellIdles.size()));
}

// Scene save.

void IdleManager::InitializeIdles()
{
    // Without the floor grid the function stops with no floors and leaves the elevator and base
    // records as they were.
    HellIdles.clear();
    engine::GameObject* grid = engine::GameObject::find(kFloorGridObject);
    if (!grid)
        return;
    for (size_t i = 0; i < grid->childCount(); ++i)
        initializeFloorIdle(*grid, static_cast<int>(i));
    elevatorIdle = ElevatorIdleProps();
    elevatorIdle.setFromDefault();
    elevatorIdle.initialize(true);
    baseIdle = BaseIdleProps();
    baseIdle.setFromDefault();
    baseIdle.initialize(true);
}

void IdleManager::initializeFloorIdle(engine::GameObject& grid, int i)
{
    engine::GameObject* floorObject = grid.child(static_cast<size_t>(i));
    if (!floorObject)
        return;
    FloorIdleProps record;
    record.setFromDefault();
    record.idleName = floorObject->name();
    record.unlocked = i == 0;
    // The scene object gets the index under which floorIdleProps() finds its record: i = 2 gives
    // -3. This holds only if i equals the size of HellIdles before the push, so floors have to be
    // added in order.
    if (FloorIdle* floor = floorObject->getComponent<FloorIdle>())
        floor->thisIdle = -1 - i;
    record.initialize(i == 0);
    HellIdles.push_back(std::move(record));
}

std::string IdleManager::createSceneSaveText(int64_t settlementId)
{
    // Replaces the live floor, elevator and base records with fresh ones, so this must not be
    // called while the scene's progress is still needed in memory.
    InitializeIdles();
    SaveData data;
    data.savedVersion = SaveLoadManager::currentSaveVersion;
    data.savedTransferStationMoney = IdleNumber(0.0);
    data.savedHellIdles = HellIdles;
    data.savedElevatorIdleProps = elevatorIdle;
    data.savedBaseIdleProps = baseIdle;
    // Manager list and buy price belong to all floors together, so they are stored once beside the
    // floor records.
    data.savedFloorIdleManagerList = FloorIdleProps::IdleManagerList();
    data.savedFloorIdleBuyPrice = FloorIdleProps::buyPrice();
    data.savedCalculatedOfflineEarnings = 0.0;
    data.savedDateTimeTicks = engine::DeviceClock::now();
    data.savedStartTimeTicksOfFastForwardBoost = 0;
    data.savedBoostInfo = BoostInfo(IdleBoosts::X2BoostName);
    data.savedSettlementId = settlementId;
    return platform::JsonRecord::write(data);
}

SceneSettlement IdleManager::sceneSettlement() const
{
    SceneSettlement settlement;
    const OfflineManager* offline = gameObject().getComponent<OfflineManager>();
    // Without an OfflineManager the earnings are 0. SettlementId and SceneId keep their defaults
    // here; the caller has to fill in what it needs.
    settlement.CalculatedOfflineEarnings = offline ? offline->calculatedOfflineEarnings : 0.0;
    settlement.DateTimeTicks = engine::DeviceClock::now();
    return settlement;
}

SaveData IdleManager::saveDataFromLiveState(const SceneSettlement& settlement) const
{
    SaveData data;
    data.savedBaseIdleProps = baseIdle;
    data.savedBoostInfo = _boosts.boostInfo;
    // Earnings, time and id are taken from the settlement and not read afresh, so the three belong
    // to the same moment and a caller can store identical values elsewhere.
    data.savedCalculatedOfflineEarnings = settlement.CalculatedOfflineEarnings;
    data.savedDateTimeTicks = settlement.DateTimeTicks;
    data.savedSettlementId = settlement.SettlementId;
    data.savedStartTimeTicksOfFastForwardBoost = _boosts.startTimeTicksOfFastForwardBoost;
    data.savedElevatorIdleProps = elevatorIdle;
    data.savedFloorIdleBuyPrice = FloorIdleProps::buyPrice();
    data.savedFloorIdleManagerList = FloorIdleProps::IdleManagerList();
    data.savedHellIdles = HellIdles;
    data.savedTransferStationMoney = GameSceneManager::getMoneyInTransferStation();
    data.savedVersion = SaveLoadManager::currentSaveVersion;
    return data;
}

std::string IdleManager::sceneSaveText(const SceneSettlement& settlement)
{
    return platform::JsonRecord::write(saveDataFromLiveState(settlement));
}

std::string IdleManager::sceneSaveProblem(const std::string& text) const
{
    SaveData data;
    platform::JsonStatus read = platform::JsonRecord::read(text, data);
    // An empty text means the save can be read. Only the parsing is tested; the checks of
    // SceneSaveCheck run at the load.
    return read ? std::string() : "not a scene save: " + read.error;
}

IIdleManager::SceneLoad IdleManager::loadSceneSaveText(const std::string& text, bool initIdles,
                                                       const SceneSettlement& fromGameSave)
{
    SaveData data;
    // The one failure that returns before live state is touched. The later ones come after the
    // transfer station's money, or more, has been replaced.
    if (platform::JsonStatus read = platform::JsonRecord::read(text, data); !read)
        return {false, true, read.error, 0};
    const std::string sceneId = GameSceneManager::currentSceneId().value_or(std::string());
    engine::GameObject* floorGrid = engine::GameObject::find(kFloorGridObject);
    // Runs before the values are handed to the live objects. Without a grid the building's fixed
    // floor count stands in for the number of children.
    SceneSaveCheck::validate(data, sceneId, floorGrid ? floorGrid->childCount() : BusinessBuilding::kFloorCount,
                             engine::DeviceClock::now());
    // A game save with settlement 8 overrides a scene save with 7, while equal ids keep the
    // scene's own values. The scene ids must match, or another scene's earnings would be credited
    // here.
    if (fromGameSave.SceneId == sceneId && fromGameSave.SettlementId > data.savedSettlementId)
    {
        engine::Log::warning("IdleManager: the scene save of " + sceneId +
                             " was not written after the game save; its offline earnings and time are the game save's");
        // The three values move together, so the earnings stay paired with their time and the id
        // returned at the end names the settlement really used.
        data.savedCalculatedOfflineEarnings = fromGameSave.CalculatedOfflineEarnings;
        data.savedDateTimeTicks = fromGameSave.DateTimeTicks;
        data.savedSettlementId = fromGameSave.SettlementId;
    }
    GameSceneManager::setMoneyInTransferStation(IdleNumber(data.savedTransferStationMoney.getValue()));
    GameManager* gameManager = gameObject().getComponent<GameManager>();
    if (!gameManager)
        return {false, false, "no GameManager on \"Scripts\"", 0};
    initFromSceneInfo(*gameManager->getSceneInfo(GameSceneManager::currentSceneId().value_or(std::string()), true));
    if (OfflineManager* offline = gameObject().getComponent<OfflineManager>())
    {
        offline->oldDateTime = data.savedDateTimeTicks;
        offline->calculatedOfflineEarnings = data.savedCalculatedOfflineEarnings;
    }
    else
        ZylLogger::Warning("IdleManager: no OfflineManager on \"Scripts\"; the time of the last visit is not kept");
    // Uses the setter and not the field, because the time scale has to follow the stamp. A
    // fast-forward that ran out in the meantime is ended by the next fastForwardSecondsLeft().
    _boosts.setStartTimeTicksOfFastForwardBoost(data.savedStartTimeTicksOfFastForwardBoost);
    _boosts.boostInfo = data.savedBoostInfo;
    // The records built here are replaced just below; what remains is the index each FloorIdle in
    // the scene has been given.
    if (initIdles)
        InitializeIdles();
    // A save of 3 floors under a grid of 5 keeps its three records, and the loop below appends
    // those for positions 3 and 4.
    HellIdles = std::move(data.savedHellIdles);
    // Floors added to the building after the save was written get fresh records.
    if (engine::GameObject* grid = engine::GameObject::find(kFloorGridObject))
        for (size_t i = HellIdles.size(); i < grid->childCount(); ++i)
            initializeFloorIdle(*grid, static_cast<int>(i));
    // Has to wait until the saved and the added floors are all in place.
    resetNegativeIndexList4Idles();
    elevatorIdle = std::move(data.savedElevatorIdleProps);
    // Binding follows the move, since it must reach the loaded managers and not those they
    // replace.
    bindTo(elevatorIdle.IdleManagerList, _lookups.elevator());
    baseIdle = std::move(data.savedBaseIdleProps);
    bindTo(baseIdle.IdleManagerList, _lookups.base());
    // Also guards the front() below, which is undefined on an empty vector.
    if (HellIdles.empty())
        return {false, false, "the scene save holds no floor", 0};
    FloorIdleProps::IdleManagerList() = std::move(data.savedFloorIdleManagerList);
    // One call serves the shared list: it is reached through the first floor's record and bound to
    // floor -1. The loaded list must already be in place.
    bindTo(HellIdles.front().GetManagerList(), _lookups.getFloorIdle(-1));
    FloorIdleProps::buyPrice() = data.savedFloorIdleBuyPrice;
    // Reports the game save's settlement id if that one was adopted above, else the scene save's
    // own.
    return {true, false, {}, data.savedSettlementId};
}
