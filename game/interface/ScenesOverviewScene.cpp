// The scene "ScenesOverviewScene": a dimmed full screen with the scenes overview: the title with
// the exit button, the totals of the city (idle cash per second, cash with its coin, boss money)
// and the business cards, in the 1080 x 1920 portrait design. The card template is registered
// here; the grid holds one card, the template of the copies. The parts later subsystems add
// (ScreenParts.h) run last.
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/CoinChanger.h"
#include "game/foundation/DialogLayout.h"
#include "game/foundation/IMapController.h"
#include "game/foundation/ScreenParts.h"
#include "game/interface/OverviewLayout.h"
#include "game/interface/ScenesOverviewPanelController.h"

namespace
{
using engine::UiFactory;
// Used for the template's root and for the grid's cells, so that both have the same size.
constexpr engine::Vec2 kCardSize{900.f, 300.f};

// Builds the template that cardAt() copies. The child names are the ones fillCard() searches for;
// a renamed child would simply stay unfilled, as the lookups skip missing objects.
void buildCard(engine::GameObject& card)
{
    OverviewLayout::cardRoot(card, kCardSize);
    UiFactory::createImage(card, "SceneImage", {-320.f, 0.f}, {220.f, 260.f});
    OverviewLayout::darkText(card, "Name", "", {60.f, 105.f}, {500.f, 60.f}, 40);
    const std::pair<const char*, const char*> rows[] = {
        {"Idle cash", "IdleCashValue"}, {"Floors", "UnlockedFloorsValue"}, {"x2 boost", "X2BoostValue"}};
    // Each row sits 55 lower than the last: y is 40, -15 and -70. The caption takes the value's
    // name plus "Label", such as "IdleCashValueLabel", so a search for the value cannot hit it.
    float y = 40.f;
    for (const auto& [label, value] : rows)
    {
        OverviewLayout::darkText(card, std::string(value) + "Label", label, {-80.f, y}, {220.f, 50.f}, 30);
        OverviewLayout::darkText(card, value, "", {150.f, y}, {240.f, 50.f}, 30);
        y -= 55.f;
    }
    UiFactory::createButton(card, "PrestigeButton", "Prestige", {350.f, -80.f}, {170.f, 90.f});
    // Starts hidden; checkIfPrestigePossible() shows it for an affordable prestige.
    UiFactory::createImage(card, "ExclamationMark", {430.f, -30.f}, {50.f, 50.f},
                           engine::spriteFromPath("Icons/exclamation_mark"))
        .gameObject()
        .setActive(false);
}

// A global object, so the template is registered during static initialization, ahead of the
// builder below that instantiates it by the same path.
engine::TemplateRegistration g_card(ScenesOverviewPanelController::kCardTemplate, &buildCard);

// fillTotals() finds the number by the path "TotalsPanel/" + name + "/Value", so both the panel's
// name and "Value" are fixed.
void buildTotal(engine::GameObject& totals, const char* name, const char* label, float x)
{
    engine::GameObject& panel = OverviewLayout::group(totals, name, {x, 0.f}, {290.f, 150.f});
    OverviewLayout::darkText(panel, "Label", label, {0.f, 40.f}, {280.f, 50.f}, 30);
    OverviewLayout::darkText(panel, "Value", "", {0.f, -30.f}, {280.f, 60.f}, 40);
}

void buildScenesOverviewScene(engine::Scene& scene)
{
    // The controller is added to this panel, and its child paths, such as "TitlePanel/ExitButton",
    // start from here.
    engine::GameObject& dialog = DialogLayout::panel(scene, ScenesOverviewPanelController::kCanvas, "Panel",
                                                     {980.f, 1640.f}, DialogLayout::kPanelColor);
    engine::GameObject& title = OverviewLayout::group(dialog, "TitlePanel", {0.f, 740.f}, {980.f, 140.f});
    OverviewLayout::darkText(title, "Title", "Businesses", {0.f, 0.f}, {700.f, 100.f}, 60);
    UiFactory::createButton(title, "ExitButton", "X", {420.f, 0.f}, {120.f, 120.f});

    engine::GameObject& totals = OverviewLayout::group(dialog, "TotalsPanel", {0.f, 560.f}, {920.f, 160.f});
    // Panels 290 wide at a spacing of 310 leave gaps of 20 and take up 910 of the 920 available.
    buildTotal(totals, "TotalIdleCashPanel", "Idle cash", -310.f);
    buildTotal(totals, "TotalCashPanel", "Cash", 0.f);
    buildTotal(totals, "TotalSuperCashPanel", "Boss money", 310.f);
    // buildTotal() has just created this child, hence the dereference without a check.
    engine::GameObject& cashPanel = *totals.findChild("TotalCashPanel");
    engine::Image& coin = UiFactory::createImage(cashPanel, "CoinImage", {-120.f, -30.f}, {50.f, 50.f});
    // fillTotals() later sets the Location of this component to the city shown.
    coin.gameObject().addComponent<CoinChanger>();

    engine::GameObject& grid = OverviewLayout::cardGrid(dialog, {0.f, -200.f}, {920.f, 1300.f}, kCardSize);
    // The grid needs this first card: cardAt(0) reuses it, and startDialog() hides it if the city
    // has no business to show.
    engine::Resources::instantiate(ScenesOverviewPanelController::kCardTemplate, &grid)
        ->setName(ScenesOverviewPanelController::cardName(0));
    // Added once the title, totals and grid exist, so its lookups by path can find them.
    ScenesOverviewPanelController& controller = dialog.addComponent<ScenesOverviewPanelController>();
    // Pictures are set for all business ids, because the city is known only when startDialog()
    // runs.
    for (const std::string& id : IMapController::businessSceneIds())
        controller.pictures[id] =
            engine::spriteFromPath(std::string(ScenesOverviewPanelController::kPicturePrefix) + id);
    ScreenParts::run(ScenesOverviewPanelController::kSceneName, scene);
}

engine::SceneRegistration regScenesOverviewScene(ScenesOverviewPanelController::kSceneName, &buildScenesOverviewScene);
} // namespace
