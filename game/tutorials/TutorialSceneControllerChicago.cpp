/*
 * Pressing on panel 2 stores 3; `checkpoint` itself is not raised, so a second press stores 3
 * again.
 */
#include "game/tutorials/TutorialSceneControllerChicago.h"

#include "game/foundation/TutorialSettings.h"
#include "game/foundation/ZylLogger.h"

void TutorialSceneControllerChicago::UpdateCheckpoint()
{
    ZylLogger::Fine("TutorialSceneControllerChicago: checkpoint " + std::to_string(checkpoint));
    TutorialSettings::getInstance().SetInt(kCheckpointKey, checkpoint + 1);
}
