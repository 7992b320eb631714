/*
 * Runs the tutorial from a step table: taps, floor unlocks and advancing delays lead to
 * progressTutorialMain, which clears the previous step's objects, shows those of one row and may
 * move the stored step on. Two positions are kept: the stored step survives a restart, while
 * _shownStep is the one on screen and decides which tap counts. start has to run before resume and
 * before taps can arrive, because it fills _objects, ThisIdleManager and _floorGrid and adds the
 * tap listeners.
 */
#include "game/tutorials/Tutorial.h"

#include "engine/core/FileCommit.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/foundation/BoostInfo.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/simulation/FloorController.h"
#include "game/simulation/FloorIdleProps.h"
#include "game/simulation/IdleManager.h"
#include "game/tutorials/TutorialCanvas.h"
#include "game/tutorials/TutorialStepTable.h"

#include <algorithm>

namespace
{
constexpr int kWaitAtUnlock = 22;
constexpr int kLastStepBeforeMap = 38;
constexpr int kLastStepOfFloorJump = 34;
constexpr int kFloorsForFloorJump = 5;

/// The scene controls the tutorial switches or taps, by field, and the objects it reads.
constexpr TutorialObjects::Field kControls[] = {
    {"WorkerElevator", "Lift"},
    {"WorkerBase", "SkyScraperEntranceMoneyReceiver"},
    {"Auto", "GetAwayCar"},
    {"ManagerSchattenElevator", "ElevatorManager"},
    {"ManagerSchattenBase", "BaseManager"},
    {"ManagerSchattenFloor", "Floor -1/Manager"},
    {"UpgradeButtonElevator", "Elevator/LevelButton"},
    {"UpgradeButtonBase", "SkyScraper/Entrance/LevelButton"},
    {"UpgradeButtonFloor", "Floor -1/LevelButton"},
    {"UnlockFloor", "Floor -2/FloorLockedSymbol/UnlockPanel"},
    {"SecondFloor", "Floor -2"},
    {"FirstFloor", "Floor -1"},
    {"TenthFloor", "Floor -10"},
    {"FloorWorker", "Floor -1/FloorWorker"},
    {"Shop", "Game_UI/Bottom/ShopSymbol"},
    {"MenueLeiste", "Game_UI/Bottom"},
    {"MenueItemObjekt", "Game_UI/Bottom/MenueItemObjekt"},
    {"Boost", "Game_UI/Bottom/BoostButton"},
    {"ImageBoost", "Game_UI/Bottom/BoostButton/Button/ImageBoost"},
    {"BoostBackground", "Game_UI/Bottom/BoostButton/BoostBackground"},
    {"BoostButton", "Game_UI/Bottom/BaseBoostSymbol"},
    {"Overview", "Game_UI/Bottom/IdleOverviewButton"},
    {"Map", "Game_UI/Bottom/MapSymbol"},
    {"FastForwardButton", "Game_UI/Bottom/FastForwardBoostButton"},
    {"DailyRewardButton", "Game_UI/DailyRewardButton"},
    {"DailyRewardImage", "Game_UI/DailyRewardButton/DailyRewardImage"},
    {"BossMoney", "Game_UI/Top/SUPERCASH BACKGROUND"},
    {"CardSceneButton", "Game_UI/CardSceneButton"},
    {"ChestButton", "Game_UI/ChestInventory"},
    {"RouletteButton", "Game_UI/Roulette"},
    {"questIcon", "Game_UI/QuestButton"},
    {"posterCardsIcon", "Game_UI/CardCraftButton"},
    {"TutArrow14"},
    {"Tut16"},
    {"explainArrow"},
    {"questArrow"},
};

TutorialSettings& settings()
{
    return TutorialSettings::getInstance();
}
} // namespace

void Tutorial::awake()
{
    // The handler captures this, so the subscription must not outlive the component; onDestroy
    // ends it.
    _floorSubscription = engine::Bus::instance().subscribe<int>(
        FloorController::kNewFloorUnlockedEvent, [this](const int& thisIdle) { OnNewFloorUnlocked(thisIdle); });
    Service<ITutorial>::install(*this);
}

void Tutorial::onDestroy()
{
    engine::Bus::instance().unsubscribe(_floorSubscription);
    Service<ITutorial>::uninstall(*this);
    for (auto& [button, listener] : _tapListeners)
        if (button)
            button->onClick.removeListener(listener);
}

void Tutorial::start()
{
    engine::Scene& scene = *gameObject().scene();
    // The hint names of the step table join the fixed controls, so a new hint in the table is
    // bound without an entry in kControls.
    std::vector<TutorialObjects::Field> fields(std::begin(kControls), std::end(kControls));
    for (const char* hint : TutorialStepTable::allHints())
        fields.push_back({hint});
    _objects.bind(scene, fields, "Tutorial");
    ThisIdleManager = IdleManager::find();
    engine::GameObject* grid = TutorialObjects::find(scene, FloorController::kGridObject);
    _floorGrid = grid ? grid->getComponent<FloorController>() : nullptr;
    bindTaps();
}

void Tutorial::resume()
{
    // The operating mode is read from the car, which the first lessons hide: it is known before.
    if (GameSceneManager* sceneState = GameSceneManager::find())
        sceneState->getOpMode();
    // The records, loaded as the scene woke: the grid lays its floors out only when it starts.
    const int unlocked = ThisIdleManager ? ThisIdleManager->calcNumUnlockerdFloors() : 0;
    // Example: five floors with step 30 stored gives 41, while step 35 stays. The write comes
    // before the step is read below, so the jump already counts in this resume.
    if (unlocked >= kFloorsForFloorJump && currentTutorialLevel() <= kLastStepOfFloorJump)
        settings().SetInt(ActiveScene, static_cast<int>(TutorialState::TutorialFinished));
    if (!settings().HasKey(kActiveTutorialKey))
        settings().SetInt(kActiveTutorialKey, 0);
    const int step = currentTutorialLevel();
    // Holds for the steps that show no row here (22, 38 and 41); otherwise progressTutorialMain
    // sets it again when it finds a row.
    _shownStep = step;
    if (step == 0)
    {
        // Any isIntroActive other than 1 leaves out steps 1 to 4. The step is stored first because
        // progressTutorialMain(true) shows what is stored.
        settings().SetInt(ActiveScene, isIntroActive == 1 ? 1 : 5);
        progressTutorialMain(true);
    }
    else if (step == kWaitAtUnlock)
        initializeNewFloors();
    else if (step != kLastStepBeforeMap && step != static_cast<int>(TutorialState::TutorialFinished))
        progressTutorialMain(false);
}

// With withUpdate the stored step is shown and the store may move on; without it the step before
// the stored one is shown again and nothing is stored. Example: with 7 stored and a row that adds
// 1, step 7 shows and 8 is stored; after a restart 8 is read, 7 shows again and 8 stays.
void Tutorial::progressTutorialMain(bool withUpdate)
{
    hideAllTutorials();
    hideAllObjects();
    const int stored = currentTutorialLevel();
    const int step = withUpdate ? stored : stored - 1;
    // A step without a row leaves the screen cleared and _shownStep as it was.
    const TutorialStepRow* row = TutorialStepTable::row(step);
    if (!row)
        return;
    _shownStep = step;
    if (row->record)
        sendTutorialStepFinishedEvent(*row->record);
    if (row->delay)
        startDelay(*row->delay);
    _objects.setActive(row->hints, true);
    _objects.setActive(row->controls, true);
    if (step == 17)
        handleHireManagerTutorialArrows();
    if (step == kWaitAtUnlock)
    {
        handleUnlock2ndFloorTutorialObjects();
        initializeNewFloors();
    }
    // A row that adds 0 keeps its step stored until something else raises it, as
    // OnNewFloorUnlocked does at a wait.
    if (!withUpdate || row->stored == 0)
        return;
    if (step == kFreeBoostStep)
        giveFreeBoost();
    else
        settings().SetInt(ActiveScene, step + row->stored);
}

// The free boost and the step after it become true together, and only when the step is reached:
// showing step 25 again at a restart gives nothing.
void Tutorial::giveFreeBoost()
{
    // Held to the end of the function, so the boost, the new step and the save all fall within its
    // scope.
    engine::FileCommit action;
    Service<IBoostManager>::get().addBoostToList(
        BoostInfo(kFreeBoostName, 1, 2, static_cast<float>(kFreeBoostSeconds)));
    settings().SetInt(ActiveScene, kFreeBoostStep + 1);
    Service<ISaveLoadManager>::get().Save(true, false);
}

int Tutorial::currentTutorialLevel() const
{
    // A missing entry reads as 0, which resume takes as not started.
    return settings().GetInt(ActiveScene, 0);
}

// Changes the store only; progressTutorialMain(true) has to follow for the new step to show.
void Tutorial::UpdateTutorialStatus()
{
    settings().SetInt(ActiveScene, currentTutorialLevel() + 1);
}

void Tutorial::OnNewFloorUnlocked(int thisIdle)
{
    const int step = currentTutorialLevel();
    // Floor indices go down from -1, so a deeper floor passes too: at step 22 both -2 and -3 move
    // on, at step 35 floor -2 does not.
    if ((step == kWaitAtUnlock && thisIdle <= -2) || (step == 35 && thisIdle <= -3))
    {
        UpdateTutorialStatus();
        progressTutorialMain(true);
    }
}

void Tutorial::setCashEarned()
{
    engine::PlayerPrefs::SetInt(kCashEarnedPref, 1);
}

void Tutorial::sendTutorialStepFinishedEvent(TutorialStep tutorialStep)
{
    Service<IEventTrackingBase>::get().startTutorialEventRequest(tutorialStep, "A1");
}

void Tutorial::hideAllTutorials()
{
    _objects.setActive(TutorialStepTable::allHints(), false);
}

void Tutorial::hideAllObjects()
{
    _objects.setActive(TutorialStepTable::allControls(), false);
    // Comes after the general hide, so an unlocked second floor stays visible between steps.
    _objects.setActive("SecondFloor", isSecondFloorUnlocked());
}

bool Tutorial::isSecondFloorUnlocked() const
{
    const IdleManager* idle = ThisIdleManager.get();
    // Index 1 is the second floor; without a manager or with fewer than two records it counts as
    // locked.
    return idle && idle->HellIdles.size() > 1 && idle->HellIdles[1].unlocked;
}

void Tutorial::initializeNewFloors()
{
    if (FloorController* grid = _floorGrid.get())
        grid->SetUnlockPanelStatus();
}

// Taps.

void Tutorial::bindTaps()
{
    for (const char* field : TutorialStepTable::tapControls())
    {
        engine::GameObject* control = _objects.get(field);
        engine::Button* button = control ? control->getComponentInChildren<engine::Button>(true) : nullptr;
        if (!button)
            continue;
        // The listener keeps the field pointer, so the names from tapControls must outlive it. The
        // returned id is stored because onDestroy needs it to remove the listener.
        _tapListeners.emplace_back(button, button->onClick.addListener([this, field] { onControlTapped(field); }));
    }
}

// A control moves the tutorial on only while the step that points at it shows: a tap on it at any
// other step neither skips a lesson nor sends its record.
void Tutorial::onControlTapped(const char* field)
{
    const TutorialStepRow* row = TutorialStepTable::row(_shownStep);
    // Compares the text and not the pointers, since equal names may be separate literals.
    if (row && row->advancedBy && std::string_view(row->advancedBy) == field)
        progressTutorial();
}

// Delayed actions.

void Tutorial::startDelay(const TutorialDelay& delay)
{
    // The row's animationTime counts from 1; 0 or a number past the array falls back to the row's
    // own seconds. Example: 8 reads index 7, which is 10 seconds by default, and 12 uses
    // delay.seconds.
    const bool known = delay.animationTime > 0 && delay.animationTime <= static_cast<int>(animationTime.size());
    const double seconds = known ? animationTime[delay.animationTime - 1] : delay.seconds;
    startRoutine(delayed(seconds, delay.advances, delay.shows));
}

// shows is taken by value because the routine resumes after the caller's row reference may be
// gone; the copy lives in the routine.
engine::Routine Tutorial::delayed(double wait, bool advances, std::vector<const char*> shows)
{
    co_await engine::seconds(wait);
    if (advances)
        progressTutorialMain(true);
    else
        _objects.setActive(shows, true);
}
