/*
 * Sets the crafting scene's first view when the component starts, tolerating a missing screen or
 * list.
 */
#include "game/collection/CraftCardSceneManager.h"

#include "game/collection/AvailableCardsPanelController.h"
#include "game/collection/PosterElementCraftingManager.h"
#include "game/foundation/ZylLogger.h"
#include "game/widgets/DefaultPanel.h"

void CraftCardSceneManager::start()
{
    if (engine::GameObject* screen = gameObject().findChild(PosterElementCraftingManager::kObjectName))
        screen->setActive(true);
    engine::GameObject* list = gameObject().findChild(AvailableCardsPanelController::kObjectName);
    if (!list)
        return;
    // Must be read before the list is hidden below, which would make the check true every time.
    // The message does not stop the set-up.
    if (!list->activeSelf())
        ZylLogger::Error(kInactiveListMessage);
    list->setActive(false);
    if (auto* panel = list->getComponent<DefaultPanel>())
        panel->FadeOutBackground();
}
