/*
 * Lays out a one-column grid under a title and gives it a hidden first row. Rows come from a
 * template that a namespace-scope object registers during static initialisation, before any page
 * is built. The page and the template share the child names of the controller class, so a renamed
 * child has to change there for both sides to keep matching.
 */
#include "game/rewards/InstantCashPage.h"

#include "engine/core/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiFactory.h"
#include "game/rewards/BoostInventoryScene.h"
#include "game/rewards/InstantCashInventoryPanelController.h"

namespace
{
using engine::UiFactory;
using Panel = InstantCashInventoryPanelController;
// Also the grid's cell size, as wide as the grid itself. With 16 between rows, seven rows take 7 x
// 150 + 6 x 16 = 1146 of the grid's height of 1160.
constexpr engine::Vec2 kRowSize{900.f, 150.f};
constexpr engine::Color kRowColor{0.85f, 0.8f, 0.7f, 1.f};

void buildRow(engine::GameObject& row)
{
    UiFactory::place(row.addComponent<engine::RectTransform>(), {0.f, 0.f}, kRowSize);
    row.addComponent<engine::Image>().setColor(kRowColor);
    UiFactory::createText(row, Panel::kDurationChild, "", {-250.f, 0.f}, {300.f, 80.f}, 44);
    UiFactory::createText(row, Panel::kLeftChild, "", {40.f, 0.f}, {260.f, 80.f}, 40);
    engine::Button& use = UiFactory::createButton(row, Panel::kButtonChild, "", {330.f, 0.f}, {210.f, 110.f});
    UiFactory::createText(use.gameObject(), Panel::kUseChild, "", {0.f, 0.f}, {200.f, 100.f}, 42);
}

const engine::TemplateRegistration regRow(Panel::kRowTemplate, &buildRow);
} // namespace

void InstantCashPage::build(engine::GameObject& pages)
{
    engine::GameObject& page = UiFactory::createStretched(pages, kPage).gameObject();
    UiFactory::createText(page, "AvailableItemsTitle", "Instant cash", {0.f, 560.f}, {900.f, 70.f}, 48);
    engine::RectTransform& gridRect = UiFactory::createUiObject(page, Panel::kGridObject);
    UiFactory::place(gridRect, {0.f, -60.f}, {900.f, 1160.f});
    engine::GridLayoutGroup& grid = gridRect.gameObject().addComponent<engine::GridLayoutGroup>();
    grid.cellSize = kRowSize;
    grid.spacing = {20.f, 16.f};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    // The first row is the hidden spare that the first stack takes.
    if (engine::GameObject* spare = BoostInventoryScene::addRow(gridRect.gameObject(), Panel::kRowTemplate))
        spare->setActive(false);
    // Added last, when the grid and its spare row already exist under the page.
    page.addComponent<InstantCashInventoryPanelController>();
}
