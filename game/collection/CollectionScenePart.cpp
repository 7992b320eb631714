// The collection's part of every business scene: the poster collection on "Scripts".
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/collection/PosterController.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/simulation/BusinessScene.h"

namespace
{
/// After the parts that place HUD buttons; the collection adds none.
constexpr int kPosterPartOrder = 60;

void addPosters(engine::Scene& scene, const std::string&)
{
    if (engine::GameObject* scripts = scene.find(SaveLoadManager::kScriptsObject))
        scripts->addComponent<PosterController>();
}

const bool g_registered = []
{
    BusinessScene::addScenePart(kPosterPartOrder, &addPosters);
    return true;
}();
} // namespace
