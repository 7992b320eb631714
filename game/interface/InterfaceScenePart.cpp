// The map, HUD and settings part of every business scene: the bottom bar's controller on
// "Game_UI/Bottom", the HUD buttons with their controller and the glide on "Game_UI".
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/interface/BottomNavbarController.h"
#include "game/interface/HudButtons.h"
#include "game/simulation/BusinessScene.h"

namespace
{
void addInterface(engine::Scene& scene, const std::string&)
{
    engine::GameObject* hud = scene.find(BusinessScene::kHudCanvas);
    if (engine::GameObject* bottom = hud ? hud->findChild(BusinessScene::kBottomBar) : nullptr)
        bottom->addComponent<BottomNavbarController>();
    if (hud)
        HudButtons::addTo(*hud);
}

const bool g_registered = []
{
    BusinessScene::addScenePart(BusinessScene::kInterfacePartOrder, &addInterface);
    return true;
}();
} // namespace
