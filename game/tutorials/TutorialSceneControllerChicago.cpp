#include "game/tutorials/TutorialSceneControllerChicago.h"

#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/TutorialSettings.h"
#include "game/foundation/ZylLogger.h"

void TutorialSceneControllerChicago::start()
{
    checkpoint = TutorialSettings::getInstance().GetInt(kCheckpointKey);
    _SceneChangeManager = SceneChangeManager::find();
    for (size_t i = 0; i < kPanels.size(); ++i)
        panels[i] = gameObject().findChild(kPanels[i]);
}

// Checkpoint n shows panel n and hides the ones before it.
void TutorialSceneControllerChicago::update()
{
    if (checkpoint < 0 || checkpoint >= static_cast<int>(panels.size()))
        return;
    for (int i = 0; i <= checkpoint; ++i)
        if (engine::GameObject* panel = panels[i].get(); panel && panel->activeSelf() != (i == checkpoint))
            panel->setActive(i == checkpoint);
}

void TutorialSceneControllerChicago::UpdateCheckpoint()
{
    ZylLogger::Fine("TutorialSceneControllerChicago: checkpoint " + std::to_string(checkpoint));
    TutorialSettings::getInstance().SetInt(kCheckpointKey, checkpoint + 1);
}

void TutorialSceneControllerChicago::CloseScene()
{
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->UnloadScene();
}
