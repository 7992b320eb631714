// The prestige hints' parts of the map, the scenes overview and the prestige dialog: on the map an
// arrow at the scenes-overview button, the explanation panel "PrestigeTutPanel" with its
// "CloseButton" and the New York mark on the city's button of the top bar; in the overview an arrow
// at the first card's prestige button; in the dialog its own arrow "TutArrow1".
#include "engine/core/ChildLookup.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/ScreenParts.h"
#include "game/interface/MapScene.h"
#include "game/interface/ScenesOverviewPanelController.h"
#include "game/progression/PrestigePanelController.h"
#include "game/tutorials/PrestigeTutorialMap.h"
#include "game/tutorials/PrestigeTutorialPrestigeScene.h"
#include "game/tutorials/TutorialCanvas.h"

namespace
{
using Hints = TutorialHints;
constexpr engine::Vec2 kAboveButton{0.f, 120.f};
/// Right of the map's overview button: the city map ends just above it and is drawn over it.
constexpr engine::Vec2 kBesideOverviewButton{200.f, 0.f};
constexpr const char* kMarkSprite = "Icons/exclamation_mark";
constexpr const char* kFirstPrestigeButton = "SafeAreaPanel/Panel/Scroll View/Viewport/PanelGrid/Card0/PrestigeButton";
constexpr const char* kDialog = "SafeAreaPanel/PrestigePanel";

engine::GameObject& at(engine::Scene& scene, const std::string& path)
{
    const size_t slash = path.find('/');
    engine::GameObject* root = scene.find(path.substr(0, slash));
    engine::GameObject* found = root ? root->findChild(path.substr(slash + 1)) : nullptr;
    if (!found)
        throw std::logic_error("the prestige hints find no " + path);
    return *found;
}

void addMapHints(engine::Scene& scene)
{
    engine::GameObject* scripts = scene.find(GameManager::kScriptsObject);
    if (!scripts)
        return;
    PrestigeTutorialMap& hints = scripts->addComponent<PrestigeTutorialMap>();
    hints.TutArrow1 =
        &TutorialCanvas::arrow(at(scene, PrestigeTutorialMap::kOverviewButton), "TutArrow1", kBesideOverviewButton);
    engine::GameObject& panel = Hints::textBox(
        *scene.find("Canvas"), "PrestigeTutPanel",
        "Prestige starts a business again with a higher income factor. Open the overview and tap Prestige.",
        {0.f, 100.f}, {940.f, 640.f}, true);
    Hints::buttonIn(panel, "CloseButton", "OK");
    hints.TutPanel = &panel;
    const std::string mark = PrestigeTutorialMap::kMarkPath;
    engine::Image& image =
        engine::UiFactory::createImage(at(scene, mark.substr(0, mark.rfind('/'))), "PrestigeMark", {105.f, 18.f},
                                       {44.f, 44.f}, engine::spriteFromPath(kMarkSprite));
    image.setRaycastTarget(false);
    image.gameObject().setActive(false);
    hints.newYorkPrestigeExclamationMark = &image.gameObject();
}

void addOverviewHint(engine::Scene& scene)
{
    engine::GameObject& root = *scene.find(ScenesOverviewPanelController::kCanvas);
    engine::GameObject& button = *root.findChild(kFirstPrestigeButton);
    PrestigeTutorialSO& hint = root.findChild("SafeAreaPanel/Panel")->addComponent<PrestigeTutorialSO>();
    hint.TutArrow1 = &TutorialCanvas::arrow(button, "TutArrow1", kAboveButton);
    hint.prestigeButton = button.getComponent<engine::Button>();
}

void addPrestigeDialogHint(engine::Scene& scene)
{
    engine::GameObject& dialog = *scene.find(PrestigePanelController::kCanvas)->findChild(kDialog);
    PrestigeTutorialPrestigeScene& hint = dialog.addComponent<PrestigeTutorialPrestigeScene>();
    hint.TutArrow1 = dialog.findChild(PrestigePanelController::kTutorialArrow);
    hint.prestigeButton = engine::componentAt<engine::Button>(dialog, PrestigePanelController::kPrestigeButton);
}

const bool g_registered = []
{
    MapScene::addScenePart(&addMapHints);
    ScreenParts::add(ScenesOverviewPanelController::kSceneName, &addOverviewHint);
    ScreenParts::add(PrestigePanelController::kSceneName, &addPrestigeDialogHint);
    return true;
}();
} // namespace
