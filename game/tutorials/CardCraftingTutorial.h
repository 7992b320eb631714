#pragma once
// The crafting tutorial of "CardCraftScene" (on "CraftCanvas/SafeAreaPanel/CraftingTutorial"): its
// step is the tutorial setting "CardCraftingTut", the step on screen. 0 shows the intro in
// `TutorialPanel`, whose next button gives 1 (`tut1`: craft an element); owning a crafted element
// gives 2 (`tut2`), whose next button gives 3, the end. A player who never opened a card set sees
// `howToPanel` instead (its "CloseButton" hides it), and a start at 3 with no active poster element
// goes back to 2. Nothing shows without an active New York story quest (asked of the quest manager
// on "Scripts" through IQuestManager), nor at its quest id 0 before the end.
#include "engine/core/Ref.h"
#include "game/tutorials/ScreenTutorial.h"

class PosterController;

class CardCraftingTutorial : public ScreenTutorial
{
public:
    static constexpr const char* kObjectName = "CraftingTutorial";
    static constexpr const char* kKey = "CardCraftingTut";
    static constexpr const char* kFirstCardsetToOpenKey = "FirstCardsetToOpen";
    static constexpr int kFinishedStep = 3;

    CardCraftingTutorial() : ScreenTutorial(kKey, true) {}

    TutorialHints::Object howToPanel;

protected:
    void start() override;
    void update() override;

private:
    void initializeScriptComponents();
    void initializeTutorial();
    bool playerNotReadyToStartTheTutorial() const;
    bool tutorialHasNotBeenFinished() const;

    engine::Ref<PosterController> _posterController;
};
