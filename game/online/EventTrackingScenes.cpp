/*
 * Puts the tracking component and the frame-rate counter on the scripts object of each scene that
 * reports to it. Static initialisers register the service provider for ITrackingScenes and one
 * scene part each for the business scenes and the map; all these paths end in scriptsBuilt().
 */
#include "game/online/EventTrackingScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Service.h"
#include "game/interface/MapScene.h"
#include "game/online/EventTrackingBase.h"
#include "game/online/FPSCounter.h"
#include "game/simulation/BusinessScene.h"

namespace
{
ITrackingScenes& makeScenes(ITrackingScenes&)
{
    static EventTrackingScenes scenes;
    return scenes;
}
const Service<ITrackingScenes>::Provider g_provider(&makeScenes);

void addTo(engine::Scene& scene)
{
    // A scene without the scripts object is left as it is. EventTrackingScenes has no state, so a
    // temporary does here.
    if (engine::GameObject* scripts = scene.find(GameManager::kScriptsObject))
        EventTrackingScenes().scriptsBuilt(*scripts);
}

// The bool exists so that the lambda runs during static initialisation.
const bool g_registered = []
{
    BusinessScene::addScenePart(BusinessScene::kOnlinePartOrder,
                                [](engine::Scene& scene, const std::string&) { addTo(scene); });
    MapScene::addScenePart(&addTo);
    return true;
}();
} // namespace

void EventTrackingScenes::scriptsBuilt(engine::GameObject& scripts)
{
    scripts.addComponent<EventTrackingBase>();
    scripts.addComponent<FPSCounter>().refresh = FPSCounter::kRefreshSeconds;
}
