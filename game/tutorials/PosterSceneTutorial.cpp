/*
 * Moves the poster tutorial on by watching the screen: step 0 waits for the next button, while
 * update polls the panels and the poster elements for steps 1 to 3. Each handler acts on its own
 * step alone, so all three can be called every frame.
 */
#include "game/tutorials/PosterSceneTutorial.h"

#include "game/collection/PosterController.h"
#include "game/foundation/TutorialSettings.h"

void PosterSceneTutorial::start()
{
    bindNextButtons({&TutorialPanel});
    handleTutorialInitialization();
}

void PosterSceneTutorial::handleTutorialInitialization()
{
    currentTutorialStep = storedStep();
    if (tutorialShouldBeInitialized())
        progressTutorialMain(false);
}

bool PosterSceneTutorial::tutorialShouldBeInitialized() const
{
    return TutorialSettings::getInstance().GetInt(kCraftingTutorialKey) == 3 && currentTutorialStep < kFinishedStep;
}

void PosterSceneTutorial::update()
{
    handleSecondTutorialStep();
    handleThirdTutorialStep();
    handleFourthTutorialStep();
}

bool PosterSceneTutorial::shown(const TutorialHints::Object& object)
{
    const engine::GameObject* found = object.get();
    return found && found->activeInHierarchy();
}

void PosterSceneTutorial::handleSecondTutorialStep()
{
    if (currentTutorialStep == 1 && shown(availableObjectsPanel))
        progressTutorialMain(true);
}

void PosterSceneTutorial::handleThirdTutorialStep()
{
    if (currentTutorialStep != 2)
        return;
    // Tested before the closed list, so activating an element and closing the list within one
    // frame leads on, not back.
    if (!PosterController::getActivePosterElements().empty())
        progressTutorialMain(true);
    else if (!shown(availableObjectsPanel))
    {
        // Passing false shows the stored step without advancing, so step 1 must be stored first.
        storeStep(1);
        progressTutorialMain(false);
    }
}

void PosterSceneTutorial::handleFourthTutorialStep()
{
    if (currentTutorialStep == 3 && shown(informationPanel))
        progressTutorialMain(true);
}
