// The scene "BoostScene": a dimmed full screen with the x2 boost panel: its title, the remaining
// time of the running boost, the play button and the exit button, in the 1080 x 1920 design.
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/simulation/BoostPanelController.h"

namespace
{
constexpr engine::Vec2 kPanelSize{920.f, 900.f};

void buildBoostScene(engine::Scene& scene)
{
    using engine::UiFactory;
    engine::GameObject& root = DialogLayout::panel(scene, "BoostCanvas", "BoostPanel", kPanelSize);
    UiFactory::createText(root, "Title", "x2", {0.f, 300.f}, {800.f, 140.f}, 96);
    UiFactory::createText(root, BoostPanelController::kRemainingTimeObject, "", {0.f, 120.f}, {800.f, 100.f}, 56);
    UiFactory::createButton(root, BoostPanelController::kPlayButtonObject, "Play", {0.f, -200.f}, {420.f, 160.f});
    engine::Button& exit =
        UiFactory::createButton(root, BoostPanelController::kExitButtonObject, "X", {380.f, 370.f}, {120.f, 120.f});
    root.addComponent<BoostPanelController>().bindExitClick(exit);
}

engine::SceneRegistration regBoostScene(BoostPanelController::kSceneName, &buildBoostScene);
} // namespace
