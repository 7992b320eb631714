/*
 * Wires the exit button on waking and hands each tap that passes the debounce to the scene
 * manager, whose reference is read afresh at every tap.
 */
#include "game/collection/CardCraftingTopNavbarController.h"

#include "engine/core/ChildLookup.h"
#include "engine/ui/Button.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/SceneChangeManager.h"

void CardCraftingTopNavbarController::awake()
{
    _sceneChangeManager = SceneChangeManager::find();
    // Without the button no listener is added and the bar still wakes.
    if (auto* exit = engine::componentAt<engine::Button>(&gameObject(), kExitButton))
        exit->onClick.addListener([this] { OnExitButtonClicked(); });
}

void CardCraftingTopNavbarController::OnExitButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->UnloadScene();
}
