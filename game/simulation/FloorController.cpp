/*
 * Runs the sale of floors in a building's grid, where the floors unlock from the top down. start()
 * sets each floor's look from its record, then SetUnlockPanelStatus finds the first floor with an
 * active lock symbol, wires its price buttons and remembers it as the one for sale. update() keeps
 * the shown prices current. A click pays, marks and saves the record and starts the animation;
 * handleUnlockedFloorAfterAnimationFinished then moves the panel on to the next floor. The search
 * goes by the lock symbols and not by the records, so the looks must be set first.
 */
#include "game/simulation/FloorController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IGameSceneManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/ISavedStatics.h"
#include "game/foundation/ISceneChangeManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/foundation/ZylLogger.h"
#include "game/simulation/BlockadeRules.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/FloorIdleProps.h"
#include "game/simulation/HouseController.h"
#include "game/simulation/IExternGUIButtonController.h"
#include "game/simulation/IStageRecords.h"
#include "game/simulation/ITutorial.h"
#include "game/simulation/IdleManager.h"

#include <algorithm>
#include <cmath>

namespace
{
using T = IdleBase::IdleTypeIds;

FloorIdle* floorIdleOf(engine::GameObject* floor)
{
    return floor ? floor->getComponent<FloorIdle>() : nullptr;
}

engine::Text* textOf(engine::GameObject* parent)
{
    engine::GameObject* text = parent ? parent->findChild(FloorController::kText) : nullptr;
    return text ? text->getComponent<engine::Text>() : nullptr;
}
} // namespace

// Lifecycle.

void FloorController::awake()
{
    floorgridTransform = &gameObject();
    _houseController = HouseController::findMyHouseController(gameObject());
    // The handler only sets a flag; the price itself is worked out in a later update(). It
    // captures this, so onDestroy() has to unsubscribe it.
    _newFloorSubscription = engine::Bus::instance().subscribe<int>(kNewFloorUnlockedEvent,
                                                                   [this](const int&) { _superCashCalcNeeded = true; });
    _superCashCalcNeeded = true;
}

void FloorController::start()
{
    showManagers();
    // Children without a record are left as they were built. The lock symbols set here are what
    // SetUnlockPanelStatus searches, so this loop has to come before it.
    for (int i = 0; i < laidOutCount(); ++i)
    {
        engine::GameObject& floor = *gameObject().child(static_cast<size_t>(i));
        if (recordOfChild(i)->unlocked)
            UnlockFloor(floor);
        else
            LockFloor(floor);
    }
    SetUnlockPanelStatus();
    SetFloorActiveStateAndElevatorPlateNames(nullptr);
    showManagers();
    engine::GameObject* overview = engine::GameObject::find(kIdleOverviewButton);
    _idleOverviewButton = overview ? overview->getComponent<engine::Button>() : nullptr;
    if (engine::Button* button = _idleOverviewButton.get())
        _idleOverviewListener = button->onClick.addListener([this] { OnIdleOverviewButtonClicked(); });
}

void FloorController::update()
{
    refreshPrices();
}

void FloorController::onDestroy()
{
    // All these callbacks capture this, and the bus and the overview button can outlive the
    // controller.
    removePanelHandlers();
    engine::Bus::instance().unsubscribe(_newFloorSubscription);
    if (engine::Button* button = _idleOverviewButton.get())
        button->onClick.removeListener(_idleOverviewListener);
}

void FloorController::OnIdleOverviewButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    if (SceneChangeManager* scenes = SceneChangeManager::find())
        scenes->startRoutine(scenes->LoadSceneAndStartDialog<void, FloorController*>(kIdleOverviewScene, this));
}

// Records.

FloorIdleProps* FloorController::recordOfChild(int index)
{
    // Records are numbered downwards from -1: child 0 has record -1 and child 4 has record -5.
    return Service<IStageRecords>::get().floorIdle(-1 - index);
}

// Counts up to the first missing record, so a gap in the numbering would end the count there.
int FloorController::recordCount()
{
    int n = 0;
    while (recordOfChild(n))
        ++n;
    return n;
}

// Below this limit a child and its record both exist, which is why the loops dereference both
// without a check.
int FloorController::laidOutCount() const
{
    return std::min(recordCount(), static_cast<int>(gameObject().childCount()));
}

void FloorController::setHudButtonsInteractable(bool interactable)
{
    Service<IExternGUIButtonController>::get().handleButtons(interactable);
}

// Floor looks.

void FloorController::setChildActive(engine::GameObject& floor, const char* child, bool active)
{
    if (engine::GameObject* c = floor.findChild(child))
        c->setActive(active);
}

// Gives a floor its open look without touching its record; start() and a fresh purchase both use
// it. The HUD buttons are turned off here and on again in
// handleUnlockedFloorAfterAnimationFinished.
void FloorController::UnlockFloor(engine::GameObject& floor)
{
    setHudButtonsInteractable(false);
    for (const char* shown : {kMoneyBucket, kWorker, kLevelButton})
        setChildActive(floor, shown, true);
    setChildActive(floor, kLockedSymbol, false);
    if (auto* animator = floor.getComponent<engine::Animator>())
        animator->setTrigger(kAlreadyUnlockedTrigger);
}

void FloorController::LockFloor(engine::GameObject& floor)
{
    for (const char* hidden : {kMoneyBucket, kWorker, kLevelButton})
        setChildActive(floor, hidden, false);
    setChildActive(floor, kLockedSymbol, true);
}

// Manager slots are shown on every floor, locked ones included, and for the elevator and the base
// as well; a missing house or manager is skipped.
void FloorController::showManagers()
{
    for (const auto& floor : gameObject().children())
        setChildActive(*floor, kManager, true);
    HouseController* house = _houseController.get();
    if (!house)
        return;
    for (engine::GameObject* manager : {house->getElevatorManagerTransform(), house->getBaseManagerTransform()})
        if (manager)
            manager->setActive(true);
}

// The floor to unlock and its panel.

FloorController::FirstLocked FloorController::FirstLockedTransform()
{
    // Also refreshes _numUnlockedFloors, which bottomFloor() and other queries read. If children 0
    // and 1 are open and 2 and 3 are locked, it returns child 2 and sets the count to 2. With no
    // lock left, the count is the number of children and the result is empty.
    const auto& children = gameObject().children();
    for (size_t i = 0; i < children.size(); ++i)
    {
        // activeSelf: a floor hidden below the visible ones still counts by its lock symbol.
        engine::GameObject* lock = children[i]->findChild(kLockedSymbol);
        if (lock && lock->activeSelf())
        {
            _numUnlockedFloors = static_cast<int>(i);
            return {children[i].get(), static_cast<int>(i)};
        }
    }
    _numUnlockedFloors = static_cast<int>(children.size());
    return {};
}

// Has to run again after each purchase, once the bought floor's lock symbol is hidden; the search
// then lands on the next floor.
void FloorController::SetUnlockPanelStatus()
{
    FirstLocked first = FirstLockedTransform();
    floorToBeUnlocked = first.index;
    // A floor without a usable panel is never the remembered one: no purchase can reach it.
    _floorToUnlockTransform = nullptr;
    engine::GameObject* lock = first.floor ? first.floor->findChild(kLockedSymbol) : nullptr;
    if (!lock)
        return;
    // The old listeners go first, because a panel wired twice would answer one click with two
    // calls.
    removePanelHandlers();
    if (lock->childCount() != 1)
    {
        ZylLogger::Warning("Floor without unlock panel: " + first.floor->name());
        return;
    }
    engine::GameObject& panel = *lock->child(0);
    panel.setActive(true);
    wirePanel(panel);
    _floorToUnlockTransform = first.floor;
    if (FloorIdle* floorIdle = floorIdleOf(first.floor))
    {
        // A floor that needs a blockade gets it requested as soon as it comes up for sale;
        // purchasable() checks later whether that blockade is finished.
        if (BlockadeRules::FloorNeedsBlockade(floorIdle->thisIdle))
            floorIdle->requestBlockade();
        thisIdleOfFloorToBeUnlocked = floorIdle->thisIdle;
    }
    cashButtonText = textOf(panel.findChild(kCashButton));
    engine::GameObject* premium = panel.findChild(kSuperCashButton);
    if (Service<IGameSceneManager>::get().isEventScene())
    {
        // Event scenes offer floors for cash only. The null text also makes refreshPrices stop
        // before the boss money price.
        if (premium)
            premium->setActive(false);
        superCashButtonText = nullptr;
    }
    else
        superCashButtonText = textOf(premium);
    // Both shown prices belong to the previous floor. Clearing them makes the next update() write
    // new texts at once, even if the new price equals the old.
    _superCashCalcNeeded = true;
    _shownUnlockCash.reset();
}

// A button missing from the panel leaves a null reference and no listener; the other one still
// works.
void FloorController::wirePanel(engine::GameObject& panel)
{
    _buttonTransform4Handler = &panel;
    engine::GameObject* cash = panel.findChild(kCashButton);
    engine::GameObject* premium = panel.findChild(kSuperCashButton);
    cashButton = cash ? cash->getComponent<engine::Button>() : nullptr;
    superCashButton = premium ? premium->getComponent<engine::Button>() : nullptr;
    if (cashButton)
        _cashListener = cashButton->onClick.addListener([this] { OnUnlockWithCashClicked(); });
    if (superCashButton)
        _superCashListener = superCashButton->onClick.addListener([this] { OnUnlockWithSuperCashClicked(); });
}

void FloorController::removePanelHandlers()
{
    if (engine::Button* b = cashButton.get())
        b->onClick.removeListener(_cashListener);
    if (engine::Button* b = superCashButton.get())
        b->onClick.removeListener(_superCashListener);
    cashButton = nullptr;
    superCashButton = nullptr;
    _buttonTransform4Handler = nullptr;
}

// Shows the open floors and the first closed one, and hides the rest. With two floors unlocked out
// of five, children 0 to 2 are active and 3 and 4 are hidden; only the open ones show their number
// plate. The floor passed in counts as open whatever its record says.
void FloorController::SetFloorActiveStateAndElevatorPlateNames(engine::GameObject* floorTransform2BeUnlocked)
{
    bool closedSeen = false;
    for (int i = 0; i < laidOutCount(); ++i)
    {
        engine::GameObject& floor = *gameObject().child(static_cast<size_t>(i));
        bool open = recordOfChild(i)->unlocked || &floor == floorTransform2BeUnlocked;
        if (engine::GameObject* plate = floor.findChild(kNumberPlate))
        {
            plate->setActive(open);
            if (engine::Text* text = textOf(plate))
                text->setText(std::to_string(i + 1));
        }
        floor.setActive(open || !closedSeen);
        closedSeen = closedSeen || !open;
    }
}

// Prices.

IdleNumber FloorController::getUnlockCash()
{
    // The 0 stands for "no floor for sale", not for a free floor; the click handlers call
    // purchasable() first, so this 0 is never charged.
    FloorIdle* floor = floorIdleOf(_floorToUnlockTransform.get());
    return floor ? floor->getIdleValue(T::UNLOCK_CASH, 0, true) : IdleNumber(0.0);
}

IdleNumber FloorController::getUnlockSuperCash()
{
    FloorIdle* floor = floorIdleOf(_floorToUnlockTransform.get());
    return floor ? floor->getIdleValue(T::UNLOCK_SUPER_CASH, 0, true) : IdleNumber(0.0);
}

void FloorController::refreshPrices()
{
    if (!_buttonTransform4Handler || !_floorToUnlockTransform)
        return;
    if (engine::Text* text = cashButtonText.get())
    {
        IdleNumber price = getUnlockCash();
        if (!_shownUnlockCash || !_shownUnlockCash->Equals(price))
        {
            text->setText(price.ToString());
            _shownUnlockCash = price;
        }
    }
    engine::Text* premium = superCashButtonText.get();
    if (!premium)
        return;
    double now = engine::Time::time();
    // The boss money price is worked out only when flagged or when the last result is
    // kSuperCashRefreshSeconds old, unlike the cash price, which is asked for in each update.
    if (_superCashCalcNeeded || now - lastTime >= kSuperCashRefreshSeconds)
    {
        unlockSuperCash = getUnlockSuperCash();
        lastTime = now;
        _superCashCalcNeeded = false;
        // Rounds to a whole number under the current rounding mode, by default half to even: 12.5
        // shows as 12 and 13.5 as 14.
        premium->setText(std::to_string(static_cast<long long>(std::nearbyint(unlockSuperCash.getValue()))));
    }
}

// Queries.

engine::GameObject* FloorController::getFloorTransform(const std::string& name) const
{
    return gameObject().findChild(name);
}

// Finds the floors by name, "Floor -1" onwards, up to the count from the last search for a lock.
// Floors without a record or a bucket add nothing.
IdleNumber FloorController::getMoneyOfAllBuckets()
{
    double total = 0.0;
    for (int n = 1; n <= _numUnlockedFloors; ++n)
    {
        FloorIdle* floor = floorIdleOf(getFloorTransform(kFloorNamePrefix + std::to_string(n)));
        FloorIdleProps* record = floor ? floor->getFloorIdleProps() : nullptr;
        if (record && floor->gameObject().findChild(kMoneyBucket))
            total += record->basketMoney.getValue();
    }
    return IdleNumber(total);
}

// The count is one more than the index of the last open floor: with 3 floors open this is child 2.
// Null when no floor is open.
engine::RectTransform* FloorController::bottomFloor() const
{
    if (_numUnlockedFloors <= 0 || _numUnlockedFloors > static_cast<int>(gameObject().childCount()))
        return nullptr;
    return gameObject().child(static_cast<size_t>(_numUnlockedFloors - 1))->getComponent<engine::RectTransform>();
}

engine::RectTransform* FloorController::firstLockedRT() const
{
    if (floorToBeUnlocked < 0 || floorToBeUnlocked >= static_cast<int>(gameObject().childCount()))
        return nullptr;
    return gameObject().child(static_cast<size_t>(floorToBeUnlocked))->getComponent<engine::RectTransform>();
}

FloorIdle* FloorController::getLastUnlockedFloorIdle()
{
    if (_numUnlockedFloors <= 0 || _numUnlockedFloors > static_cast<int>(gameObject().childCount()))
        return nullptr;
    return floorIdleOf(gameObject().child(static_cast<size_t>(_numUnlockedFloors - 1)));
}

// Buying.

void FloorController::playClickSound()
{
    engine::GameObject* sound = engine::GameObject::find("Sound");
    if (engine::AudioSource* source = sound ? sound->getComponent<engine::AudioSource>() : nullptr)
        source->play();
}

namespace
{
/// The remembered floor can still be bought: it exists, its record is not unlocked yet (a second
/// click during the "Buy" animation must not pay again) and no blockade keeps it.
bool purchasable(engine::GameObject* floor)
{
    FloorIdle* floorIdle = floorIdleOf(floor);
    FloorIdleProps* record = floorIdle ? floorIdle->getFloorIdleProps() : nullptr;
    if (!record || record->unlocked)
        return false;
    // Without a scene manager the blockade cannot be checked and does not stop the sale.
    GameSceneManager* scene = GameSceneManager::find();
    return !BlockadeRules::FloorNeedsBlockade(floorIdle->thisIdle) || !scene ||
           scene->isBlockadeFinished(floorIdle->thisIdle);
}
} // namespace

void FloorController::OnUnlockWithCashClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    playClickSound();
    GameManager* gm = GameManager::find();
    // The floor is checked before the price is asked, and the price is asked only once, so that
    // the amount tested is the amount removed.
    if (!gm || !purchasable(_floorToUnlockTransform.get()))
        return;
    IdleNumber price = getUnlockCash();
    if (!gm->hasEnoughCashMoneyToRemove(price))
    {
        Service<ISceneChangeManager>::get().LoadSceneAdditive(kNotEnoughMoneyScene);
        return;
    }
    gm->removeCashMoney(price);
    moveMainTutorialOn();
    UnlockFloor();
}

void FloorController::OnUnlockWithSuperCashClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    playClickSound();
    if (!purchasable(_floorToUnlockTransform.get()))
        return;
    // Asked anew instead of reading unlockSuperCash, which may be up to kSuperCashRefreshSeconds
    // old.
    IdleNumber price = getUnlockSuperCash();
    if (!GameManager::hasEnoughBossMoneyToRemove(price))
    {
        Service<ISceneChangeManager>::get().LoadSceneAdditive(kNotEnoughBossMoneyScene);
        return;
    }
    GameManager::removeBossMoney(price, BossMoneyPurchase::FloorUnlock, true);
    moveMainTutorialOn();
    UnlockFloor();
}

// The second floor of the first business, bought during its tutorial (before its first prestige),
// ends the tutorial's unlock lesson at the click: the floor's "NFUL" later finds the lesson over.
// Without the tutorial in the scene there is no lesson to end.
void FloorController::moveMainTutorialOn()
{
    engine::GameObject* floor = _floorToUnlockTransform.get();
    GameSceneManager* scene = GameSceneManager::find();
    if (!Service<ITutorial>::isInstalled() || !floor || floor->name() != kMainTutorialFloor || !scene ||
        scene->GetSceneId() != kMainTutorialScene || scene->GetPrestigeCounter(kMainTutorialScene) != 0)
        return;
    TutorialSettings& steps = TutorialSettings::getInstance();
    // Progress beyond the unlock lesson is left alone, so the purchase cannot set the tutorial
    // back.
    if (steps.GetInt(kMainTutorialScene) > kMainTutorialLastUnlockStep)
        return;
    steps.SetInt(kMainTutorialScene, kMainTutorialUnlockedStep);
    Service<ITutorial>::get().progressTutorial();
}

// Called once the price is paid. The record is marked before Save, so that the save holds the
// purchase without waiting for the animation to end.
void FloorController::UnlockFloor()
{
    engine::GameObject* floor = _floorToUnlockTransform.get();
    FloorIdle* floorIdle = floorIdleOf(floor);
    FloorIdleProps* record = floorIdle ? floorIdle->getFloorIdleProps() : nullptr;
    if (!record)
        return;
    record->unlocked = true;
    Service<ISaveLoadManager>::get().Save(false, false);
    Service<IEventTrackingBase>::get().unlockedNewFloorEventRequest(Service<IGameSceneManager>::get().GetSceneId(),
                                                                    floorIdle->thisIdle);
    showInviteHint(*floor);
    if (auto* animator = floor->getComponent<engine::Animator>())
        animator->setTrigger(kBuyTrigger);
    // Sets the open look at once, while the next panel and the number plates wait for the end of
    // the animation.
    UnlockFloor(*floor);
}

void FloorController::showInviteHint(engine::GameObject& floor)
{
    engine::Scene* first = engine::SceneManager::instance().sceneAt(0);
    if (floor.name() != kInviteHintFloor || !first || first->name() != kInviteHintScene)
        return;
    engine::GameObject* social = engine::GameObject::find(kSocialButton);
    if (engine::GameObject* arrow = social ? social->findChild(kTutorialArrow) : nullptr)
        arrow->setActive(true);
}

// Animation ends.

void FloorController::handleUnlockedFloorAfterAnimationFinished(engine::GameObject& floor)
{
    setHudButtonsInteractable(true);
    setUnlockedFloorVariables(floor);
    FloorIdle* floorIdle = floorIdleOf(&floor);
    // thisIdle is negative, but a remainder of 0 does not depend on the sign: -10 % 5 is 0.
    if (floorIdle && floorIdle->thisIdle % kCashBoostFloorStep == 0)
        Service<ISceneChangeManager>::get().LoadSceneAdditive(kCashBoostScene);
    // The rating request, while the player has never answered it.
    if (floorIdle && floorIdle->thisIdle == kFeedbackFloor && Service<ISavedStatics>::get().ratedGameString().empty())
        Service<ISceneChangeManager>::get().LoadSceneAdditive(kFeedbackScene);
}

void FloorController::setUnlockedFloorVariables(engine::GameObject& floor)
{
    FloorIdle* floorIdle = floorIdleOf(&floor);
    if (!floorIdle)
        return;
    if (FloorIdleProps* record = floorIdle->getFloorIdleProps())
        record->SetTriggerUpgradeFlag();
    engine::Bus::instance().broadcast<int>(kNewFloorUnlockedEvent, floorIdle->thisIdle);
    // The lock symbol was hidden when the floor was bought, so this search finds the next floor
    // and refreshes the count of open ones.
    SetUnlockPanelStatus();
    SetFloorActiveStateAndElevatorPlateNames(&floor);
}
