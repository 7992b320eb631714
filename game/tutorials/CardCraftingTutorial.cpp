/*
 * Chooses at the start of the screen which hint to show, from the active quest, the stored step
 * and the poster elements. The start binds the buttons and looks up the poster controller before
 * it decides; after that, update only watches for the first owned element during step 1.
 */
#include "game/tutorials/CardCraftingTutorial.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/PlayerPrefs.h"
#include "game/collection/PosterController.h"
#include "game/foundation/IQuestManager.h"
#include "game/foundation/Service.h"

void CardCraftingTutorial::start()
{
    bindNextButtons({&TutorialPanel, &tut2});
    if (engine::GameObject* howTo = howToPanel.get())
        _buttons.bind(engine::componentAt<engine::Button>(howTo, "CloseButton"),
                      [this] { TutorialHints::setActive({&howToPanel}, false); });
    initializeScriptComponents();
    initializeTutorial();
}

void CardCraftingTutorial::initializeScriptComponents()
{
    _posterController = PosterController::find();
}

void CardCraftingTutorial::initializeTutorial()
{
    const std::optional<IQuestManager::StoryQuestStep> quest = Service<IQuestManager>::get().activeStoryQuestNewYork();
    if (!quest)
        return;
    // Read before the branches, because both helper checks test this member and not the stored
    // setting.
    currentTutorialStep = storedStep();
    if (playerNotReadyToStartTheTutorial())
        TutorialHints::setActive({&howToPanel}, true);
    else if (quest->questId > 0 && currentTutorialStep <= 2)
        progressTutorialMain(false);
    else if (tutorialHasNotBeenFinished())
    {
        storeStep(2);
        progressTutorialMain(false);
    }
}

void CardCraftingTutorial::update()
{
    const PosterController* posters = _posterController.get();
    // The step is compared first, so the elements are queried only while step 1 lasts.
    if (currentTutorialStep == 1 && posters && !posters->getAllOwnedPosterElements().empty())
        progressTutorialMain(true);
}

bool CardCraftingTutorial::playerNotReadyToStartTheTutorial() const
{
    // A missing setting reads as 0 and counts as not opened; from step 1 on the result is false
    // whatever the setting holds.
    return engine::PlayerPrefs::GetInt(kFirstCardsetToOpenKey, 0) != 1 && currentTutorialStep == 0;
}

bool CardCraftingTutorial::tutorialHasNotBeenFinished() const
{
    return currentTutorialStep == kFinishedStep && PosterController::getActivePosterElements().empty();
}
