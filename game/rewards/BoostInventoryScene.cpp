// The scene "BoostInventoryScene": a dimmed full screen with the inventory window: its title with
// the exit button, the tab bar ("TabBar", one "<Name>Tab" per page) and the pages ("Pages"): the
// boosts page with the running boosts, the total factor, the owned stacks, the shop button and the
// mystery boosts, and the instant-cash page (InstantCashPage). Row templates of both boost grids are registered here.
#include "game/rewards/BoostInventoryScene.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/rewards/BoostInventoryPanelController.h"
#include "game/rewards/InstantCashPage.h"
#include "game/rewards/InventoryTabs.h"

namespace
{
using engine::UiFactory;

// The offsets fit an origin in the window's centre with y upwards: the title at y 710, 140 high,
// ends at 780, half of the window's 1560. Inside "Pages" everything is shifted by -70, so a
// heading at 560 sits at 490 in the window and its top, 525, stays just under the tab bar's lower
// edge at 530.
constexpr engine::Vec2 kWindowSize{980.f, 1560.f};
// Three columns of 280 with two gaps of 20 take 880 of the grid's 900, so a wider row or gap needs
// a wider grid.
constexpr engine::Vec2 kActiveRowSize{280.f, 190.f};
// With the gap of 16, three rows take 482 of the grid's 620 units of height; a fourth brings it to
// 648.
constexpr engine::Vec2 kAvailableRowSize{900.f, 150.f};
const engine::Color kRowColor{0.85f, 0.8f, 0.7f, 1.f};

void buildActiveRow(engine::GameObject& row)
{
    UiFactory::place(row.addComponent<engine::RectTransform>(), {0.f, 0.f}, kActiveRowSize);
    row.addComponent<engine::Image>().setColor(kRowColor);
    UiFactory::createImage(row, "BoostImage", {0.f, 35.f}, {110.f, 110.f});
    engine::Image& panel = UiFactory::createImage(row, "TimeLeftPanel", {0.f, -65.f}, {260.f, 50.f});
    UiFactory::createText(panel.gameObject(), "TimeLeft", "", {0.f, 0.f}, {250.f, 46.f}, 34);
}

// Across the 900 units the pieces lie side by side: image -430 to -310, duration -290 to -30,
// count -20 to 200, button 225 to 435. Widening one means moving its neighbours. The button's own
// label stays empty because the separate child "Use" carries the text.
void buildAvailableRow(engine::GameObject& row)
{
    UiFactory::place(row.addComponent<engine::RectTransform>(), {0.f, 0.f}, kAvailableRowSize);
    row.addComponent<engine::Image>().setColor(kRowColor);
    UiFactory::createImage(row, "BoostImage", {-370.f, 0.f}, {120.f, 120.f});
    UiFactory::createText(row, "Duration", "", {-160.f, 0.f}, {260.f, 80.f}, 44);
    UiFactory::createText(row, "Left", "", {90.f, 0.f}, {220.f, 80.f}, 40);
    engine::Button& use = UiFactory::createButton(row, "Button", "", {330.f, 0.f}, {210.f, 110.f});
    UiFactory::createText(use.gameObject(), "Use", "", {0.f, 0.f}, {200.f, 100.f}, 42);
}

// Both registrations have to exist before the scene is built, since the builders below make their
// first rows through these paths and use the result without a null test.
engine::TemplateRegistration g_activeRow(BoostInventoryPanelController::kActiveRowTemplate, &buildActiveRow);
engine::TemplateRegistration g_availableRow(BoostInventoryPanelController::kAvailableRowTemplate, &buildAvailableRow);

// Returns the grid's object rather than its layout, because rows are added as children of that
// object. The column count is fixed, so further rows extend the grid downwards.
engine::GameObject& grid(engine::GameObject& page, const char* name, engine::Vec2 position, engine::Vec2 size,
                         engine::Vec2 cell, int columns)
{
    engine::RectTransform& rect = UiFactory::createUiObject(page, name);
    UiFactory::place(rect, position, size);
    auto& layout = rect.gameObject().addComponent<engine::GridLayoutGroup>();
    layout.cellSize = cell;
    layout.spacing = {20.f, 16.f};
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = columns;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    return rect.gameObject();
}

void buildRunningBoosts(engine::GameObject& page)
{
    UiFactory::createText(page, "ActiveBoostsTitle", "Running boosts", {0.f, 560.f}, {900.f, 70.f}, 48);
    // At y 430 this text lies within the area of the grid below (290 to 510), so the two share one
    // place on the page.
    UiFactory::createText(page, "NoActiveBoosts", "No boost is running", {0.f, 430.f}, {900.f, 80.f}, 44);
    engine::GameObject& active = grid(page, "ActiveBoostsGrid", {0.f, 400.f}, {900.f, 220.f}, kActiveRowSize, 3);
    BoostInventoryScene::addRow(active, BoostInventoryPanelController::kActiveRowTemplate)->setActive(false);
    engine::Image& total = UiFactory::createImage(page, "TotalFactor", {0.f, 235.f}, {900.f, 90.f});
    // "x1" matches what BoostManager::getBoostsFactor returns while nothing runs.
    UiFactory::createText(total.gameObject(), "TotalText", "x1", {-60.f, 0.f}, {500.f, 80.f}, 56);
    UiFactory::createButton(total.gameObject(), "DetailsButton", "?", {390.f, 0.f}, {90.f, 80.f});
}

void buildOwnedBoosts(engine::GameObject& page)
{
    UiFactory::createText(page, "AvailableBoostsTitle", "Your boosts", {0.f, 150.f}, {900.f, 70.f}, 48);
    engine::GameObject& available =
        grid(page, "AvailableBoostsGrid", {0.f, -200.f}, {900.f, 620.f}, kAvailableRowSize, 1);
    // This has to be the first addRow on the grid: it takes index 0, so the next row becomes
    // "Row1", the place of stack 0.
    BoostInventoryScene::addRow(available, BoostInventoryPanelController::kAvailableRowTemplate)->setActive(false);
    UiFactory::createImage(page, "BoostTutorialArrow", {-470.f, -10.f}, {70.f, 90.f}).gameObject().setActive(false);
}

void buildBoostsPage(engine::GameObject& pages, BoostInventoryPanelController& controller)
{
    engine::GameObject& page = UiFactory::createStretched(pages, BoostInventoryScene::kBoostsPage).gameObject();
    buildRunningBoosts(page);
    buildOwnedBoosts(page);
    engine::Button& shop = UiFactory::createButton(page, "ShopButton", "Shop", {-250.f, -600.f}, {360.f, 110.f});
    // The click handler keeps a reference to the controller, which therefore has to live as long
    // as the button; both belong to the same window.
    controller.bindClick(shop, [&controller] { controller.GoToShop(); });
    BoostInventoryScene::buildMysteryBoosts(page);
}

void buildBoostInventoryScene(engine::Scene& scene)
{
    engine::GameObject& root =
        DialogLayout::panel(scene, BoostInventoryScene::kCanvas, BoostInventoryScene::kWindow, kWindowSize);
    engine::Image& title = UiFactory::createImage(root, "TitlePanel", {0.f, 710.f}, {980.f, 140.f});
    UiFactory::createText(title.gameObject(), "Title", "Inventory", {0.f, 0.f}, {700.f, 120.f}, 64);
    UiFactory::createButton(title.gameObject(), "ExitButton", "X", {420.f, 0.f}, {120.f, 120.f});
    engine::RectTransform& tabs = UiFactory::createUiObject(root, BoostInventoryScene::kTabBar);
    UiFactory::place(tabs, {0.f, 580.f}, {980.f, 100.f});
    UiFactory::createButton(tabs.gameObject(), BoostInventoryScene::kBoostsTab, "Boosts", {-245.f, 0.f}, {470.f, 90.f});
    UiFactory::createButton(tabs.gameObject(), InstantCashPage::kTab, "Instant cash", {245.f, 0.f}, {470.f, 90.f});
    // "Pages" does not exist yet at this point, so InventoryTabs must not need the pages while it
    // is being constructed.
    tabs.gameObject().addComponent<InventoryTabs>();
    engine::RectTransform& pages = UiFactory::createUiObject(root, InventoryTabs::kPagesObject);
    UiFactory::place(pages, {0.f, -70.f}, {980.f, 1340.f});
    // The controller is made before the pages so that the shop button binds to it; it wakes once
    // the scene is complete.
    auto& controller = root.addComponent<BoostInventoryPanelController>();
    buildBoostsPage(pages.gameObject(), controller);
    InstantCashPage::build(pages.gameObject());
}

engine::SceneRegistration g_scene(BoostInventoryPanelController::kSceneName, &buildBoostInventoryScene);
} // namespace

// Gives nullptr, with nothing renamed, when the template yields no row.
engine::GameObject* BoostInventoryScene::addRow(engine::GameObject& grid, const char* templatePath)
{
    // The count is read before the row is made, as the new row is itself a child afterwards: an
    // empty grid gives "Row0", one with three children "Row3".
    const size_t index = grid.childCount();
    engine::GameObject* row = engine::Resources::instantiate(templatePath, &grid);
    if (row)
        row->setName("Row" + std::to_string(index));
    return row;
}
