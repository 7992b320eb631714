// The scene "BossMoneyDelivery": a dimmed full screen with the delivery panel: the delivery's
// picture, the boss money due, the days left, the description and the collect button.
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/progression/BossMoneyDeliveryPanelController.h"

namespace
{
void buildBossMoneyDeliveryScene(engine::Scene& scene)
{
    using engine::UiFactory;
    using Panel = BossMoneyDeliveryPanelController;
    engine::GameObject& root = DialogLayout::panel(scene, "BossMoneyDeliveryCanvas", "BossMoneyDeliveryPanel");
    UiFactory::createText(root, "Title", "Boss Money Delivery", {0.f, 440.f}, {840.f, 110.f}, 64);
    UiFactory::createImage(root, Panel::kImageObject, {0.f, 200.f}, {360.f, 300.f},
                           engine::spriteFromPath(Panel::bossMoneyDeliverySprites[0]));
    UiFactory::createText(root, Panel::kAmountObject, "", {0.f, -20.f}, {800.f, 100.f}, 64);
    UiFactory::createText(root, Panel::kTimeLeftObject, "", {0.f, -120.f}, {800.f, 80.f}, 48);
    UiFactory::createText(root, Panel::kDescriptionObject, "", {0.f, -260.f}, {840.f, 200.f}, 32);
    UiFactory::createButton(root, Panel::kCollectButtonObject, "Collect", {0.f, -450.f}, {420.f, 150.f});
    root.addComponent<Panel>();
}

engine::SceneRegistration regBossMoneyDeliveryScene(BossMoneyDeliveryPanelController::kSceneName,
                                                    &buildBossMoneyDeliveryScene);
} // namespace
