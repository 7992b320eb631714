#include "game/tutorials/TutorialNewYorkInvoker.h"

#include "game/foundation/GameManager.h"

// The second trigger waits for the laundry: it exists only while "D1" is still locked as the scene starts.
void TutorialNewYorkInvoker::registerTriggers()
{
    LoadTutorialWhen(7.68e19, 0, "", "");
    if (!gameManager || !gameManager->isSceneAvailable("D1"))
        LoadTutorialWhen(6.14e24, 1, "B1", "");
    LoadTutorialWhen(1e29, 7, "D1", "");
    LoadTutorialWhen(2.45e29, 8, "D1", "");
    LoadTutorialWhen(4.91e35, 9, "E1", "");
    LoadTutorialWhen(7.37e36, 10, "F1", "");
}
