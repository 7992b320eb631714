#pragma once
// The New-York tutorial scene "TutorialScene": it shows the one panel of the checkpoint stored in
// "ActiveTutorial" when it started (0-10; any other value shows none). The panels' buttons are bound
// to UpdateCheckpoint, CloseScene, GoToMap and GoChicago. The back key closes the scene.
//
// Lifecycle: start reads the checkpoint and takes the SceneChangeManager of "Scripts"; update
// switches the panels.
#include "game/tutorials/TutorialCheckpointPanels.h"

#include <array>

class TutorialSceneController : public TutorialCheckpointPanels
{
public:
    static constexpr const char* kSceneName = "TutorialScene";
    static constexpr const char* kCanvas = "TutorialSceneCanvas";
    static constexpr const char* kCheckpointKey = "ActiveTutorial";
    /// The panels in checkpoint order, 0 to 10.
    static constexpr std::array<const char*, 11> kPanels{
        "IntroBarPanel",       "IntroGW1Panel",    "IntroGW2Panel", "IntroGW3Panel", "IntroGW4Panel", "IntroGW5Panel",
        "NotEnoughMoneyPanel", "EnoughMoneyPanel", "IntroGW6Panel", "HarbourPanel",  "ChicagoPanel"};
    /// The checkpoints whose panels lead on to the next one at once.
    static constexpr int kFirstPagedCheckpoint = 2;
    static constexpr int kLastPagedCheckpoint = 5;

    /// Advances the stored checkpoint: within 2-5 the next panel shows at once; otherwise the next
    /// value is stored and the panel on screen stays.
    TutorialSceneController() : TutorialCheckpointPanels(kCheckpointKey, kPanels, Hides::AllOthers) {}

    void UpdateCheckpoint();
    void GoToMap();
    void GoChicago();
};
