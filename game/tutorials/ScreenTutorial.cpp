/*
 * A redraw hides the texts, reads the stored step and shows what belongs to it, so the setting and
 * not the member decides what appears.
 */
#include "game/tutorials/ScreenTutorial.h"

#include "engine/core/ChildLookup.h"
#include "game/foundation/TutorialSettings.h"

void ScreenTutorial::progressTutorialMain(bool withUpdate)
{
    hideAllTutorials();
    currentTutorialStep = storedStep();
    // The new step is in the member before the switch reads it: with 1 stored, an advance writes 2
    // and shows tut2. From 3 it writes 4, which shows nothing.
    if (withUpdate)
        UpdateTutorialStatus();
    switch (currentTutorialStep)
    {
    case 0:
        TutorialHints::setActive({&TutorialPanel, &intro1}, true);
        break;
    case 1:
        TutorialHints::setActive({&tut1}, true);
        break;
    case 2:
        TutorialHints::setActive({&tut2}, true);
        break;
    case 3:
        TutorialHints::setActive({&tut3}, true);
        break;
    default: // the end, or a value that is no step
        break;
    }
}

void ScreenTutorial::UpdateTutorialStatus()
{
    currentTutorialStep = storedStep() + 1;
    storeStep(currentTutorialStep);
}

void ScreenTutorial::hideAllTutorials()
{
    TutorialHints::setActive({&TutorialPanel, &tut1, &tut2, &tut3}, false);
    // When the flag is false, intro1 keeps its own active state and disappears just because its
    // panel does.
    if (_introHidden)
        TutorialHints::setActive({&intro1}, false);
}

void ScreenTutorial::bindNextButtons(std::initializer_list<const TutorialHints::Object*> boxes)
{
    // A box that resolves to no object is skipped, so the others still get their listener.
    for (const TutorialHints::Object* box : boxes)
        if (engine::GameObject* found = box->get())
            _buttons.bind(engine::componentAt<engine::Button>(found, TutorialHints::kNextButton),
                          [this] { progressTutorial(); });
}

int ScreenTutorial::storedStep() const
{
    return TutorialSettings::getInstance().GetInt(posterCardTutorial);
}

void ScreenTutorial::storeStep(int value) const
{
    TutorialSettings::getInstance().SetInt(posterCardTutorial, value);
}
