/*
 * Runs the state of one open business scene: its prestige counter, its blockade, the folders of
 * its graphics and the figures in its HUD. The scene's values come in through initFromSceneInfo
 * and go back through setSceneInfos, with the blockade methods changing them in between. Values
 * that must outlive the scene, such as the started flag and the money in the transfer station, sit
 * in a process-wide struct instead. awake looks up the HUD objects and registers the service,
 * start shows the first figures, and update refreshes them on a timer. HUD objects may be absent
 * from a scene, so each use tests its pointer first.
 */
#include "game/foundation/GameSceneManager.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IEventInfos.h"
#include "game/foundation/IIdleManager.h"
#include "game/foundation/IInstantCashManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SceneInfo.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

#include <algorithm>

namespace
{
// Values that are kept across scene changes; start resets just the phase of the manager label. The
// durations are seconds, and the video bonus is the time credited for each blockade video.
struct SceneStatics
{
    bool gameStarted = false;
    IdleNumber moneyInTransferStation{0.0};
    bool showManagerEffectTime = true;
    float showManagerEffectTimeDuration = 1.f;
    float showManagerCoolDownTimeDuration = 1.f;
    float blockadeVideoTimeBonus = 3600.f;
};

SceneStatics& statics()
{
    return engine::processState<SceneStatics>();
}

bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Engine time in seconds, used for the label's rhythm. Blockades use the device clock instead,
// because their stamps are saved and must still mean something after a restart.
float now()
{
    return static_cast<float>(engine::Time::time());
}
} // namespace

GameSceneManager* GameSceneManager::find()
{
    engine::GameObject* scripts = engine::GameObject::find(GameManager::kScriptsObject);
    return scripts ? scripts->getComponent<GameSceneManager>() : nullptr;
}

// Scene id.

std::optional<std::string> GameSceneManager::getSceneIdFromSceneName(const std::string& sceneName)
{
    // Walks back over the trailing digits. For "Level_B12" digits ends at 7, the characters before
    // it are 'B' and '_', and the result is "B12". "Level_12" fails because '_' stands where the
    // capital letter should be.
    size_t digits = sceneName.size();
    while (digits > 0 && isDigit(sceneName[digits - 1]))
        --digits;
    // The test for fewer than two leading characters comes before the two index accesses and keeps
    // them inside the string.
    if (digits == sceneName.size() || digits < 2 || !isUpper(sceneName[digits - 1]) || sceneName[digits - 2] != '_')
        return std::nullopt;
    return sceneName.substr(digits - 1);
}

// Without a manager object the stored id is returned, which may be an empty string. With one, the
// first loaded scene whose name carries an id decides, and nullopt means that none does; callers
// must handle both forms of "unknown".
std::optional<std::string> GameSceneManager::currentSceneId()
{
    if (!find())
        return GameManager::statics().activeSceneId;
    engine::SceneManager& scenes = engine::SceneManager::instance();
    for (size_t i = 0; i < scenes.sceneCount(); ++i)
        if (auto id = getSceneIdFromSceneName(scenes.sceneAt(i)->name()))
            return id;
    return std::nullopt;
}

// The start scene never carries a business id, so every entry of the build list can be compared.
bool GameSceneManager::isSceneAvailable(const std::string& sceneId)
{
    const std::vector<std::string> build = engine::SceneManager::buildList();
    return std::find(build.begin(), build.end(), kScenePrefix + sceneId) != build.end();
}

bool GameSceneManager::isCurrentEventScene()
{
    return Service<IEventInfos>::get().isEventScene(currentSceneId().value_or(std::string()));
}

// Operating mode.

GameSceneManager::OpMode GameSceneManager::getOpMode()
{
    // The mode is looked up once and then kept. While no car is found it remains UNDEFINED, so the
    // next call searches again; awake clears it for the new scene.
    if (_opMode != OpMode::UNDEFINED)
        return _opMode;
    engine::GameObject* carObject = engine::GameObject::find("GetAwayCar");
    if (IGetAwayCar* car = carObject ? carObject->getComponent<IGetAwayCar>() : nullptr)
        _opMode = car->getOpMode();
    return _opMode;
}

// Prestige and scene record.

int GameSceneManager::GetPrestigeCounter(const std::string&) const
{
    // The scene id is ignored: a manager holds one counter, that of its own scene.
    return _prestigeCounter;
}

void GameSceneManager::SetPrestigeCounter(const std::string&, int counter)
{
    _prestigeCounter = counter;
}

// Fills in the id, prestige and blockade members and leaves the rest of the record, such as
// IdleCash and X2Boost, untouched. A new blockade field has to be added both here and in
// initFromSceneInfo, or it is lost between save and load.
void GameSceneManager::setSceneInfos(SceneInfo& record) const
{
    record.SceneId = GetSceneId();
    record.PrestigeCounter = _prestigeCounter;
    record.BlockadeThisIdle = blockadeThisIdle;
    record.BlockadeVideosWatched = blockadeVideosWatched;
    record.BlockadeStage = blockadeStage;
    record.BlockadeStartTimeTicks = blockadeStartTimeTicks;
    record.BlockadeVideoTimeTicks = blockadeVideoTimeTicks;
    record.BlockadeVideoWaitTimeTicks = blockadeVideoWaitTimeTicks;
}

void GameSceneManager::initFromSceneInfo(const SceneInfo& record)
{
    _prestigeCounter = record.PrestigeCounter;
    // A prestige leaves this flag behind for the next load. A record with counter 2 and the flag
    // set gives 3, and deleting the key keeps a later load from counting the same prestige again.
    if (SecurePlayerPrefs::GetInt(kIncrementPrestigeKey) == 1)
    {
        ++_prestigeCounter;
        SecurePlayerPrefs::DeleteKey(kIncrementPrestigeKey);
    }
    blockadeThisIdle = record.BlockadeThisIdle;
    blockadeVideosWatched = record.BlockadeVideosWatched;
    // A record that never had a blockade stage holds 0, while the stages in play start at 1.
    blockadeStage = record.BlockadeStage == 0 ? 1 : record.BlockadeStage;
    blockadeStartTimeTicks = record.BlockadeStartTimeTicks;
    blockadeVideoTimeTicks = record.BlockadeVideoTimeTicks;
    blockadeVideoWaitTimeTicks = record.BlockadeVideoWaitTimeTicks;
}

// Blockade.

void GameSceneManager::resetBlockadeValues(int thisIdle)
{
    // Begins a new blockade for the given floor at stage 1, counting from this moment. Clearing
    // the video stamps makes the next video count as the first one again.
    blockadeThisIdle = thisIdle;
    blockadeStage = 1;
    blockadeStartTimeTicks = engine::DeviceClock::now();
    blockadeVideosWatched = 0;
    blockadeVideoTimeTicks = 0;
    blockadeVideoWaitTimeTicks = 0;
}

void GameSceneManager::setNextBlockageStage()
{
    ++blockadeStage;
    blockadeStartTimeTicks = engine::DeviceClock::now();
    // Saved after both fields have changed, so that the file holds the new stage together with its
    // new start.
    Service<ISaveLoadManager>::get().Save(false, false);
}

void GameSceneManager::endBlockade()
{
    // Start 0 marks that no countdown is running, and getBlockadeTime then answers -1.
    blockadeStartTimeTicks = 0;
    ++blockadeStage;
    Service<ISaveLoadManager>::get().Save(false, false);
}

// Returns the seconds gained so far, not those remaining: 600 seconds after the start with two
// videos watched and the default bonus, the result is 600 + 2 * 3600 = 7800. It can also move the
// start stamp, so it is not a pure getter.
float GameSceneManager::getBlockadeTime()
{
    if (blockadeStartTimeTicks == 0)
        return -1.f;
    const int64_t now = engine::DeviceClock::now();
    // A start in the future would give a negative elapsed time, which a caller could take for the
    // -1 above.
    if (blockadeStartTimeTicks > now)
    {
        ZylLogger::Warning(
            "The blockade began in the future (the device clock was set back); its countdown starts now");
        blockadeStartTimeTicks = now;
    }
    return static_cast<float>(engine::DeviceClock::secondsBetween(blockadeStartTimeTicks, now) +
                              BlockadeVideoTimeBonus() * static_cast<float>(blockadeVideosWatched));
}

void GameSceneManager::unblockVideoWatched()
{
    ++blockadeVideosWatched;
    const int64_t now = engine::DeviceClock::now();
    // A video within an hour of the previous one starts the waiting time. After a first video at
    // 12:00, a second at 12:40 does so (2400 seconds), while one at 13:10 does not (4200 seconds).
    if (blockadeVideoTimeTicks != 0 && engine::DeviceClock::secondsBetween(blockadeVideoTimeTicks, now) <= 3600.0)
        blockadeVideoWaitTimeTicks = now;
    // Overwritten after the comparison; done earlier, the distance would always be 0 and even the
    // first video would start the wait.
    blockadeVideoTimeTicks = now;
}

// Seconds until the next video may be played, or 0 when there is no wait. The call that finds the
// wait over also clears both stamps, so the next video counts as a first one and does not start a
// new wait by itself.
double GameSceneManager::getBlockadeVideoWaitTime()
{
    if (blockadeVideoWaitTimeTicks <= 0)
        return 0.0;
    const double remaining = BlockadePlayVideoWaitTime - engine::DeviceClock::secondsBetween(
                                                             blockadeVideoWaitTimeTicks, engine::DeviceClock::now());
    if (remaining > 0.0)
        return remaining;
    blockadeVideoTimeTicks = 0;
    blockadeVideoWaitTimeTicks = 0;
    return 0.0;
}

// Graphics folders.

const std::string* GameSceneManager::spriteLocation(const std::string& tag) const
{
    // Pairs each tag with the address of its field, so the returned pointer refers to this
    // manager's own string and is valid as long as the manager. An unknown tag gives nullptr,
    // which the caller treats like an empty field.
    const std::pair<const char*, const std::string*> fields[] = {
        {"Door", &SpriteLocations_Door},
        {"MoneyCollector", &SpriteLocations_MoneyCollector},
        {"GetAwayCar", &SpriteLocations_GetAwayCar},
        {"FloorManager", &SpriteLocations_FloorManager},
        {"ElevatorManager", &SpriteLocations_ElevatorManager},
        {"BaseManager", &SpriteLocations_BaseManager},
        {"TransportWorker", &SpriteLocations_TransportWorker},
        {"FloorWorker", &SpriteLocations_FloorWorker},
        {"Cards", &SpriteLocations_Cards},
    };
    for (const auto& [name, field] : fields)
        if (tag == name)
            return field;
    return nullptr;
}

// Joins an elements folder and a subfolder. The field for the tag may name a scene, a subfolder or
// both; subDir takes precedence over the field's subfolder, and a scene named in the field over
// sceneId. An empty tag skips the field.
std::string GameSceneManager::GetSceneElementPath(const std::string& tag, const std::string& subDir,
                                                  const std::string& sceneId) const
{
    std::string base;
    std::string sub = subDir;
    std::string id = sceneId;
    const std::string* value = tag.empty() ? nullptr : spriteLocation(tag);
    if (value && !value->empty())
    {
        std::string valueSub = *value;
        // Two characters alone or followed by '/' are read as a scene id. "B2/Doors" gives the
        // folder of B2 and the subfolder "Doors", whereas "Doors" has no '/' at index 2 and is a
        // subfolder as a whole.
        if (value->size() == 2 || (value->size() > 2 && (*value)[2] == '/'))
        {
            id = value->substr(0, 2);
            base = kElementsFolderPrefix + id;
            valueSub = value->substr(2);
            if (!valueSub.empty() && valueSub.front() == '/')
                valueSub.erase(0, 1);
        }
        if (sub.empty() && !valueSub.empty())
            sub = valueSub;
    }
    if (id.empty())
        id = GetSceneId();
    // Scenes with the same letter share the folder of their first one, so C3 uses that of C1. A
    // scene named in the field has already set base and keeps its own number.
    if (base.empty() && !id.empty())
        base = kElementsFolderPrefix + id.substr(0, 1) + "1";
    if (sub.empty())
        return base;
    return base.empty() ? sub : base + "/" + sub;
}

// Process-wide state.

bool& GameSceneManager::gameStarted()
{
    // Returns a reference, so callers both read and set the flag through it.
    return statics().gameStarted;
}

IdleNumber GameSceneManager::getMoneyInTransferStation()
{
    return statics().moneyInTransferStation;
}

void GameSceneManager::setMoneyInTransferStation(const IdleNumber& money)
{
    statics().moneyInTransferStation = money;
}

bool GameSceneManager::getShowManagerEffectTime()
{
    return statics().showManagerEffectTime;
}

float& GameSceneManager::showManagerEffectTimeDuration()
{
    return statics().showManagerEffectTimeDuration;
}

float& GameSceneManager::showManagerCoolDownTimeDuration()
{
    return statics().showManagerCoolDownTimeDuration;
}

float& GameSceneManager::BlockadeVideoTimeBonus()
{
    return statics().blockadeVideoTimeBonus;
}

// HUD.

engine::GameObject* GameSceneManager::getCashTransform() const
{
    return cashTransform.get();
}

void GameSceneManager::setCashText()
{
    if (cashText)
        cashText->setText(GameManager::statics().cashMoney.ToString());
}

void GameSceneManager::setIdleCashText()
{
    if (idleCashText)
        idleCashText->setText(Service<IIdleManager>::get().CalculateIdleCash().ToString() +
                              ScriptTexts::Localize("perSecond"));
}

void GameSceneManager::setDiamondsText()
{
    if (superCashMoneyText)
        superCashMoneyText->setText(std::to_string(GameManager::getBossMoney()));
}

void GameSceneManager::closeWelcomePackage()
{
    if (engine::GameObject* pack = engine::GameObject::find("WelcomePack"))
        pack->setActive(false);
}

// Lifecycle.

void GameSceneManager::awake()
{
    // Other code reaches this manager through the service from here on; onDestroy takes the
    // registration back.
    Service<IGameSceneManager>::install(*this);
    _gameManager = gameObject().getComponent<GameManager>();
    engine::GameObject* cash = engine::GameObject::find("CashText");
    cashText = cash ? cash->getComponent<engine::Text>() : nullptr;
    // The button and the cash transform belong to the parent of the text object, so both depend on
    // "CashText" being found.
    cashTransform = cash ? cash->parent() : nullptr;
    cashButton = cashTransform ? cashTransform->getComponent<engine::Button>() : nullptr;
    if (cashButton)
        cashButton->setInteractable(false);
    engine::GameObject* superCash = engine::GameObject::find("SuperCashText");
    superCashMoneyText = superCash ? superCash->getComponent<engine::Text>() : nullptr;
    engine::GameObject* symbol = engine::GameObject::find("BaseBoostSymbol");
    powerUpExclamationMark = symbol ? symbol->findChild("ExclamationMark") : nullptr;
    _opMode = OpMode::UNDEFINED;
}

// The restart dialog of an outdated save keeps the game stopped: the save system stopped it while
// waking, before this first frame.
void GameSceneManager::start()
{
    gameStarted() = !engine::GameObject::find(SaveLoadManager::kRestartDialogName);
    // The phase flag outlives the scene, so it is set again together with its time stamp;
    // otherwise the label could open in whichever phase the last scene ended.
    statics().showManagerEffectTime = true;
    showManagerEffectActTime = now();
    setCashText();
    setIdleCashText();
    setDiamondsText();
}

// The label, the cash ceiling and the mark are checked each frame, while the three texts are
// rebuilt only when the timer ticks.
void GameSceneManager::update()
{
    flipManagerLabel();
    stopAtCashCeiling();
    showPowerUpMark();
    if (tickTimer.tick())
    {
        setCashText();
        setIdleCashText();
        setDiamondsText();
    }
}

void GameSceneManager::onDestroy()
{
    Service<IGameSceneManager>::uninstall(*this);
}

// Alternates between two phases, each with its own duration. With the default of 1 second and a
// stamp of 10.0, the first frame later than 11.0 flips the phase. The new stamp is that frame's
// time, so a late frame shifts the phases that follow.
void GameSceneManager::flipManagerLabel()
{
    SceneStatics& s = statics();
    float duration = s.showManagerEffectTime ? s.showManagerEffectTimeDuration : s.showManagerCoolDownTimeDuration;
    if (now() > showManagerEffectActTime + duration)
    {
        showManagerEffectActTime = now();
        s.showManagerEffectTime = !s.showManagerEffectTime;
    }
}

// Stops the game once cash reaches the largest finite double. A sum that overflowed to infinity
// also passes this test, and setCashToMaxValue brings the active city's cash back to a finite
// number.
void GameSceneManager::stopAtCashCeiling()
{
    if (GameManager::statics().cashMoney.getValue() < GameManager::kMaxCash)
        return;
    gameStarted() = false;
    if (_gameManager)
        _gameManager->setCashToMaxValue();
}

void GameSceneManager::showPowerUpMark()
{
    if (!powerUpExclamationMark)
        return;
    bool any = !Service<IBoostManager>::get().availableBoostsList().empty() ||
               !Service<IInstantCashManager>::get().availableItemsList().empty();
    // setActive is called only when the state differs, because this runs each frame and the mark
    // rarely changes.
    if (powerUpExclamationMark->activeSelf() != any)
        powerUpExclamationMark->setActive(any);
}
