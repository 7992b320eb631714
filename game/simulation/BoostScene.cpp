// The scene "BoostScene": a dimmed full screen with the x2 boost panel: its title, the remaining
// time of the running boost, the play button and the exit button, in the 1080 x 1920 design.
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/simulation/BoostPanelController.h"

namespace
{
constexpr engine::Vec2 kPanelSize{920.f, 900.f};

void buildBoostScene(engine::Scene& scene)
{
    using engine::UiFactory;
    engine::Canvas& canvas = UiFactory::createCanvas(scene, "BoostCanvas");
    engine::GameObject& safeArea =
        UiFactory::createStretched(canvas.gameObject(), SceneChangeManager::kSafeAreaPanel).gameObject();
    UiFactory::createStretched(safeArea, "Dimmer")
        .gameObject()
        .addComponent<engine::Image>()
        .setColor(engine::Color{0.f, 0.f, 0.f, 0.6f});
    engine::Image& panel = UiFactory::createImage(safeArea, "BoostPanel", {0.f, 0.f}, kPanelSize, nullptr,
                                                  engine::Color{0.93f, 0.9f, 0.82f, 1.f});
    engine::GameObject& root = panel.gameObject();
    UiFactory::createText(root, "Title", "x2", {0.f, 300.f}, {800.f, 140.f}, 96);
    UiFactory::createText(root, BoostPanelController::kRemainingTimeObject, "", {0.f, 120.f}, {800.f, 100.f}, 56);
    UiFactory::createButton(root, BoostPanelController::kPlayButtonObject, "Play", {0.f, -200.f}, {420.f, 160.f});
    engine::Button& exit =
        UiFactory::createButton(root, BoostPanelController::kExitButtonObject, "X", {380.f, 370.f}, {120.f, 120.f});
    root.addComponent<BoostPanelController>().bindExitClick(exit);
}

engine::SceneRegistration regBoostScene(BoostPanelController::kSceneName, &buildBoostScene);
} // namespace
