// The scenes "NotEnoughBossMoney" and "NotEnoughMoney": a dimmed screen with the dialog, its text,
// the buttons that lead to the shop and to the chest inventory ("ChestInventoryButton"), and the
// close button.
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/shop/ChestInventoryOpener.h"
#include "game/shop/NotEngoughCash.h"
#include "game/shop/NotEnoughBossMoneyPanelController.h"
#include "game/widgets/BackKeyButton.h"

#include <string>

namespace
{
using engine::UiFactory;
constexpr engine::Vec2 kPanelSize{860.f, 760.f};
constexpr int kLeastTitleSize = 36;

/// The dialog's panel with its title and message; the caller adds the buttons and the controller.
engine::GameObject& dialog(engine::Scene& scene, const std::string& name, const std::string& title,
                           const std::string& message)
{
    engine::GameObject& panel = DialogLayout::panel(scene, name + "Canvas", name + "Panel", kPanelSize);
    DialogLayout::darkText(panel, "Title", {0.f, 260.f}, {640.f, 110.f}, 50).setText(title);
    DialogLayout::darkText(panel, "Text", {0.f, 60.f}, {760.f, 220.f}, 44).setText(message);
    UiFactory::createButton(panel, "ChestInventoryButton", "Chests", {200.f, -240.f}, {360.f, 140.f})
        .onClick.addListener([] { ChestInventoryOpener::open(); });
    return panel;
}

void buildNotEnoughBossMoney(engine::Scene& scene)
{
    engine::GameObject& panel = dialog(scene, NotEnoughBossMoneyPanelController::kSceneName, "Not enough boss money",
                                       "Get more boss money in the shop.");
    UiFactory::createButton(panel, "ConfirmButton", "Shop", {-200.f, -240.f}, {360.f, 140.f});
    UiFactory::createButton(panel, "CloseButton", "X", {360.f, 310.f}, {110.f, 110.f});
    panel.addComponent<NotEnoughBossMoneyPanelController>();

    panel.findChild("CloseButton")->addComponent<BackKeyButton>();
    // The longer title shrinks to stay on one line.
    engine::Text& title = *panel.findChild("Title")->getComponent<engine::Text>();
    title.setResizeTextRange(kLeastTitleSize, title.fontSize());
    title.setResizeTextForBestFit(true);
}

void buildNotEnoughMoney(engine::Scene& scene)
{
    engine::GameObject& panel =
        dialog(scene, NotEngoughCash::kSceneName, "Not enough cash", "Boosts and instant cash in the shop help.");
    engine::Button& shop = UiFactory::createButton(panel, "ShopButton", "Shop", {-200.f, -240.f}, {360.f, 140.f});
    UiFactory::createButton(panel, NotEngoughCash::kExitButton, "X", {360.f, 310.f}, {110.f, 110.f});
    auto& controller = panel.addComponent<NotEngoughCash>();
    shop.onClick.addListener([&controller] { controller.SwitchScene(); });
}

engine::SceneRegistration g_bossMoney(NotEnoughBossMoneyPanelController::kSceneName, &buildNotEnoughBossMoney);
engine::SceneRegistration g_cash(NotEngoughCash::kSceneName, &buildNotEnoughMoney);
} // namespace
