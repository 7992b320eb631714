/*
 * Finds the exit button by name for the base panel, and adds the exit click and the way to the
 * shop.
 */
#include "game/shop/NotEngoughCash.h"

#include "engine/core/GameObject.h"
#include "game/foundation/SceneChangeManager.h"

engine::Button* NotEngoughCash::getExitButton()
{
    engine::GameObject* exit = gameObject().findChild(kExitButton);
    return exit ? exit->getComponent<engine::Button>() : nullptr;
}

void NotEngoughCash::awake()
{
    // The base goes first, since exitButton is read right after it.
    PanelControllerBase::awake();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
}

void NotEngoughCash::SwitchScene()
{
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->ReplaceAdditiveScene(SceneChangeManager::kShopScene);
}
