#include "game/collection/CardCraftingTopNavbarController.h"

#include "engine/ui/Button.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/rewards/ObjectLookup.h"

void CardCraftingTopNavbarController::awake()
{
    _sceneChangeManager = SceneChangeManager::find();
    if (auto* exit = componentAt<engine::Button>(&gameObject(), kExitButton))
        exit->onClick.addListener([this] { OnExitButtonClicked(); });
}

void CardCraftingTopNavbarController::OnExitButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->UnloadScene();
}
