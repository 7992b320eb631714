#pragma once
// The prestige hint of "PrestigeScene" (on the prestige dialog, whose own "TutArrow1" it shows like
// the overview's hint). The prestige click also ends the lead to the prestige, "PrestigeAvailable"
// 0, and 5 s of game time later raises "SetTutPanel", which opens the map's explanation panel; the
// wait ends with the dialog, so a prestige that reloads the business first leaves the flag at 0.
#include "engine/core/Routine.h"
#include "game/tutorials/PrestigeTutorialSO.h"

class PrestigeTutorialPrestigeScene : public PrestigeTutorialSO
{
public:
    static constexpr const char* kSetTutPanelKey = "SetTutPanel";
    static constexpr float kPanelDelaySeconds = 5.f;

    void PrestigeClicked() override;
    engine::Routine TutPanelDelay();
};
