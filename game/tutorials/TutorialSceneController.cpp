#include "game/tutorials/TutorialSceneController.h"

#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/TutorialSettings.h"
#include "game/interface/MapController.h"
#include "game/interface/MapShowNotShow.h"

void TutorialSceneController::start()
{
    checkpoint = TutorialSettings::getInstance().GetInt(kCheckpointKey);
    _SceneChangeManager = SceneChangeManager::find();
    for (size_t i = 0; i < kPanels.size(); ++i)
        panels[i] = gameObject().findChild(kPanels[i]);
}

void TutorialSceneController::update()
{
    if (checkpoint < 0 || checkpoint >= static_cast<int>(panels.size()))
        return;
    for (size_t i = 0; i < panels.size(); ++i)
        if (engine::GameObject* panel = panels[i].get();
            panel && panel->activeSelf() != (static_cast<int>(i) == checkpoint))
            panel->setActive(static_cast<int>(i) == checkpoint);
}

// The rule looks at the stored value and the panel follows `checkpoint`: outside 2-5 a press keeps
// the panel and stores the value after the one on screen, again at every press.
void TutorialSceneController::UpdateCheckpoint()
{
    TutorialSettings& settings = TutorialSettings::getInstance();
    const int stored = settings.GetInt(kCheckpointKey);
    if (stored < kFirstPagedCheckpoint || stored > kLastPagedCheckpoint)
    {
        settings.SetInt(kCheckpointKey, checkpoint + 1);
        return;
    }
    ++checkpoint;
    settings.SetInt(kCheckpointKey, checkpoint);
}

void TutorialSceneController::GoToMap()
{
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->LoadScene(MapController::kSceneName);
}

void TutorialSceneController::CloseScene()
{
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->UnloadScene();
}

void TutorialSceneController::GoChicago()
{
    MapShowNotShow::setChicagoUnlocked(true);
}
