// The game save and the scene saves: wake, creation, load with its migrations and defaults, save.
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/FoundationServices.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GameSaveCheck.h"
#include "game/foundation/GameSaveData.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/IIdleManager.h"
#include "game/foundation/IInstantCashManager.h"
#include "game/foundation/IMapController.h"
#include "game/foundation/ISavedStatics.h"
#include "game/foundation/SaveFileStore.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/foundation/ZylLogger.h"
#include "platform/device/AdvertisingIdService.h"
#include "platform/device/DeviceInfo.h"

#include <algorithm>

namespace
{
using Location = GameManager::Location;

// Kept in engine::processState rather than in the component, so a SaveLoadManager that goes away
// with its scene does not take the flag along. loadSceneSave sets it.
struct SceneLoadedFlag
{
    bool loaded = false;
};

/// The game save's text as last validated: every scene reads the file again until it is next
/// written, and what its validation changed is said once.
struct ValidatedGameSave
{
    std::string text;
};

constexpr const char* kActiveTutorialKey = "ActiveTutorial";

// Tells a member that is absent from the file from one stored with its default value, which the
// parsed record alone cannot show.
bool textHasMember(const std::string& text, const char* member)
{
    // The quotes are part of the search, so savedCashMoney is not found inside
    // "savedCashMoneyChicago". The whole text is searched, so the same name in a nested record
    // counts as well.
    return text.find(std::string("\"") + member + "\"") != std::string::npos;
}

SaveLoadManager::LoadResult loadFailed(const std::string& what, const std::string& why)
{
    ZylLogger::Error("SaveLoadManager.Load: " + what + " was not taken over: " + why);
    return SaveLoadManager::LoadResult::Failed;
}
} // namespace

// Returns a reference: callers assign through it, as loadSceneSave does.
bool& SaveLoadManager::_sceneLoaded()
{
    return engine::processState<SceneLoadedFlag>().loaded;
}

// Wake.

void SaveLoadManager::wakeStore()
{
    // These settings and the services have to stand before awake goes on, because loading resolves
    // files through the store and hands its values to managers through Service<...>::get().
    _encryptFile = true;
    loadAndSaveOnlyA1 = false;
    fileSaveNameExtension = ".json";
    Service<ISaveLoadManager>::install(*this);
    installFoundationServices();
}

// A business scene goes through CreateSave, which makes the missing files and then loads. Any
// other scene needs the game save alone and goes through Load, with no timed save.
void SaveLoadManager::awake()
{
    wakeStore();
    // The answer is only logged; nothing further down in awake depends on it.
    platform::AdvertisingIdService::of(engine::Engine::current())
        .request(
            [](const platform::AdvertisingIdAnswer& answer)
            {
                ZylLogger::Info("RequestAdvertisingIdentifierAsync: advertisingId " + answer.advertisingId + " " +
                                (answer.trackingEnabled ? "True" : "False") + " " + answer.error);
            });
    // Must be set before either branch below: loadSaves returns Failed at once without a
    // GameManager, and then no game save counts as taken over.
    gameManager = gameObject().getComponent<GameManager>();
    if (isBusinessScene())
    {
        CreateSave(false, 0);
        startRoutine(timedSave());
    }
    else
        Load(false);
}

void SaveLoadManager::start()
{
    deleteScenesMarkedForReset();
}

void SaveLoadManager::onDestroy()
{
    Service<ISaveLoadManager>::uninstall(*this);
}

// Removes the files of marked scenes without opening them. For an open business scene
// loadSceneSave deals with the marker itself and deletes the key before writing the fresh save, so
// that save does not match here.
void SaveLoadManager::deleteScenesMarkedForReset()
{
    for (const std::string& sceneId : Service<IMapController>::get().GetSceneOrderList())
        if (engine::PlayerPrefs::HasKey(kResetScenePrefix + sceneId))
            DeleteSceneFile(sceneId);
}

engine::Routine SaveLoadManager::timedSave()
{
    co_await engine::seconds(saveInterval);
    Save(false, false);
}

// The scene.

IIdleManager* SaveLoadManager::idleManager() const
{
    return gameObject().getComponent<IIdleManager>();
}

// What makes a scene a business scene is an IIdleManager on this same object, not its name or id.
bool SaveLoadManager::isBusinessScene() const
{
    return idleManager() != nullptr;
}

// Without a current scene the id is an empty string, not an error. CreateSceneJSon and
// loadSceneSave stop when the path they get for the id is empty.
std::string SaveLoadManager::openSceneId() const
{
    return GameSceneManager::currentSceneId().value_or(std::string());
}

// The A1-only mode of a game reset compares the scene id itself.
bool SaveLoadManager::sceneSaveTouched(const std::string& sceneId) const
{
    // With the mode off every scene passes. With it on, kDefaultSceneId passes and any other id is
    // refused, so Save leaves that scene's file alone.
    return !loadAndSaveOnlyA1 || sceneId == kDefaultSceneId;
}

// Creation.

// Creation and load never call each other back: a file that cannot be written is logged once by
// the store and the game goes on with what it has in memory.
SaveLoadManager::LoadResult SaveLoadManager::CreateSave(bool forceReset, int initialBossMoney)
{
    // A forced reset clears the old scene files first. The false keeps ResetGame from calling back
    // into CreateSave, so the two cannot recurse.
    if (forceReset)
        ResetGame(initialBossMoney, false);
    const std::string gamePath = getJsonGamePath();
    if (forceReset || !JsonOrEncryptedFileExists(gamePath))
        CreateGameJson(gamePath, initialBossMoney);
    // Outside a business scene there is no scene save to make, so the work ends with loading the
    // game save.
    if (!isBusinessScene())
        return loadSaves(!forceReset);
    const std::string sceneId = openSceneId();
    const bool missing = !JsonOrEncryptedFileExists(getJsonScenePath(sceneId));
    // The ordinary start: the scene save exists, no prestige is pending and no reset is forced, so
    // the files are loaded as they are and the idles are initialised with them.
    if (!missing && SecurePlayerPrefs::GetInt(kIncrementPrestigeKey) != 1 && !forceReset)
        return loadSaves(!forceReset);
    // Reached when the file is missing, a prestige is pending or a reset is forced. In the A1-only
    // mode an existing save of another scene is not replaced, while a missing one is still
    // created.
    if (missing || sceneId == kDefaultSceneId || !loadAndSaveOnlyA1)
        CreateSceneJSon(sceneId);
    return loadSaves(false);
}

// With callCreateSave the work passes to CreateSave(true, ...), which calls back here once with
// false. The scene files are then deleted a second time, which finds nothing left.
void SaveLoadManager::ResetGame(int initialBossMoney, bool callCreateSave)
{
    DeleteAllSceneFiles();
    // Without a GameManager on this object the id is written straight into the shared statics, so
    // the reset still points at the default scene.
    if (gameManager)
        gameManager->setActiveSceneId(kDefaultSceneId);
    else
        GameManager::statics().activeSceneId = kDefaultSceneId;
    // Stays on until the next loadSceneSave, which clears it. Until then sceneSaveTouched lets the
    // default scene through and no other.
    loadAndSaveOnlyA1 = true;
    if (callCreateSave)
        CreateSave(true, initialBossMoney);
}

void SaveLoadManager::initTutorialSettings()
{
    TutorialSettings& tutorials = TutorialSettings::getInstance();
    for (const std::string& sceneId : Service<IMapController>::get().GetSceneOrderList())
        tutorials.SetInt(sceneId, 0);
    tutorials.Save(true);
    tutorials.SetInt(kActiveTutorialKey, 0);
}

// Scene saves are deleted only by a forced reset (ResetGame), never because the game save is
// missing: a readable scene save outlives a game save that could not be read.
void SaveLoadManager::CreateGameJson(const std::string& path, int initialBossMoney)
{
    engine::PlayerPrefs::DeleteKey(kStartAnimationKey);
    initTutorialSettings();
    // Set before the write and whatever its result: the defaults are this run's own game save, so
    // later saves may write the live state even if this file did not land.
    _gameSaveTaken = true;
    SaveToJSon(FileType::Game, path, firstStartGameSave(initialBossMoney));
}

// Used for a new game and for a game save that cannot be read. It only builds the record; writing
// it and taking it over are left to the callers.
GameSaveData SaveLoadManager::firstStartGameSave(int initialBossMoney)
{
    // Zero or a negative amount means no amount was asked for: 0 gives kStartBossMoney, 250 gives
    // 250.
    const int bossMoney = initialBossMoney > 0 ? initialBossMoney : kStartBossMoney;
    GameSaveData data;
    data.savedVersion = currentGameSaveVersion;
    data.savedTimeTicks = engine::DeviceClock::now();
    data.savedActiveSceneId = kDefaultSceneId;
    data.savedCashMoney = IdleNumber(kStartCash);
    data.savedCashMoneyChicago = IdleNumber(kStartCash);
    data.savedCashMoneyHollywood = IdleNumber(kStartCash);
    data.savedCashMoneyLasVegas = IdleNumber(0.0);
    // takeOverGameSave fills the live boss money from this member and not from savedBossMoney, so
    // both get the same amount here.
    data.savedSuperCacheMoney = IdleNumber(bossMoney);
    data.savedBossMoney = bossMoney;
    // Sound and music come from the live state, so a reset keeps what the player has chosen.
    data.savedSoundOn = GameManager::statics().soundOn;
    data.savedMusicOn = GameManager::statics().musicOn;
    return data;
}

void SaveLoadManager::CreateSceneJSon(const std::string& sceneId)
{
    const std::string path = getJsonScenePath(sceneId);
    IIdleManager* idle = idleManager();
    if (path.empty() || !idle)
    {
        ZylLogger::Error("CreateSceneJSon: no business scene with an id is open; no scene save is made");
        return;
    }
    // Created before the game save is read: its copy's number must not win over the fresh scene.
    SaveFileRecord<GameSaveData> game = LoadFromJSon<GameSaveData>(getJsonGamePath());
    // For example, with _settlementId at 0 and a game save that carries 7, the maximum is 7 and
    // the new scene is written with 8. Without this step it would get 1 and look older than the
    // game save's copy. An unreadable game save leaves the counter as it is.
    if (game.loaded())
        _settlementId = std::max(_settlementId, game.record.savedSceneSettlement.SettlementId);
    SaveJSon(getFileTypeFromSceneId(sceneId), path, idle->createSceneSaveText(++_settlementId));
}

void SaveLoadManager::InitializeIdles()
{
    if (IIdleManager* idle = idleManager())
        idle->InitializeIdles();
}

// Load.

SaveLoadManager::LoadResult SaveLoadManager::Load(bool initIdles)
{
    // CreateSave itself ends in loadSaves, so nothing is left to load after it in this branch.
    if (!JsonOrEncryptedFileExists(getJsonGamePath()))
    {
        STOP_SAVING() = false;
        CreateSave(false, 0);
        return LoadResult::Created;
    }
    return loadSaves(initIdles);
}

// A game save that reads in neither generation (each kept aside) gives way to the first-start
// defaults of the game save alone; the scene saves stay as they are.
SaveLoadManager::LoadResult SaveLoadManager::loadSaves(bool initIdles)
{
    // Leaves before anything is read, so _gameSaveTaken stays unset and saveGame will not write
    // live state over the file.
    if (!gameManager)
        return loadFailed("the game save", "no GameManager on \"Scripts\"");
    SaveFileRecord<GameSaveData> read = LoadFromJSon<GameSaveData>(getJsonGamePath());
    const bool fresh = !read.loaded();
    if (fresh)
    {
        if (read.status == SaveReadStatus::Damaged)
            ZylLogger::Error("SaveLoadManager.Load: the game save starts from its first-start defaults");
        read.record = firstStartGameSave(0);
        // The later steps look member names up in this text. It has to describe the defaults now
        // in the record, or they would be judged by what the failed read left behind.
        lastJSonStringLoaded = platform::JsonRecord::write(read.record);
    }
    GameSaveData& data = read.record;
    if (!fresh)
    {
        std::string& validated = engine::processState<ValidatedGameSave>().text;
        // The check runs on every load, since the record is parsed anew each time. The last
        // argument only says whether this same text was checked before, so the comparison must
        // come before the new text is stored.
        GameSaveCheck::validate(data, engine::DeviceClock::now(), validated == lastJSonStringLoaded);
        validated = lastJSonStringLoaded;
    }
    // The dialog is tried for version "1.0" alone; for any other version the right-hand side is
    // not evaluated.
    const bool restartDialogShown = data.savedVersion == "1.0" && showRestartDialog();
    // Once true it stays true for this object, and Save then returns without writing, so the
    // outdated files stay as they are.
    _restartDialogShown = _restartDialogShown || restartDialogShown;
    // Runs before the defaults for absent members, so those are applied to amounts that already
    // sit in their current members.
    migrateGameSave(data);
    gameManager->setActiveSceneId(data.savedActiveSceneId.empty() ? kDefaultSceneId : data.savedActiveSceneId);
    applyMissingMemberDefaults(data);
    takeOverGameSave(data);
    _gameSaveTaken = true;
    _gameSettlement = data.savedSceneSettlement;
    // Taking the maximum keeps the counter from going back: at 12 with a game save of 9 it stays
    // 12, and the next save uses 13.
    _settlementId = std::max(_settlementId, _gameSettlement.SettlementId);
    // Written after the takeover so that the next start finds a readable game save.
    if (fresh)
        SaveToJSon(FileType::Game, getJsonGamePath(), data);
    const LoadResult scene = loadSceneSave(initIdles, restartDialogShown);
    // A failed scene outweighs the fresh game save: fresh with Loaded gives Created, fresh with
    // Failed gives Failed.
    return fresh && scene != LoadResult::Failed ? LoadResult::Created : scene;
}

// One function per version step; the current version needs none.
void SaveLoadManager::migrateGameSave(GameSaveData& data)
{
    if (data.savedVersion == "1.1")
    {
        data.savedCashMoneyHollywood = data.savedCashMoneyLasVegas;
        data.savedCashMoneyLasVegas = IdleNumber(0.0);
    }
}

// A save of version 1.0 cannot be continued: the game stops and offers a restart.
bool SaveLoadManager::showRestartDialog()
{
    if (!gameObject().getComponent<GameSceneManager>())
        return false;
    GameSceneManager::gameStarted() = false;
    // A root object with the expected name is preferred. Only if that gives no canvas does the
    // second pass take the first one found beneath any root.
    engine::Canvas* canvas = nullptr;
    for (engine::GameObject* root : gameObject().scene()->rootObjects())
        if (root->name() == kRestartDialogCanvas)
            canvas = root->getComponent<engine::Canvas>();
    for (engine::GameObject* root : gameObject().scene()->rootObjects())
        if (!canvas && (canvas = root->getComponentInChildren<engine::Canvas>(true)))
            break;
    if (!canvas || canvas->gameObject().findChild(kRestartDialogName))
        return false;
    engine::GameObject* dialog = engine::Resources::instantiate(kRestartDialogTemplate, &canvas->gameObject());
    if (!dialog)
    {
        ZylLogger::Error(std::string("SaveLoadManager: the restart dialog ") + kRestartDialogTemplate + " is missing");
        return false;
    }
    dialog->setName(kRestartDialogName);
    return true;
}

// Files from before a city existed lack its member; the read text tells.
void SaveLoadManager::applyMissingMemberDefaults(GameSaveData& data) const
{
    const std::string& text = lastJSonStringLoaded;
    // A stored 0 is a balance that was spent and stays 0. Only when the member is absent from the
    // text does the start amount replace it.
    if (data.savedSuperCacheMoney.getValue() == 0 && !textHasMember(text, "savedSuperCacheMoney"))
        data.savedSuperCacheMoney = IdleNumber(kStartBossMoney);
    if (!textHasMember(text, "savedCashMoneyChicago"))
        data.savedCashMoneyChicago = IdleNumber(kStartCash);
    if (!textHasMember(text, "savedCashMoneyLasVegas"))
        data.savedCashMoneyHollywood = IdleNumber(kStartCash);
}

void SaveLoadManager::takeOverGameSave(const GameSaveData& data)
{
    // The statics can still hold the balance from before this load. Taking it out first makes the
    // result the saved amount: 120 live and 300 saved end at 300, not 420.
    GameManager::removeBossMoney(IdleNumber(GameManager::getBossMoney()), BossMoneyPurchase::PowerUp1h2x, false);
    GameManager::addBossMoney(data.savedSuperCacheMoney);
    IIdleManager::startWaitTimeForwardBoost() = data.startWaitTimeForwardBoost;
    Service<IBoostManager>::get().setBoostInfos(data.savedAvailableBoostsList, data.savedRunnableeBoostsList);
    Service<IInstantCashManager>::get().setAvailableItemsList(data.savedAvailableItemsList);
    GameManager::setAllTimeIdleCashBoost(data.savedAllTimeIdleCashBoost);
    GameManager::setAllTimeCashBoost(data.savedAllTimeCashBoost);
    gameManager->SetSceneInfos(data.savedSceneInfos);
    GameManagerState& state = GameManager::statics();
    state.soundOn = data.savedSoundOn;
    state.musicOn = data.savedMusicOn;
    Service<ISavedStatics>::get().setAvailableSpins(data.spinsAvailable);
    state.timeSinceLastFreeSpin = data.timeSinceLastFreeSpin;
    Service<ISavedStatics>::get().setRatedGameString(data.ratedGame);
    // A file without this member leaves the chest manager in its present state instead of handing
    // it an empty record.
    if (textHasMember(lastJSonStringLoaded, "chestInfo"))
    {
        Service<IChestManager>::get().initFromChestInfo(data.chestInfo);
    }
    gameManager->setCashMoney(Location::Location1, data.savedCashMoney);
    gameManager->setCashMoney(Location::Location2, data.savedCashMoneyChicago);
    gameManager->setCashMoney(Location::Location3, data.savedCashMoneyHollywood);
    gameManager->setCashMoney(Location::Location4, data.savedCashMoneyLasVegas);
    // The current-cash value was taken when the active scene was set, before the cash was read.
    gameManager->setActiveSceneId(gameManager->getActiveSceneId());
}

SaveLoadManager::LoadResult SaveLoadManager::loadSceneSave(bool initIdles, bool restartDialogShown)
{
    const std::string sceneId = openSceneId();
    const std::string path = getJsonScenePath(sceneId);
    // The mode lasts for one load after a reset. It is cleared before the scene id is compared, so
    // a skipped scene also ends it and the following load is a normal one.
    if (loadAndSaveOnlyA1)
    {
        loadAndSaveOnlyA1 = false;
        if (sceneId != kDefaultSceneId)
            return LoadResult::GameLoaded;
    }
    IIdleManager* idle = idleManager();
    // Not a failure: a scene without idles, or without a save path, has had all it needs from the
    // game save.
    if (path.empty() || !idle)
        return LoadResult::GameLoaded;
    if (engine::PlayerPrefs::HasKey(kResetScenePrefix + sceneId))
    {
        // A marker on the default scene resets the whole chain, so the files of all scenes go, not
        // just its own.
        if (sceneId == kDefaultSceneId)
            DeleteAllSceneFiles();
        // Without this every later load of the scene would reset it again.
        engine::PlayerPrefs::DeleteKey(kResetScenePrefix + sceneId);
        CreateSceneJSon(sceneId);
    }
    // Passes the idle manager's own verdict to the read, so a text that can be read but that the
    // scene cannot use is not accepted as loaded.
    const auto check = [idle](const std::string& content) { return idle->sceneSaveProblem(content); };
    SaveFileText text = LoadJSon(path, check);
    if (!text.loaded())
    {
        // Missing (or its creation could not be written), or neither generation reads (both kept
        // aside): this scene alone starts afresh.
        if (text.status == SaveReadStatus::Damaged)
            ZylLogger::Error("SaveLoadManager.Load: the scene save of " + sceneId +
                             " starts from its first-start state");
        // The new text is used directly, not read back, so the scene starts even when the write
        // below fails. loadSaves has already raised the counter to the game save's number, so this
        // one is higher.
        text.text = idle->createSceneSaveText(++_settlementId);
        SaveJSon(getFileTypeFromSceneId(sceneId), path, text.text);
    }
    // The scene gets the game save's settlement along with its own text, because the two files may
    // come from different saves.
    IIdleManager::SceneLoad scene = idle->loadSceneSaveText(text.text, initIdles, _gameSettlement);
    if (!scene.loaded)
        return loadFailed("the scene save of " + sceneId, scene.error);
    // From here on Save may write this scene's live state. After a failed load the id is not set,
    // and the file is not overwritten with a state that never came from it.
    _sceneSaveTaken = sceneId;
    _settlementId = std::max(_settlementId, scene.settlementId);
    _sceneLoaded() = !restartDialogShown;
    if (!restartDialogShown)
        gameManager->setActiveSceneId(sceneId);
    STOP_SAVING() = false;
    return restartDialogShown ? LoadResult::GameLoaded : LoadResult::Loaded;
}

// Save.

// The game save goes first and the scene save only when the game save landed, both with one new
// settlement number: whichever write is lost, the pair read back pays the offline earnings once
// (see SceneSettlement). Live state is written only where it came from a save of this run.
void SaveLoadManager::Save(bool saveGameDataOnly, bool saveSceneDataOnly)
{
    // An outdated game stopped behind the restart dialog is not written over in the current version.
    if (_restartDialogShown)
        return;
    const bool business = isBusinessScene();
    // Outside a business scene only a game-only save has work to do; Save(false, false) and
    // Save(false, true) end here.
    if (!business && !saveGameDataOnly)
        return;
    const std::string sceneId = openSceneId();
    const bool sceneLive = business && _sceneSaveTaken == sceneId;
    // Without a live scene the last known settlement is repeated under its old number, since no
    // new earnings were settled.
    SceneSettlement settlement = _gameSettlement;
    if (sceneLive)
    {
        settlement = idleManager()->sceneSettlement();
        settlement.SceneId = sceneId;
        // Both files get this number: from 11, the game save and the scene save each carry 12.
        settlement.SettlementId = ++_settlementId;
    }
    if (!saveSceneDataOnly && !saveGame(saveGameDataOnly, settlement))
        return;
    if (!business || saveGameDataOnly || !sceneSaveTouched(sceneId))
        return;
    // A scene whose save was not taken over is never written from live state. It is created if it
    // has no file, and an existing file is left as it is.
    if (sceneLive)
        saveSceneFile(sceneId, settlement);
    else if (!JsonOrEncryptedFileExists(getJsonScenePath(sceneId)))
        CreateSave(false, 0);
}

// False when the game save should have been written and was not.
bool SaveLoadManager::saveGame(bool saveGameDataOnly, const SceneSettlement& settlement)
{
    if (!gameManager)
    {
        ZylLogger::Error("SaveLoadManager.Save: no GameManager on \"Scripts\"; the game save is left as it is");
        return false;
    }
    if (!_gameSaveTaken)
    {
        // What is live was never read from a game save: writing it would replace one.
        if (!saveGameDataOnly && !JsonOrEncryptedFileExists(getJsonGamePath()))
            CreateSave(false, 0);
        return false;
    }
    GameSaveData data = gameSaveFromLiveState();
    data.savedSceneSettlement = settlement;
    const SaveWriteStatus written = SaveToJSon(FileType::Game, data);
    if (written != SaveWriteStatus::Written)
        return false;
    // Updated only after a successful write, so this copy keeps matching the game save on disk.
    _gameSettlement = settlement;
    return true;
}

GameSaveData SaveLoadManager::gameSaveFromLiveState() const
{
    // Dereferenced unchecked: the caller must have made sure that gameManager is set, as saveGame
    // does. The caller also fills in savedSceneSettlement.
    GameManager& gm = *gameManager;
    const GameManagerState& state = GameManager::statics();
    GameSaveData data;
    data.savedActiveSceneId = openSceneId();
    data.savedCashMoney = gm.getCashMoney(Location::Location1);
    data.savedCashMoneyChicago = gm.getCashMoney(Location::Location2);
    data.savedCashMoneyHollywood = gm.getCashMoney(Location::Location3);
    data.savedCashMoneyLasVegas = gm.getCashMoney(Location::Location4);
    data.savedSuperCacheMoney = IdleNumber(GameManager::getBossMoney());
    data.savedAvailableBoostsList = Service<IBoostManager>::get().availableBoostsList();
    data.savedAvailableItemsList = Service<IInstantCashManager>::get().availableItemsList();
    data.savedRunnableeBoostsList = Service<IBoostManager>::get().runnableBoostsList();
    data.savedAllTimeIdleCashBoost = state.allTimeIdleCashBoost;
    data.savedAllTimeCashBoost = state.allTimeCashBoost;
    data.savedMusicOn = state.musicOn;
    data.chestInfo = Service<IChestManager>::get().getChestInfo();
    const GameManager::SceneInfoList& records = gm.getSceneInfos();
    data.savedSceneInfos.assign(records.begin(), records.end());
    data.ratedGame = Service<ISavedStatics>::get().ratedGameString();
    data.startWaitTimeForwardBoost = IIdleManager::startWaitTimeForwardBoost();
    data.savedAppVersion = platform::DeviceInfo::appVersion();
    data.savedSoundOn = state.soundOn;
    // The migrated amounts are live by now, so the record is marked current and the next load
    // skips the version steps.
    data.savedVersion = currentGameSaveVersion;
    data.savedTimeTicks = engine::DeviceClock::now();
    data.spinsAvailable = Service<ISavedStatics>::get().availableSpins();
    data.timeSinceLastFreeSpin = state.timeSinceLastFreeSpin;
    return data;
}

void SaveLoadManager::saveSceneFile(const std::string& sceneId, const SceneSettlement& settlement)
{
    if (IIdleManager* idle = idleManager())
        SaveJSon(getFileTypeFromSceneId(sceneId), getJsonScenePath(sceneId), idle->sceneSaveText(settlement));
}
