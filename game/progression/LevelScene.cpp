// The scene "LevelScene": a dimmed full screen with the level-up panel in the 1080 x 1920 portrait
// design: title and exit button, the worker picture, the bar towards the next boost level, four
// stat lines, the buy-amount bar with its backgrounds, the amount, the price and the upgrade button.
#include "engine/core/ChildLookup.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/foundation/IMapController.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/progression/LevelPopupPanelController.h"
#include "game/simulation/FloorBuilder.h"
#include "game/widgets/InactiveButtonHandler.h"
#include "game/widgets/TemporaryPrefabController.h"

namespace
{
using engine::UiFactory;
// Shared by the boost bar and the backgrounds of the buy-amount tabs.
constexpr engine::Color kBarColor{0.95f, 0.7f, 0.1f, 1.f};
// This is also the limit for a stage's values, as startDialog fills existing lines and adds none.
constexpr int kStatLines = 4;

/// "NextBoostPanel": the next boost level, its bar and the boss money it pays.
void buildNextBoost(engine::GameObject& panel)
{
    // The controller's awake finds this panel and its parts by name, so a renamed part would stop
    // being updated without an error.
    engine::RectTransform& nextRect = UiFactory::createUiObject(panel, "NextBoostPanel");
    UiFactory::place(nextRect, {120.f, 420.f}, {600.f, 200.f});
    engine::GameObject& next = nextRect.gameObject();
    UiFactory::createImage(next, "BoostBarBackground", {-40.f, 0.f}, {420.f, 60.f}, nullptr,
                           engine::Color{0.3f, 0.3f, 0.3f, 1.f});
    // The bar has the position and size of its background and is created after it, so the grey
    // shows wherever the bar is not filled. The level number comes next and lies over both.
    engine::Image& bar = UiFactory::createImage(next, "BoostBar", {-40.f, 0.f}, {420.f, 60.f}, nullptr, kBarColor);
    bar.setType(engine::Image::Type::Filled);
    bar.setFillMethod(engine::Image::FillMethod::Horizontal);
    // The bar starts empty and gets its real share at the first header refresh.
    bar.setFillAmount(0.f);
    DialogLayout::darkText(next, "NextBoostValue", {-40.f, 0.f}, {200.f, 60.f}, 40);
    // This object is also the starting point of the boss-money icons after a bought boost level.
    UiFactory::createImage(next, "BossMoneySymbol", {220.f, 0.f}, {70.f, 70.f}, nullptr,
                           engine::Color{0.2f, 0.7f, 0.3f, 1.f});
    DialogLayout::darkText(next, "AdditionalBossMoneyValue", {220.f, -70.f}, {160.f, 60.f}, 40);
}

/// "IdleStatsPanel" with four lines of "IdleStatName" and "IdleStatNumberPanel".
void buildStats(engine::GameObject& panel)
{
    // The controller treats every child of this panel as a stat line and hides those beyond the
    // stage's types, so nothing else should be placed in it.
    engine::GameObject& stats = UiFactory::createUiObject(panel, "IdleStatsPanel").gameObject();
    for (int i = 0; i < kStatLines; ++i)
    {
        engine::GameObject& line = UiFactory::createUiObject(stats, "IdleStat" + std::to_string(i + 1)).gameObject();
        // The lines stand at 270, 155, 40 and -75; a step of 115 with a height of 105 leaves a gap
        // of 10.
        UiFactory::place(*line.getComponent<engine::RectTransform>(), {0.f, 270.f - 115.f * i}, {860.f, 105.f});
        DialogLayout::darkText(line, "IdleStatName", {-200.f, 0.f}, {440.f, 100.f}, 40, engine::TextAnchor::MiddleLeft);
        engine::GameObject& numbers = UiFactory::createUiObject(line, "IdleStatNumberPanel").gameObject();
        UiFactory::place(*numbers.getComponent<engine::RectTransform>(), {230.f, 0.f}, {400.f, 100.f});
        DialogLayout::darkText(numbers, "IdleCurrentStat", {-90.f, 0.f}, {200.f, 100.f}, 44);
        engine::Text& gain = DialogLayout::darkText(numbers, "IdleUpgradeStat", {110.f, 0.f}, {200.f, 100.f}, 40);
        // Green replaces the dark text colour, to set the gain apart from the current value beside
        // it.
        gain.setColor(engine::Color{0.1f, 0.55f, 0.15f, 1.f});
    }
}

/// "UpgradeFactorPanel": "BuyAmountBar" (backgrounds first, drawn under the buttons), the amount,
/// the price and the upgrade button.
void buildUpgrade(engine::GameObject& panel)
{
    engine::GameObject& upgrade = UiFactory::createUiObject(panel, "UpgradeFactorPanel").gameObject();
    UiFactory::place(*upgrade.getComponent<engine::RectTransform>(), {0.f, -420.f}, {900.f, 480.f});
    engine::GameObject& bar = UiFactory::createUiObject(upgrade, "BuyAmountBar").gameObject();
    UiFactory::place(*bar.getComponent<engine::RectTransform>(), {0.f, 150.f}, {880.f, 130.f});
    // These must be the same strings as kExtensions in the controller, which builds the names of
    // the buttons and backgrounds from them.
    const char* extensions[] = {"1", "5", "10", "Max"};
    // The tabs are centred at -330, -110, 110 and 330. A background is 20 wider and higher than
    // its button, so it shows as a frame of 10 around the chosen one. All start hidden until
    // updateBuyAmountBar picks one.
    for (int i = 0; i < 4; ++i)
        UiFactory::createImage(bar, std::string("Factor") + extensions[i] + "Background", {-330.f + 220.f * i, 0.f},
                               {210.f, 124.f}, nullptr, kBarColor)
            .gameObject()
            .setActive(false);
    for (int i = 0; i < 4; ++i)
    {
        // The "x" belongs to the visible label only, giving "x1", "x5", "x10" and "Max"; the
        // object names go without it.
        const std::string label = std::string(i == 3 ? "" : "x") + extensions[i];
        engine::Button& button = UiFactory::createButton(bar, std::string("Factor") + extensions[i], label,
                                                         {-330.f + 220.f * i, 0.f}, {190.f, 104.f});
        button.gameObject().getComponent<engine::Image>()->setColor(engine::Color{0.25f, 0.27f, 0.32f, 1.f});
        // The label is the button's child "Text", the same path updateBuyAmountBar uses to
        // recolour it.
        if (auto* text = engine::componentAt<engine::Text>(button.gameObject(), "Text"))
            text->setColor(engine::Color{0.75f, 0.77f, 0.8f, 1.f}); // light on the dark tab until one is chosen
    }
    DialogLayout::darkText(upgrade, "FactorValue", {-300.f, -40.f}, {240.f, 90.f}, 52);
    DialogLayout::darkText(upgrade, "CashNeededValue", {-300.f, -140.f}, {300.f, 90.f}, 48);
    engine::Button& buy = UiFactory::createButton(upgrade, "UpgradeButton", "Upgrade", {200.f, -90.f}, {420.f, 180.f});
    // With the handler added here, the controller's awake finds it and does not add its own.
    buy.gameObject().addComponent<InactiveButtonHandler>();
}

void buildLevelScene(engine::Scene& scene)
{
    // The controller looks this canvas up by name and uses it as the parent of the cash hint and
    // of the boss-money icons.
    engine::Canvas& canvas = UiFactory::createCanvas(scene, "PanelCanvas");
    engine::GameObject& safeArea =
        UiFactory::createStretched(canvas.gameObject(), SceneChangeManager::kSafeAreaPanel).gameObject();
    // The dimmer is created before the panel, so it is drawn beneath it and darkens only what lies
    // behind the dialog.
    UiFactory::createStretched(safeArea, "Dimmer")
        .gameObject()
        .addComponent<engine::Image>()
        .setColor(engine::Color{0.f, 0.f, 0.f, 0.6f});
    engine::GameObject& panel = UiFactory::createImage(safeArea, "LevelPopupPanel", {0.f, 0.f}, {980.f, 1500.f},
                                                       nullptr, DialogLayout::kPanelColor)
                                    .gameObject();
    // The title must be a direct child with this name, as the header refresh writes to the path
    // "Text".
    DialogLayout::darkText(panel, "Text", {0.f, 660.f}, {760.f, 100.f}, 60);
    engine::Button& exit = UiFactory::createButton(panel, "ExitButton", "X", {420.f, 670.f}, {110.f, 110.f});
    engine::Button& cards = UiFactory::createButton(panel, "CardButton", "Cards", {-420.f, 670.f}, {110.f, 110.f});
    if (auto* label = engine::componentAt<engine::Text>(cards.gameObject(), "Text"))
        label->setFontSize(32); // "Cards" within the button
    UiFactory::createImage(panel, "LeImage", {-300.f, 420.f}, {260.f, 260.f});
    buildNextBoost(panel);
    buildStats(panel);
    buildUpgrade(panel);
    DialogLayout::addSound(panel, "Sound");
    // startDialog finds this sound by its name in the whole scene, not below the panel, so the
    // name should stay unique.
    DialogLayout::addSound(panel, "UpgradeButtonSound");
    // The controller is added after the elements, because its awake looks them up by name and
    // binds only those it finds.
    auto& controller = panel.addComponent<LevelPopupPanelController>();
    for (const std::string& id : IMapController::businessSceneIds())
        for (const char* kind : {"Floor", "Elevator", "Base"})
        {
            // The id "A1" and the kind "Floor" give the key "A1FloorSprite", the form
            // showWorkerPicture composes. The "A1" entries also serve as its fallback for other
            // scenes. The map has to be filled before startDialog reads it.
            const std::string name = id + kind + "Sprite";
            controller.workerPictures[name] = FloorBuilder::elementSprite(id, std::string("Workers/") + kind);
        }
    controller.bindExitClick(exit);
    // The capture refers to the component on the panel, not to a local object, so it remains valid
    // after this function returns. The button is a child of that same panel.
    controller.bindClick(cards, [&controller] { controller.OnCallCardPanelButton(); });
}

/// The "NotEnoughMoney" hint under "PanelCanvas".
void buildNotEnoughCash(engine::GameObject& root)
{
    UiFactory::place(root.addComponent<engine::RectTransform>(), {0.f, -100.f}, {800.f, 180.f});
    root.addComponent<engine::Image>().setColor(engine::Color{0.15f, 0.1f, 0.1f, 0.9f});
    // The text starts empty, and showNotEnoughCash fills in the localized message after creating
    // the hint.
    UiFactory::createText(root, TemporaryPrefabController::kTextChild, "", {0.f, 0.f}, {760.f, 160.f}, 56);
    root.addComponent<TemporaryPrefabController>();
}

// Both registrations are namespace-scope objects, so their constructors run at program start-up,
// without a call from elsewhere. They use the controller's own constants, which keeps the names
// used for loading and registering the same.
engine::TemplateRegistration regNotEnoughCash(LevelPopupPanelController::kNotEnoughCashTemplate, &buildNotEnoughCash);
engine::SceneRegistration regLevelScene(LevelPopupPanelController::kSceneName, &buildLevelScene);
} // namespace
