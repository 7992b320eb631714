/*
 * Connects the dialog's two buttons to the scene manager when the component starts. Buttons and
 * manager are looked up once and kept as references, which the click handlers check again at each
 * click.
 */
#include "game/shop/NotEnoughBossMoneyPanelController.h"

#include "engine/core/GameObject.h"
#include "game/foundation/SceneChangeManager.h"

namespace
{
engine::Button* childButton(engine::GameObject& parent, const char* name)
{
    engine::GameObject* child = parent.findChild(name);
    return child ? child->getComponent<engine::Button>() : nullptr;
}
} // namespace

void NotEnoughBossMoneyPanelController::start()
{
    // The lookup has to come first: with the references still empty, addButtonListeners would skip
    // both buttons and no click would do anything.
    initializeComponents();
    addButtonListeners();
}

void NotEnoughBossMoneyPanelController::initializeComponents()
{
    _sceneChangeManager = SceneChangeManager::find();
    goToShopButton = childButton(gameObject(), "ConfirmButton");
    closePanelButton = childButton(gameObject(), "CloseButton");
}

void NotEnoughBossMoneyPanelController::addButtonListeners()
{
    // Each button is wired on its own, so one that is absent doesn't disable the other.
    if (engine::Button* shop = goToShopButton.get())
        shop->onClick.addListener([this] { loadShopScene(); });
    if (engine::Button* close = closePanelButton.get())
        close->onClick.addListener([this] { onClosePanelButtonClicked(); });
}

void NotEnoughBossMoneyPanelController::loadShopScene()
{
    // "PanelToOpen" stays as it is: the shop opens where it opens by default.
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->ReplaceAdditiveScene(SceneChangeManager::kShopScene);
}

void NotEnoughBossMoneyPanelController::onClosePanelButtonClicked()
{
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->UnloadScene(kSceneName);
}
