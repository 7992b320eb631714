/*
 * Ties the club button's tap to the club scene; start either hides the object or registers the
 * listener whose id onDestroy later uses to remove it.
 */
#include "game/progression/CorvasoClubButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/progression/CorvasoClubPanelController.h"

void CorvasoClubButton::start()
{
    if (!Service<IShopItemsManager>::get().getCorvasoClubStatus())
    {
        gameObject().setActive(false);
        return;
    }
    if (engine::Button* button = gameObject().getComponent<engine::Button>())
        _listener = button->onClick.addListener([this] { OnClubButtonClicked(); });
}

void CorvasoClubButton::onDestroy()
{
    // The id is still -1 if start hid the button, and then there is nothing to remove.
    if (engine::Button* button = gameObject().getComponent<engine::Button>(); button && _listener >= 0)
        button->onClick.removeListener(_listener);
}

void CorvasoClubButton::OnClubButtonClicked()
{
    // The scene loads additively, so without the loaded check a further tap could stack a second
    // panel.
    if (DoubleClickSuppressor::suppress() || SceneChangeManager::IsSceneLoaded(CorvasoClubPanelController::kSceneName))
        return;
    if (SceneChangeManager* scenes = SceneChangeManager::find())
        scenes->LoadSceneAdditive(CorvasoClubPanelController::kSceneName);
}
