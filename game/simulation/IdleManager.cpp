#include "game/simulation/IdleManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/SceneInfo.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/simulation/ElevatorController.h"
#include "game/simulation/IBoostHud.h"
#include "game/simulation/MoneyTransportController.h"

namespace
{
engine::GameObject* childOf(const char* objectName, const char* childName)
{
    engine::GameObject* object = engine::GameObject::find(objectName);
    return object ? object->findChild(childName) : nullptr;
}

template <class T> T* componentOn(engine::GameObject* object)
{
    return object ? object->getComponent<T>() : nullptr;
}
} // namespace

IdleManager* IdleManager::find()
{
    engine::GameObject* scripts = engine::GameObject::find("Scripts");
    return scripts ? scripts->getComponent<IdleManager>() : nullptr;
}

void IdleManager::awake()
{
    Service<IIdleManager>::install(*this);
    Service<IStageRecords>::install(_stageRecords);
    resetNegativeIndexList4Idles();
    findReferences();
    BoostTimeInSeconds = kX2BoostSeconds;
    jsutOpenedScene = true;
    bouncingArrowForBoostDetectTime = 0.f;
    startTimeTicksOfFastForwardBoost = 0;
    isWatchingVideo = false;
    if (engine::Button* button = _boostButton.get())
        _boostClick = button->onClick.addListener([this] { OnBoostButtonClicked(); });
    if (engine::Button* button = _fastForwardButton.get())
        _fastForwardClick = button->onClick.addListener([this] { OnFastForwardBoostButtonClicked(); });
    handleBoostText();
}

void IdleManager::findReferences()
{
    _floorGrid = engine::GameObject::find(kFloorGridObject);
    _elevator = componentOn<ElevatorController>(engine::GameObject::find(kElevatorObject));
    _base = componentOn<MoneyTransportController>(engine::GameObject::find(kBaseObject));
    _clickSound = componentOn<engine::AudioSource>(engine::GameObject::find("Sound"));
    engine::GameObject* boost = childOf(kBoostButtonObject, kButtonChild);
    _boostButton = componentOn<engine::Button>(boost);
    _boostText = componentOn<engine::Text>(boost ? boost->findChild(kBoostTextChild) : nullptr);
    engine::GameObject* fastForward = childOf(kFastForwardButtonObject, kButtonChild);
    _fastForwardButton = componentOn<engine::Button>(fastForward);
    _fastForwardLabel =
        componentOn<engine::Text>(fastForward ? fastForward->findChild(kFastForwardLabelChild) : nullptr);
    _fastForwardIcon = childOf(kFastForwardButtonObject, kFastForwardIconChild);
}

void IdleManager::onDestroy()
{
    if (engine::Button* button = _boostButton.get())
        button->onClick.removeListener(_boostClick);
    if (engine::Button* button = _fastForwardButton.get())
        button->onClick.removeListener(_fastForwardClick);
    Service<IStageRecords>::uninstall(_stageRecords);
    Service<IIdleManager>::uninstall(*this);
}

void IdleManager::update()
{
    Service<IBoostManager>::get().BoostRunLoop();
    Service<IBoostHud>::get().showOverlay(isAnyBoostActive());
    handleHintArrow();
    if (_fastForwardButton)
        handleFastForwardButton();
    handleBoostText();
}

// The hint arrow shows after 360 s of game time without a running x2 boost, once the main
// tutorial of the first business is past its step 37.
void IdleManager::handleHintArrow()
{
    const float now = static_cast<float>(engine::Time::time());
    bool show = false;
    if (boostInfo.isRunning())
        bouncingArrowForBoostDetectTime = 0.f;
    else
    {
        if (bouncingArrowForBoostDetectTime == 0.f)
            bouncingArrowForBoostDetectTime = now;
        show = now - bouncingArrowForBoostDetectTime >= static_cast<float>(bouncingArrowForBoostStartTime);
    }
    if (TutorialSettings::getInstance().GetInt(kMainTutorialEntry) <= kHintArrowTutorialStep)
        show = false;
    Service<IBoostHud>::get().showHintArrow(show);
}

// Scene records.

void IdleManager::setSceneInfos(SceneInfo& record)
{
    if (GameSceneManager* scene = gameObject().getComponent<GameSceneManager>())
        scene->setSceneInfos(record);
    record.NumUnlockedFloors = calcNumUnlockerdFloors();
    record.IdleCash = CalculateIdleCash();
    record.X2Boost = boostInfo;
}

void IdleManager::initFromSceneInfo(SceneInfo& record)
{
    if (GameSceneManager* scene = gameObject().getComponent<GameSceneManager>())
        scene->initFromSceneInfo(record);
}

int IdleManager::calcNumUnlockerdFloors() const
{
    int unlocked = 0;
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
    const int index = -thisIdle - 1;
    if (thisIdle >= 0 || index >= static_cast<int>(HellIdles.size()))
        return nullptr;
    return &HellIdles[static_cast<size_t>(index)];
}

void IdleManager::OnFloorManagerIndexDeleted(int sellManagerIndex)
{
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
    idles = NegativeIndexList<FloorIdleProps>(HellIdles);
    engine::Log::info("IdleManager resetNegativeIndexList4Idles:  /  #HellIdles = " + std::to_string(HellIdles.size()));
}

ElevatorController* IdleManager::elevator()
{
    if (!_elevator)
        _elevator = componentOn<ElevatorController>(engine::GameObject::find(kElevatorObject));
    return _elevator.get();
}

MoneyTransportController* IdleManager::base()
{
    if (!_base)
        _base = componentOn<MoneyTransportController>(engine::GameObject::find(kBaseObject));
    return _base.get();
}
