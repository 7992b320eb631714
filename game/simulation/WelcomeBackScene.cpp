// The scene "WelcomeBackScene": a dimmed full screen with the welcome-back panel: the summary text,
// the earnings counting up, the offer to collect twice, and the buttons to collect once or twice,
// in the 1080 x 1920 portrait design.
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/simulation/CashCounter.h"
#include "game/simulation/OfflineManager.h"
#include "game/simulation/WelcomeBackPanelController.h"

namespace
{
using engine::UiFactory;

/// "Panel" with "PanelImage/InfoPanel/Content_Smal/MoneyAmount" and "BonusPanel/Text".
void buildInfo(engine::GameObject& dialog)
{
    // The nested names spell out the path in kEarningsPath, including "Content_Smal". Renaming or
    // moving one of them leaves the controller without its earnings text.
    engine::GameObject& panel = UiFactory::createStretched(dialog, "Panel").gameObject();
    engine::GameObject& image = UiFactory::createStretched(panel, "PanelImage").gameObject();
    engine::GameObject& info = UiFactory::createStretched(image, "InfoPanel").gameObject();
    engine::GameObject& content = UiFactory::createStretched(info, "Content_Smal").gameObject();
    engine::Text& amount = DialogLayout::darkText(content, "MoneyAmount", {0.f, 150.f}, {800.f, 140.f}, 96);
    // Same place and size as the amount, so the translucent colour lies exactly over the digits.
    engine::Text& glow = DialogLayout::darkText(content, "MoneyAmountGlow", {0.f, 150.f}, {800.f, 140.f}, 96);
    glow.setColor(engine::Color{1.f, 0.85f, 0.2f, 0.35f});
    CashCounter& counter = content.addComponent<CashCounter>();
    // The counter is handed both texts, so that the amount and its glow can show the same figure.
    counter.amountText = &amount;
    counter.textGlow = &glow;
    // Placed under "Panel" and not under the image, as kDoubleEarningsPath expects.
    engine::GameObject& bonus = UiFactory::createStretched(panel, "BonusPanel").gameObject();
    DialogLayout::darkText(bonus, "Text", {0.f, -60.f}, {820.f, 120.f}, 44);
}

void buildWelcomeBackScene(engine::Scene& scene)
{
    // The controller sits on this object and searches from it, so what it looks up has to be built
    // below it.
    engine::GameObject& dialog =
        DialogLayout::panel(scene, "WelcomeBackCanvas", "WelcomeBackPanel", {960.f, 1300.f}, DialogLayout::kPanelColor);
    DialogLayout::darkText(dialog, WelcomeBackPanelController::kSummaryObject, {0.f, 420.f}, {860.f, 300.f}, 44);
    buildInfo(dialog);
    UiFactory::createButton(dialog, WelcomeBackPanelController::kButtonX1Object, "Collect", {-220.f, -420.f},
                            {380.f, 160.f});
    // The caption given here lasts only until the controller's update writes its own.
    UiFactory::createButton(dialog, WelcomeBackPanelController::kButtonX2Object, "x2", {220.f, -420.f}, {380.f, 160.f});
    engine::Button& exit = UiFactory::createButton(dialog, WelcomeBackPanelController::kExitButtonObject, "X",
                                                   {400.f, 570.f}, {120.f, 120.f});
    // Added last, so that the buttons and texts exist when the controller's awake looks them up.
    dialog.addComponent<WelcomeBackPanelController>().bindExitClick(exit);
}

// Constructing this object at program start registers the builder under the scene's name.
engine::SceneRegistration regWelcomeBackScene(OfflineManager::kWelcomeBackScene, &buildWelcomeBackScene);
} // namespace
