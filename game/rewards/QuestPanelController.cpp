/*
 * Runs the quest screen's close path: awake() binds the exit button found under the panel, and
 * OnExitButtonClicked() lets a tap through to closeScene() unless it is suppressed as a double
 * click.
 */
#include "game/rewards/QuestPanelController.h"

#include "engine/core/PlayerPrefs.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/rewards/QuestManager.h"
#include "game/simulation/IExternGUIButtonController.h"

engine::Button* QuestPanelController::getExitButton()
{
    engine::GameObject* exit = gameObject().findChild("TopBar/ExitButton");
    return exit ? exit->getComponent<engine::Button>() : nullptr;
}

void QuestPanelController::awake()
{
    PanelControllerBase::awake();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
}

void QuestPanelController::OnExitButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    closeScene();
}

void QuestPanelController::closeScene()
{
    // A missing key reads as 0, so the notice needs a stored value of exactly 1.
    if (engine::PlayerPrefs::GetInt(QuestManager::kFirstQuestFinishedKey, 0) == 1)
        Service<IExternGUIButtonController>::get().activateQuestFinishedInfoPanel();
    // Cleared before the unload and outside its check, so the flag resets even without a manager.
    QuestManager::statics().questSceneOpen = false;
    if (SceneChangeManager* manager = _SceneChangeManager.get())
        manager->UnloadScene();
}
