#pragma once
// What the crafting and the poster tutorial share: the step on screen, kept as one tutorial
// setting, and its texts. Step 0 shows `TutorialPanel` with `intro1`, steps 1 to 3 show `tut1` to
// `tut3`; any other step shows nothing. An advance first stores the step + 1, then shows it.
#include "engine/core/Component.h"
#include "game/tutorials/TutorialHints.h"
#include "game/widgets/ButtonBindings.h"

class ScreenTutorial : public engine::Component
{
public:
    /// Bound to the next buttons of the texts.
    void progressTutorial() { progressTutorialMain(true); }
    /// Hides the hide set, reads the stored step (and with `withUpdate` stores the next one), shows it.
    void progressTutorialMain(bool withUpdate);
    void UpdateTutorialStatus();
    void hideAllTutorials();
    int step() const { return currentTutorialStep; }

    TutorialHints::Object TutorialPanel;
    TutorialHints::Object intro1;
    TutorialHints::Object tut1;
    TutorialHints::Object tut2;
    TutorialHints::Object tut3;

protected:
    /// `introHidden`: whether the hide set holds `intro1` (else it goes only with its panel).
    ScreenTutorial(const char* key, bool introHidden) : posterCardTutorial(key), _introHidden(introHidden) {}
    /// Binds the "NextButton" of each box to progressTutorial.
    void bindNextButtons(std::initializer_list<const TutorialHints::Object*> boxes);
    int storedStep() const;
    void storeStep(int value) const;

    const char* const posterCardTutorial;
    int currentTutorialStep = 0;
    ButtonBindings _buttons;

private:
    const bool _introHidden;
};
