#pragma once
// The Chicago tutorial scene "TutorialSceneChicago": it shows the panel of the checkpoint stored in
// "ActiveTutorialChicago" when it started (0-4; any other value touches none). Its Ok stores the
// next checkpoint and closes the scene; the panel on screen stays until the scene opens again.
// The back key closes the scene.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/PanelControllerBase.h"

#include <array>

class TutorialSceneControllerChicago : public PanelControllerBase
{
public:
    static constexpr const char* kSceneName = "TutorialSceneChicago";
    static constexpr const char* kCanvas = "TutorialSceneChicagoCanvas";
    static constexpr const char* kCheckpointKey = "ActiveTutorialChicago";
    static constexpr std::array<const char*, 5> kPanels{"IntroBarPanel", "IntroBettingOfficePanel", "IntroLaundryPanel",
                                                        "IntroUnionPanel", "IntroLasVegasPanel"};

    void UpdateCheckpoint();
    void CloseScene();

    int checkpoint = 0;
    std::array<engine::Ref<engine::GameObject>, kPanels.size()> panels;

    engine::Button* getExitButton() override { return nullptr; }

protected:
    void start() override;
    void update() override;
};
