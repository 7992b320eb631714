/*
 * Looks up the bar's buttons among its children at start and binds three of them to scene loads. A
 * tap runs its handler, which needs a scene manager and the debounce's consent before it loads
 * anything. The bindings last until the component is destroyed.
 */
#include "game/interface/BottomNavbarController.h"

#include "engine/core/GameObject.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/simulation/BusinessScene.h"

// Gives null both when the child is absent and when it carries no Button.
engine::Button* BottomNavbarController::childButton(const char* name) const
{
    engine::GameObject* child = gameObject().findChild(name);
    return child ? child->getComponent<engine::Button>() : nullptr;
}

void BottomNavbarController::start()
{
    _sceneChangeManager = SceneChangeManager::find();
    baseBoostButton = childButton(BusinessScene::kBoostSymbol);
    shopButton = childButton(BusinessScene::kShopSymbol);
    idleOverviewButton = childButton(BusinessScene::kIdleOverviewButton);
    mapSceneButton = childButton(BusinessScene::kMapSymbol);
    _bindings.bind(baseBoostButton.get(), [this] { onBaseBoostButtonClicked(); });
    _bindings.bind(shopButton.get(), [this] { onShopButtonClicked(); });
    _bindings.bind(mapSceneButton.get(), [this] { onMapSceneButtonClicked(); });
}

void BottomNavbarController::onDestroy()
{
    // The bound lambdas capture this, so they must not outlive the component.
    _bindings.clear();
}

void BottomNavbarController::onBaseBoostButtonClicked()
{
    // The manager is fetched at each tap and tested first; without one the debounce is not asked
    // and the tap does nothing.
    SceneChangeManager* scenes = _sceneChangeManager.get();
    if (scenes && !DoubleClickSuppressor::suppress())
        scenes->LoadSceneAdditive(kBoostInventoryScene);
}

void BottomNavbarController::onShopButtonClicked()
{
    SceneChangeManager* scenes = _sceneChangeManager.get();
    if (scenes && !DoubleClickSuppressor::suppress())
        scenes->LoadSceneAdditive(SceneChangeManager::kShopScene);
}

void BottomNavbarController::onMapSceneButtonClicked()
{
    SceneChangeManager* scenes = _sceneChangeManager.get();
    if (scenes && !DoubleClickSuppressor::suppress())
        scenes->LoadScene(kMapScene);
}
