// The goal checks of the main tutorial: every frame the first-floor lessons' objects, every 0.3 s
// the goals of steps 15, 18 and 22 and the quest arrow.
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IQuestManager.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/Service.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/FloorIdleProps.h"
#include "game/simulation/IdleManager.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialCanvas.h"

#include <utility>

namespace
{
constexpr int kLastStepWithoutFloorManager = 15;
constexpr int kUpgradeStep = 15;
constexpr int kLastStepWithoutSecondFloor = 21;
constexpr int kManagersStep = 18;
constexpr int kUnlockStep = 22;
constexpr int kMapStep = 37;
/// The first floor's level (0-based) that ends the upgrade lesson when passed: the fifth level.
constexpr int kUpgradedFloorLevel = 3;
constexpr double kManagerPrice = 100.0;
constexpr double kSecondFloorPrice = 1000.0;

double currentCash()
{
    GameManager* game = GameManager::find();
    return game ? game->getCashMoney().getValue() : 0.0;
}

// Switches just the bouncing child, leaving the arrow's own state alone; a missing arrow or child
// is skipped.
void showBouncing(engine::GameObject* arrow, bool shown)
{
    if (engine::GameObject* bounce = arrow ? arrow->findChild(TutorialCanvas::kBouncingArrow) : nullptr)
        bounce->setActive(shown);
}
} // namespace

// A scene stopped behind the restart dialog never loads: the tutorial then shows nothing.
void Tutorial::update()
{
    if (!SaveLoadManager::SceneLoaded())
        return;
    // exchange returns the old flag while setting it, so resume runs at the first update after
    // loading and not again while the flag stays set.
    if (!std::exchange(_resumed, true))
        resume();
    pollEveryFrame();
    if (tickTimer.tick())
    {
        pollOnTick(currentTutorialLevel());
        showQuestArrow();
    }
}

void Tutorial::pollEveryFrame()
{
    const int step = currentTutorialLevel();
    // Repeated every frame, so the object goes back to hidden even if other code switches it on
    // during these steps.
    if (step <= kLastStepWithoutFloorManager)
        _objects.setActive("ManagerSchattenFloor", false);
    const bool explaining = step == kUpgradeStep && !engine::PlayerPrefs::HasKey(kCashEarnedPref);
    // Time counts only in step 15, with the first floor at level 1 or above and the preference not
    // yet stored. Other frames add nothing but keep the sum, and the call below hides the arrow in
    // them.
    if (explaining && firstFloorLevel() >= 1)
        timer += static_cast<float>(engine::Time::deltaTime());
    _objects.setActive("explainArrow", explaining && timer > kExplainArrowSeconds);
    if (step <= kLastStepWithoutSecondFloor)
        _objects.setActive("SecondFloor", false);
}

// Follows one branch per tick, chosen by the step passed in; a step reached by progressing here is
// polled at the next tick.
void Tutorial::pollOnTick(int step)
{
    if (step == kUnlockStep)
        handleUnlock2ndFloorTutorialObjects();
    else if (step == kManagersStep)
        pollManagers();
    else if (step == kUpgradeStep)
    {
        handleUpgradeFirstFloorTutorialArrow();
        // Levels count from 0, so a stored 3 is the fourth level and does not pass, while 4 does.
        // A missing floor reads as 0 and keeps the lesson waiting.
        if (firstFloorLevel() > kUpgradedFloorLevel)
        {
            UpdateTutorialStatus();
            progressTutorialMain(true);
        }
    }
    else if (step >= kMapStep)
        _objects.setActive("Map", true);
}

void Tutorial::pollManagers()
{
    // Must come before the hiding below: it switches all three arrows on at each tick, and those
    // of posts already filled are then switched off again.
    handleHireManagerTutorialArrows();
    IdleManager* idle = ThisIdleManager.get();
    // Floors have negative numbers: -1 is the first, -10 the tenth.
    FloorIdleProps* floor = idle ? idle->floorIdleProps(-1) : nullptr;
    if (!idle || !floor)
        return;
    // An index of -1 means that the post has no manager; the step ends only when floor, base and
    // elevator all have one.
    const bool floorManaged = floor->managerIndex != -1;
    const bool baseManaged = idle->baseIdle.managerIndex != -1;
    const bool elevatorManaged = idle->elevatorIdle.managerIndex != -1;
    if (floorManaged && baseManaged && elevatorManaged)
    {
        UpdateTutorialStatus();
        progressTutorialMain(true);
    }
    // Also runs in the tick that completes the step, so the arrows switched on above do not
    // outlast it through this method.
    if (floorManaged)
        _objects.setActive("TutArrow5_3", false);
    if (baseManaged)
        _objects.setActive("TutArrow5_2", false);
    if (elevatorManaged)
        _objects.setActive("TutArrow5_1", false);
}

// The quest arrow follows the New-York story quest once the tenth floor is open; before, it is left alone.
void Tutorial::showQuestArrow()
{
    IdleManager* idle = ThisIdleManager.get();
    const FloorIdleProps* tenth = idle ? idle->floorIdleProps(-10) : nullptr;
    if (!tenth || !tenth->unlocked)
        return;
    const auto quest = Service<IQuestManager>::get().activeStoryQuestNewYork();
    // Without an active quest, or with one of another type, the arrow is hidden.
    _objects.setActive("questArrow", quest && quest->taskType == IQuestManager::UNLOCK_FLOOR);
}

void Tutorial::handleUpgradeFirstFloorTutorialArrow()
{
    showBouncing(_objects.get("TutArrow4"), hasEnoughMoneyToUpgradeFloor());
}

bool Tutorial::hasEnoughMoneyToUpgradeFloor() const
{
    engine::GameObject* first = _objects.get("FirstFloor");
    FloorIdle* floor = first ? first->getComponent<FloorIdle>() : nullptr;
    // Cash equal to the cost is enough. A missing floor counts as not affordable, so the arrow
    // stays still.
    return floor && currentCash() >= floor->getLevelUpCost().getValue();
}

void Tutorial::handleHireManagerTutorialArrows()
{
    // Arrows and texts show whatever the cash; only the bouncing depends on the price of 100.
    _objects.setActive({"TutArrow5_1", "TutArrow5_2", "TutArrow5_3", "TutText5", "TutText6", "TutText7"}, true);
    const bool affordable = hasEnoughMoneyToHireManager();
    for (const char* arrow : {"TutArrow5_1", "TutArrow5_2", "TutArrow5_3"})
        showBouncing(_objects.get(arrow), affordable);
}

bool Tutorial::hasEnoughMoneyToHireManager() const
{
    return currentCash() >= kManagerPrice;
}

// Unlike the manager hints, the arrow and text themselves follow the cash in both directions: if
// it no longer covers 1000, the next tick hides them.
void Tutorial::handleUnlock2ndFloorTutorialObjects()
{
    GameManager* game = GameManager::find();
    const bool affordable = game && game->hasEnoughCashMoneyToRemove(IdleNumber(kSecondFloorPrice));
    _objects.setActive({"TutArrow8", "TutText10"}, affordable);
}

// Answers 0 when the manager or floor is missing, the same as for level 0; both callers treat that
// as not far enough yet.
int Tutorial::firstFloorLevel() const
{
    IdleManager* idle = ThisIdleManager.get();
    const FloorIdleProps* floor = idle ? idle->floorIdleProps(-1) : nullptr;
    return floor ? floor->idleLevel : 0;
}
