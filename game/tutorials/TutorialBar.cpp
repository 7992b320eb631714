/*
 * Adds two per-frame rules to the bar line's own checks: one keeps later controls hidden, the
 * other opens the prestige.
 */
#include "game/tutorials/TutorialBar.h"

#include "game/foundation/GameManager.h"
#include "game/foundation/TutorialSettings.h"
#include "game/tutorials/StepTables.h"
#include "game/tutorials/TutorialControls.h"

TutorialBar::TutorialBar() : BarLineTutorial(StepTables::bar(), "TutorialBar", {5, 6, 7, 5}) {}

void TutorialBar::update()
{
    // Repeated every frame, so a step that shows these two is overruled until the setting passes
    // 15.
    if (TutorialSettings::getInstance().GetInt(kRecordScene) <= kSecondFloorHiddenUpTo)
        _steps.objects().setActive({TutorialControls::kSecondFloor, TutorialControls::kManagerFloor}, false);
    if (currentStep() == kPrestigeStep)
        checkPrestige();
    checkLevelAndCar();
}

void TutorialBar::checkPrestige()
{
    GameManager* game = GameManager::find();
    const SceneInfo* first = game ? game->getSceneInfo("A1", false) : nullptr;
    // Exactly 2.33e22 is not enough; the cash must be above it. A missing "A1" record also ends
    // the check.
    if (!first || first->PrestigeCounter != 0 ||
        game->getCashMoney(game->getCurrentLocation()).getValue() <= kPrestigeCash)
        return;
    TutorialSettings::getInstance().SetInt(kPrestigeAvailableKey, 1);
    // Leaving step 20 also stops this check, as update calls it at that step only.
    UpdateTutorialStatus();
    progressTutorial();
}
