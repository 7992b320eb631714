#pragma once
// The explanation panel behind the HUD's "?" button (scene "TutorialExplanation"): opening it marks
// the plain preference "CashEarned", which ends the main tutorial's hint arrow towards it; its child
// "ExitButton" and the back key close the scene.
#include "game/foundation/PanelControllerBase.h"

class TutorialExplanationClosingScript : public PanelControllerBase
{
public:
    static constexpr const char* kSceneName = "TutorialExplanation";
    static constexpr const char* kExitButtonName = "ExitButton";

    engine::Button* getExitButton() override;

protected:
    void awake() override;
    void start() override;
};
