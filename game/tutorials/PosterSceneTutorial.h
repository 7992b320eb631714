#pragma once
// The poster tutorial of "PosterScene" (on "PosterCanvas/SafeAreaPanel/PosterTutorial"): it begins
// once the crafting tutorial has ended ("CardCraftingTut" 3) and keeps its step, the step on screen,
// as the tutorial setting "PosterSceneTut". 0 shows the intro in `TutorialPanel` (`intro1` inside
// it), whose next button gives 1 (`tut1`: open a slot's list); opening the element list gives 2
// (`tut2`: activate one); an active element gives 3 (`tut3`: open the information), while closing
// the list unused goes back to 1; opening the information panel gives 4, the end. The per-frame
// checks run in that order, so one frame may pass several steps; they run whether or not the
// tutorial was shown at start.
#include "game/tutorials/ScreenTutorial.h"

class PosterSceneTutorial : public ScreenTutorial
{
public:
    static constexpr const char* kObjectName = "PosterTutorial";
    static constexpr const char* kKey = "PosterSceneTut";
    static constexpr const char* kCraftingTutorialKey = "CardCraftingTut";
    static constexpr int kFinishedStep = 4;

    PosterSceneTutorial() : ScreenTutorial(kKey, false) {}

    TutorialHints::Object availableObjectsPanel;
    TutorialHints::Object informationPanel;

protected:
    void start() override;
    void update() override;

private:
    void handleTutorialInitialization();
    bool tutorialShouldBeInitialized() const;
    void handleSecondTutorialStep();
    void handleThirdTutorialStep();
    void handleFourthTutorialStep();
    static bool shown(const TutorialHints::Object& object);
};
