/*
 * A prestige tap first runs the base handler, then clears the flag that keeps the arrow lit, and a
 * timed routine raises another flag.
 */
#include "game/tutorials/PrestigeTutorialPrestigeScene.h"

#include "game/foundation/TutorialSettings.h"

void PrestigeTutorialPrestigeScene::PrestigeClicked()
{
    PrestigeTutorialSO::PrestigeClicked();
    TutorialSettings::getInstance().SetInt(kPrestigeAvailableKey, 0);
    startRoutine(TutPanelDelay());
}

engine::Routine PrestigeTutorialPrestigeScene::TutPanelDelay()
{
    co_await engine::seconds(kPanelDelaySeconds);
    TutorialSettings::getInstance().SetInt(kSetTutPanelKey, 1);
}
