/*
 * Deactivates the panel's own game object when its exit handler runs.
 */
#include "game/interface/RefreshErrorPanelController.h"

#include "engine/core/GameObject.h"

void RefreshErrorPanelController::onExitButtonClicked()
{
    gameObject().setActive(false);
}
