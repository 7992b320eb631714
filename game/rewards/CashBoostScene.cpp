// The scene "CashBoostScene": a dimmed full screen with the cash offer: its text, the amount, the
// video button and the button that lets the offer go.
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/rewards/CashBoostPanelController.h"

namespace
{
using engine::UiFactory;
constexpr engine::Vec2 kPanelSize{900.f, 1000.f};

void buildCashBoostScene(engine::Scene& scene)
{
    engine::GameObject& panel =
        DialogLayout::panel(scene, "CashBoostCanvas", "CashBoostPanel", kPanelSize, engine::Color{0.f, 0.f, 0.f, 0.f});
    engine::Image& image =
        UiFactory::createImage(panel, "PanelImage", {0.f, 0.f}, kPanelSize, nullptr, DialogLayout::kPanelColor);
    engine::GameObject& info = UiFactory::createStretched(image.gameObject(), "InfoPanel").gameObject();
    UiFactory::createText(info, "Title", "Cash boost", {0.f, 380.f}, {800.f, 120.f}, 72);
    UiFactory::createText(info, "Description", "Watch a video for one day of idle cash now!", {0.f, 220.f},
                          {800.f, 160.f}, 44);
    UiFactory::createText(info, "CashText", "", {0.f, 40.f}, {800.f, 140.f}, 80);
    UiFactory::createButton(info, "CashAdButton", "Watch", {0.f, -170.f}, {480.f, 160.f});
    UiFactory::createButton(info, "MissOutButton", "No, thanks", {0.f, -370.f}, {420.f, 110.f});
    panel.addComponent<CashBoostPanelController>();
}

engine::SceneRegistration g_scene(CashBoostPanelController::kSceneName, &buildCashBoostScene);
} // namespace
