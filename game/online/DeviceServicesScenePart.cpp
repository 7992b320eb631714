// The device services' parts of the scenes: the connectivity flag's handler on "Scripts" of every
// business scene, and the low-memory alerter that the start scene makes.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/StartScene.h"
#include "game/online/InternetConnectionHandler.h"
#include "game/online/LowMemAlerter.h"
#include "game/simulation/BusinessScene.h"

namespace
{
void addConnectionHandler(engine::Scene& scene, const std::string&)
{
    if (engine::GameObject* scripts = scene.find(GameManager::kScriptsObject))
        scripts->addComponent<InternetConnectionHandler>();
}

const bool g_registered = []
{
    BusinessScene::addScenePart(BusinessScene::kOnlinePartOrder, &addConnectionHandler);
    StartScene::addScenePart([](engine::Scene&) { LowMemAlerter::GetInstance(); });
    return true;
}();
} // namespace
