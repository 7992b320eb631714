// The profile's part of every business scene and of the map: its controller on "Scripts".
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/foundation/GameManager.h"
#include "game/interface/MapScene.h"
#include "game/online/PlayerProfileController.h"
#include "game/simulation/BusinessScene.h"

namespace
{
/// After every part that adds managers to "Scripts": the profile reads their state only at start.
constexpr int kProfilePartOrder = 70;

void addController(engine::Scene& scene)
{
    if (engine::GameObject* scripts = scene.find(GameManager::kScriptsObject))
        scripts->addComponent<PlayerProfileController>();
}

const bool g_registered = []
{
    BusinessScene::addScenePart(kProfilePartOrder,
                                [](engine::Scene& scene, const std::string&) { addController(scene); });
    MapScene::addScenePart(&addController);
    return true;
}();
} // namespace
