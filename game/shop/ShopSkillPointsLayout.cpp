/*
 * Builds the skill-point rows of the shop and a confirmation panel for each, looping over the same
 * table ShopPanelController::kSkillPointRows, so a row and its panel always come from one entry.
 * City, points and boss-money price are worked out from the row's name; nothing is stored between
 * calls. The two build methods work under different parents and can run in either order. They lay
 * out objects and attach no click handlers.
 */
#include "game/shop/ShopSkillPointsLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/progression/SkillTreeManager.h"
#include "game/shop/ShopPanelController.h"

#include <string>

namespace
{
using engine::UiFactory;
using engine::Vec2;

// Half the box is 430 by 280, so the X at (360, 210), 110 across, ends 15 units inside the right
// and top edges.
constexpr Vec2 kBoxSize{860.f, 560.f};
constexpr Vec2 kPriceButtonSize{210.f, 100.f};
const engine::Color kDim{0.f, 0.f, 0.f, 0.6f};
const char* const kCityNames[] = {"New York", "Chicago", "Hollywood", "Las Vegas"};

// Locations count from 1 and the array from 0: location 1 gives "New York", 4 gives "Las Vegas".
// The row's name must yield 1 to 4, since the index is not checked.
std::string cityName(const char* row)
{
    return kCityNames[ShopPanelController::getLocationFromName(row) - 1];
}

std::string pointsText(const char* row)
{
    // The count comes from the row's name, so the title and the purchase question cannot disagree
    // about it.
    const int points = ShopPanelController::pointsOfRow(row);
    return std::to_string(points) + (points == 1 ? " point" : " points");
}

void text(engine::GameObject& parent, const std::string& name, const std::string& value, Vec2 at, Vec2 size,
          int fontSize)
{
    DialogLayout::darkText(parent, name, at, size, fontSize).setText(value);
}

/// A price button: the currency above it, its "Price" on it.
void priceButton(engine::GameObject& row, const std::string& name, const std::string& currency, float x)
{
    text(row, name + "Label", currency, {x, -30.f}, {220.f, 44.f}, 30);
    engine::Button& button = UiFactory::createButton(row, name, "", {x, -110.f}, kPriceButtonSize);
    // The button's own caption stays empty; the amount goes into a child named "Price", which can
    // be found and filled separately.
    engine::Text& price = UiFactory::createText(button.gameObject(), "Price", "", {0.f, 0.f}, kPriceButtonSize, 40);
    UiFactory::stretch(*price.rectTransform(), {10.f, 10.f, 8.f, 8.f});
}

void buildRow(engine::GameObject& section, const char* name)
{
    // The position is left at zero because the section's grid places its cells.
    engine::GameObject& row = UiFactory::createImage(section, name, {0.f, 0.f}, ShopSkillPointsLayout::kRowSize,
                                                     nullptr, DialogLayout::kPanelColor)
                                  .gameObject();
    text(row, "Title", cityName(name) + ": " + pointsText(name), {0.f, 135.f}, {440.f, 50.f}, 38);
    text(row, "YouHaveLabelSkill", "Points", {-110.f, 80.f}, {200.f, 44.f}, 32);
    text(row, "YouHaveTextSkill", "", {110.f, 80.f}, {200.f, 44.f}, 32);
    text(row, "YouHaveLabelCash", "Cash", {-110.f, 30.f}, {200.f, 44.f}, 32);
    text(row, "YouHaveTextCash", "", {110.f, 30.f}, {200.f, 44.f}, 32);
    // The button centres lie 230 apart and each is 210 wide, which leaves a gap of 20 between
    // them.
    priceButton(row, "ButtonBossMoney", "Boss money", -115.f);
    priceButton(row, "ButtonCash", "Cash", 115.f);
}
} // namespace

void ShopSkillPointsLayout::buildRows(engine::GameObject& section)
{
    for (const ShopPanelController::SkillPointRow& row : ShopPanelController::kSkillPointRows)
        buildRow(section, row.row);
}

void ShopSkillPointsLayout::buildConfirmPanels(engine::GameObject& scrollView)
{
    for (const ShopPanelController::SkillPointRow& row : ShopPanelController::kSkillPointRows)
    {
        engine::GameObject& overlay = UiFactory::createStretched(scrollView, row.confirmPanel).gameObject();
        overlay.addComponent<engine::Image>().setColor(kDim);
        engine::GameObject& box =
            UiFactory::createImage(overlay, "Content", {0.f, 0.f}, kBoxSize, nullptr, DialogLayout::kPanelColor)
                .gameObject();
        const int points = ShopPanelController::pointsOfRow(row.row);
        text(box, "Title", cityName(row.row), {0.f, 190.f}, {600.f, 90.f}, 54);
        // The price grows linearly: a ten-point row asks for ten times kBossMoneyPerPoint, with no
        // discount.
        text(box, "Text",
             "Buy " + pointsText(row.row) + " for " + std::to_string(points * SkillTreeManager::kBossMoneyPerPoint) +
                 " boss money?",
             {0.f, 40.f}, {760.f, 160.f}, 44);
        UiFactory::createButton(box, "Button", "Buy", {0.f, -180.f}, {420.f, 140.f});
        UiFactory::createButton(box, "CloseButton", "X", {360.f, 210.f}, {110.f, 110.f});
        // Hidden only after its children are built; each overlay covers the whole scroll view, so
        // one left active would cover the rows.
        overlay.setActive(false);
    }
}
