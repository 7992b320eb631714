/*
 * Finds the exit button by name and, after the base class's set-up, binds its click if there is
 * one.
 */
#include "game/interface/HighScoreClosingScript.h"

#include "engine/core/ChildLookup.h"

engine::Button* HighScoreClosingScript::getExitButton()
{
    return engine::componentNamed<engine::Button>(gameObject(), kExitButtonName);
}

void HighScoreClosingScript::awake()
{
    PanelControllerBase::awake();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
}
