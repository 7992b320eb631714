/*
 * Supplies the base panel controller with its exit button and, on start, stores the preference
 * whose mere presence makes Tutorial::pollEveryFrame keep the explain arrow hidden, whatever its
 * value.
 */
#include "game/tutorials/TutorialExplanationClosingScript.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/PlayerPrefs.h"
#include "game/tutorials/Tutorial.h"

engine::Button* TutorialExplanationClosingScript::getExitButton()
{
    return engine::componentNamed<engine::Button>(gameObject(), kExitButtonName);
}

void TutorialExplanationClosingScript::awake()
{
    PanelControllerBase::awake();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
}

void TutorialExplanationClosingScript::start()
{
    engine::PlayerPrefs::SetInt(Tutorial::kCashEarnedPref, 1);
}
