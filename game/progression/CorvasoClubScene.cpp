// The scene "CorvasoClubScene": a dimmed full screen with the club panel: the boss money and the
// tickets due, the collect button and the exit button.
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/progression/CorvasoClubPanelController.h"

namespace
{
void buildCorvasoClubScene(engine::Scene& scene)
{
    using engine::UiFactory;
    using Panel = CorvasoClubPanelController;
    engine::GameObject& root = DialogLayout::panel(scene, "CorvasoClubCanvas", "CorvasoClubPanel");
    UiFactory::createText(root, "Title", "Corvaso Club", {0.f, 440.f}, {800.f, 110.f}, 72);
    UiFactory::createImage(root, "ClubImage", {0.f, 200.f}, {360.f, 300.f},
                           engine::spriteFromPath("Sprites/CorvasoClub/ClubReward"));
    UiFactory::createText(root, Panel::kTotalBossMoneyObject, "", {0.f, -40.f}, {800.f, 100.f}, 64);
    UiFactory::createText(root, Panel::kTotalTicketsObject, "", {0.f, -160.f}, {800.f, 100.f}, 56);
    UiFactory::createButton(root, Panel::kCollectButtonObject, "Collect", {0.f, -400.f}, {420.f, 150.f});
    UiFactory::createButton(root, Panel::kExitButtonObject, "X", {380.f, 470.f}, {120.f, 120.f});
    root.addComponent<Panel>();
}

engine::SceneRegistration regCorvasoClubScene(CorvasoClubPanelController::kSceneName, &buildCorvasoClubScene);
} // namespace
