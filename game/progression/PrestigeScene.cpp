// The scene "PrestigeScene": a dimmed full screen with the prestige dialog: its title bar with the
// exit button, the overview with header, price and the current and next factor, the prestige
// button and the (hidden) tutorial arrow, in the 1080 x 1920 design; then the parts later
// subsystems add (ScreenParts.h).
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/foundation/ScreenParts.h"
#include "game/progression/PrestigePanelController.h"

namespace
{
constexpr engine::Vec2 kPanelSize{960.f, 1100.f};

void buildPrestigeScene(engine::Scene& scene)
{
    using engine::UiFactory;
    engine::GameObject& root =
        DialogLayout::panel(scene, PrestigePanelController::kCanvas, "PrestigePanel", kPanelSize);
    engine::GameObject& title = UiFactory::createImage(root, "TitlePanel", {0.f, 480.f}, {960.f, 140.f}, nullptr,
                                                       engine::Color{0.35f, 0.2f, 0.15f, 1.f})
                                    .gameObject();
    UiFactory::createButton(title, "ExitButton", "X", {400.f, 0.f}, {120.f, 120.f});

    engine::GameObject& overview = UiFactory::createUiObject(root, "PrestigeOverviewPanel").gameObject();
    UiFactory::place(*overview.getComponent<engine::RectTransform>(), {0.f, 60.f}, {900.f, 700.f});
    engine::GameObject& header = UiFactory::createUiObject(overview, "TitlePanel").gameObject();
    UiFactory::place(*header.getComponent<engine::RectTransform>(), {0.f, 280.f}, {900.f, 120.f});
    UiFactory::createText(header, "Text", "Prestige", {0.f, 0.f}, {880.f, 110.f}, 64);
    UiFactory::createText(overview, "Faktor1", "", {-220.f, 60.f}, {360.f, 160.f}, 96);
    UiFactory::createText(overview, "Arrow", ">", {0.f, 60.f}, {80.f, 160.f}, 96);
    UiFactory::createText(overview, "Faktor2", "", {220.f, 60.f}, {400.f, 160.f}, 72);
    UiFactory::createText(overview, "Value", "", {0.f, -180.f}, {800.f, 120.f}, 72);

    UiFactory::createButton(root, PrestigePanelController::kPrestigeButton, "Prestige", {0.f, -400.f}, {520.f, 170.f});
    UiFactory::createImage(root, PrestigePanelController::kTutorialArrow, {330.f, -300.f}, {90.f, 120.f})
        .gameObject()
        .setActive(false);
    root.addComponent<PrestigePanelController>();
    ScreenParts::run(PrestigePanelController::kSceneName, scene);
}

engine::SceneRegistration regPrestigeScene(PrestigePanelController::kSceneName, &buildPrestigeScene);
} // namespace
