/*
 * Builds the objects that ShopOfferManager looks up and connects a manager to them. The offer row
 * and the result panel have to exist before addManager runs, because it finds both by path in the
 * window. Object names and the order of a row's children form a contract with ShopOfferManager, so
 * renaming or reordering them here breaks the lookups there.
 */
#include "game/shop/ShopOffersLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/shop/ShopOfferManager.h"

#include <string>

namespace
{
using engine::UiFactory;
using engine::Vec2;

constexpr Vec2 kRowSize{480.f, 170.f};
constexpr Vec2 kBoxSize{860.f, 1100.f};
constexpr Vec2 kResultRowSize{760.f, 130.f};
const engine::Color kDim{0.f, 0.f, 0.f, 0.6f};

void text(engine::GameObject& parent, const std::string& name, Vec2 at, Vec2 size, int fontSize)
{
    DialogLayout::darkText(parent, name, at, size, fontSize);
}

void buildResultRow(engine::GameObject& list, int index)
{
    engine::GameObject& row = UiFactory::createUiObject(list, "Row" + std::to_string(index)).gameObject();
    // Each row lies 140 below the one before, its height of 130 plus a gap of 10: row 0 is at -65,
    // row 1 at -205.
    UiFactory::place(*row.getComponent<engine::RectTransform>(),
                     {0.f, -kResultRowSize.y / 2.f - static_cast<float>(index) * (kResultRowSize.y + 10.f)},
                     kResultRowSize, {0.5f, 1.f});
    // Name, picture and amount must be created in this order, since the manager reads them as
    // children 0, 1 and 2.
    text(row, "Name", {-60.f, 0.f}, {420.f, 80.f}, 44);
    UiFactory::createImage(row, "Picture", {-330.f, 0.f}, {110.f, 110.f});
    UiFactory::createImage(row, "Amount", {300.f, 0.f}, {110.f, 110.f});
    // Rows stay hidden until setOfferPanelValues fills and activates them.
    row.setActive(false);
}
} // namespace

void ShopOffersLayout::buildOffers(engine::GameObject& section)
{
    engine::GameObject& offers = UiFactory::createUiObject(section, "Offers").gameObject();
    // The only row, so only the first offer has a place; the manager goes by position, not by this
    // name.
    engine::RectTransform& row = UiFactory::createStretched(offers, "shopOffer2");
    row.gameObject().addComponent<engine::Image>().setColor(DialogLayout::kPanelColor);
    UiFactory::createImage(row.gameObject(), "ContentImage", {-170.f, 0.f}, {120.f, 120.f});
    text(row.gameObject(), "Text", {60.f, 52.f}, {320.f, 50.f}, 36);
    text(row.gameObject(), "TimeLeft", {60.f, 4.f}, {320.f, 40.f}, 30);
    // Gets its listener later, when the manager fills the row.
    UiFactory::createButton(row.gameObject(), "Button", "Get", {60.f, -50.f}, {240.f, 56.f});
}

void ShopOffersLayout::buildResultPanel(engine::GameObject& window)
{
    engine::GameObject& overlay = UiFactory::createStretched(window, "OfferPanel").gameObject();
    overlay.addComponent<engine::Image>().setColor(kDim);
    // Named "Content" because kOfferListPath starts with it; the list further down carries the
    // same name as the path's last part.
    engine::GameObject& box =
        UiFactory::createImage(overlay, "Content", {0.f, 0.f}, kBoxSize, nullptr, DialogLayout::kPanelColor)
            .gameObject();
    DialogLayout::darkText(box, "Title", {0.f, 460.f}, {600.f, 100.f}, 56).setText("You receive");
    // The reference stays valid because the button sits inside the overlay it hides.
    UiFactory::createButton(box, "CloseOfferPanel", "X", {360.f, 480.f}, {110.f, 110.f})
        .onClick.addListener([&overlay] { overlay.setActive(false); });
    engine::RectTransform& view = UiFactory::createStretched(box, "Scroll View", {50.f, 50.f, 170.f, 60.f});
    engine::RectTransform& viewport = UiFactory::createStretched(view.gameObject(), "Viewport");
    engine::RectTransform& list = UiFactory::createStretched(viewport.gameObject(), "Content");
    // Sets how many results can be listed; those beyond are logged and left out.
    for (int i = 0; i < kResultRows; ++i)
        buildResultRow(list.gameObject(), i);
    overlay.setActive(false);
}

ShopOfferManager& ShopOffersLayout::addManager(engine::GameObject& window)
{
    ShopOfferManager& manager = window.addComponent<ShopOfferManager>();
    // Must be set before the manager's start runs, or its offers find no row.
    manager.shopOffersParent = window.findChild("Scroll View/Viewport/Content/SpecialDeals/Offers");
    manager.offerPanel = window.findChild("OfferPanel");
    // The order is the index that getSpriteForItem uses, so a new picture belongs at the end.
    for (const char* item : {"Shop/bossmoney", "ChestInventory/chest_common", "ChestInventory/chest_rare",
                             "ChestInventory/chest_epic", "ChestInventory/chest_legendary", "Shop/instantcash"})
        manager.itemSprites.push_back(engine::spriteFromPath(item));
    manager.amountSprites.push_back(engine::spriteFromPath("ShopOffers/amount"));
    return manager;
}
