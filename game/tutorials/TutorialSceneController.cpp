#include "game/tutorials/TutorialSceneController.h"

#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/TutorialSettings.h"
#include "game/interface/MapController.h"
#include "game/interface/MapShowNotShow.h"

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

void TutorialSceneController::GoChicago()
{
    MapShowNotShow::setChicagoUnlocked(true);
}
