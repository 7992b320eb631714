// The tutorials' part of the business scenes and the map: the main tutorial with its hint objects
// in "Scene_A1", the New-York checkpoint triggers in A1, B1, D1 and F1, the Chicago ones in every
// Chicago business, and on the map the laundry's demonstration unlock of the betting office.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/GameManager.h"
#include "game/interface/MapScene.h"
#include "game/simulation/BusinessScene.h"
#include "game/tutorials/MainTutorialHints.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/TutorialChicagoInvoker.h"
#include "game/tutorials/TutorialNewYorkInvoker.h"
#include "game/tutorials/TutorialObjects.h"

#include <set>
#include <string>

namespace
{
constexpr const char* kMainTutorialScene = "A1";
const std::set<std::string> kNewYorkTriggerScenes{"A1", "B1", "D1", "F1"};
constexpr char kChicagoDigit = '2';
constexpr const char* kFakeUnlockButton = "Canvas/MapController/Location1/Map/D1";
constexpr const char* kFakeUnlockOffer = "B1";

void addTutorials(engine::Scene& scene, const std::string& sceneId)
{
    engine::GameObject* scripts = scene.find(GameManager::kScriptsObject);
    if (!scripts)
        return;
    if (sceneId == kMainTutorialScene)
    {
        MainTutorialHints::build(scene);
        scripts->addComponent<Tutorial>();
    }
    if (kNewYorkTriggerScenes.count(sceneId))
        scripts->addComponent<TutorialNewYorkInvoker>();
    else if (sceneId.size() == 2 && sceneId[1] == kChicagoDigit)
        scripts->addComponent<TutorialChicagoInvoker>();
}

// The number the map reads is kept hidden: the button shows the offer in its own price text.
void addFakeUnlock(engine::Scene& scene)
{
    engine::GameObject* button = scene.find(kFakeUnlockButton);
    if (!button || button->findChild("fake_unlock_number"))
        return;
    engine::UiFactory::createText(*button, "fake_unlock_number", kFakeUnlockOffer, {0.f, 0.f}, {100.f, 50.f})
        .gameObject()
        .setActive(false);
}

const bool g_registered = []
{
    BusinessScene::addScenePart(BusinessScene::kTutorialsPartOrder, &addTutorials);
    MapScene::addScenePart(&addFakeUnlock, MapScene::kTutorialsPart);
    return true;
}();
} // namespace
