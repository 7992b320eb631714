#pragma once
// The controller of the quest screen "QuestScene" (on its "QuestPanel"): the close button
// "TopBar/ExitButton" and the back key close the screen, after the click debounce. Closing after
// the first New York quest was collected shows the HUD's one-time notice of the screens it opens.
#include "game/foundation/PanelControllerBase.h"

class QuestPanelController : public PanelControllerBase
{
public:
    static constexpr const char* kSceneName = "QuestScene";
    /// The panel in the scene, for taps and lookups.
    static constexpr const char* kPanelPath = "QuestCanvas/SafeAreaPanel/QuestPanel";

    engine::Button* getExitButton() override;
    /// The debounced close of the exit button and the back key.
    void OnExitButtonClicked() override;
    /// The notice of the first finished quest (once), then the screen is unloaded.
    void closeScene();

protected:
    void awake() override;
};
