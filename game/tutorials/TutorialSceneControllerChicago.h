#pragma once
// The Chicago tutorial scene "TutorialSceneChicago": it shows the panel of the checkpoint stored in
// "ActiveTutorialChicago" when it started (0-4; any other value touches none). Its Ok stores the
// next checkpoint and closes the scene; the panel on screen stays until the scene opens again.
// The back key closes the scene.
#include "game/tutorials/TutorialCheckpointPanels.h"

#include <array>

class TutorialSceneControllerChicago : public TutorialCheckpointPanels
{
public:
    static constexpr const char* kSceneName = "TutorialSceneChicago";
    static constexpr const char* kCanvas = "TutorialSceneChicagoCanvas";
    static constexpr const char* kCheckpointKey = "ActiveTutorialChicago";
    static constexpr std::array<const char*, 5> kPanels{"IntroBarPanel", "IntroBettingOfficePanel", "IntroLaundryPanel",
                                                        "IntroUnionPanel", "IntroLasVegasPanel"};

    TutorialSceneControllerChicago() : TutorialCheckpointPanels(kCheckpointKey, kPanels, Hides::EarlierOnly) {}

    void UpdateCheckpoint();
};
