// The shop's part of every business scene: the shop state on "Scripts".
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/foundation/GameManager.h"
#include "game/shop/ShopItemsManager.h"
#include "game/simulation/BusinessScene.h"

namespace
{
const bool g_registered = []
{
    BusinessScene::addScenePart(BusinessScene::kShopPartOrder, [](engine::Scene& scene, const std::string&)
                                { scene.find(GameManager::kScriptsObject)->addComponent<ShopItemsManager>(); });
    return true;
}();
} // namespace
