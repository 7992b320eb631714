#pragma once
// The panels of a tutorial scene, one per checkpoint: start reads the checkpoint stored under the
// scene's key and takes the panels by name; every frame the checkpoint's panel shows and the others
// it touches hide. CloseScene unloads the scene. The back key closes it (no close button of its own).
//
// Lifecycle: start reads the checkpoint and takes the SceneChangeManager of "Scripts"; update
// switches the panels.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/PanelControllerBase.h"

#include <span>
#include <vector>

class TutorialCheckpointPanels : public PanelControllerBase
{
public:
    void CloseScene();

    int checkpoint = 0;

    engine::Button* getExitButton() override { return nullptr; }

protected:
    /// Which panels a frame touches besides the checkpoint's own: every other one, or only those
    /// before it (the later ones keep their state).
    enum class Hides
    {
        AllOthers,
        EarlierOnly
    };

    TutorialCheckpointPanels(const char* checkpointKey, std::span<const char* const> panelNames, Hides hides);

    void start() override;
    void update() override;

private:
    const char* _checkpointKey;
    std::span<const char* const> _panelNames;
    Hides _hides;
    std::vector<engine::Ref<engine::GameObject>> _panels;
};
