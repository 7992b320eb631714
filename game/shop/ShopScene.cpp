// The scene "ShopScene": the shop window with its top bar, the scrolling list of sections and the
// hidden confirm, offer and result panels (names in ShopScene.h).
#include "game/shop/ShopScene.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/rewards/BoostSprites.h"
#include "game/shop/ShareApp.h"
#include "game/shop/ShopBottomNavBarController.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopOffersLayout.h"
#include "game/shop/ShopPanelController.h"
#include "game/shop/ShopSales.h"
#include "game/shop/ShopSkillPointsLayout.h"

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/shop/VoucherManager.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

namespace
{
using engine::UiFactory;
using engine::Vec2;
using Handler = std::function<void()>;

// Sizes are in canvas units and depend on each other. The scroll view is inset by 20 on the left
// and right, so 1040 - 40 gives the list width of 1000, and two entries with their gap take 480 +
// 20 + 480 = 980 of it. Widening an entry by more than 10 makes a row wider than the list.
constexpr Vec2 kWindowSize{1040.f, 1860.f};
constexpr float kTopNavHeight = 150.f;
constexpr float kListWidth = 1000.f;
constexpr Vec2 kEntrySize{480.f, 170.f};
constexpr float kEntrySpacing = 20.f;
constexpr float kTitleHeight = 90.f;
constexpr Vec2 kBoxSize{900.f, 860.f};
const engine::Color kSectionColor{0.85f, 0.8f, 0.7f, 1.f};
const engine::Color kDim{0.f, 0.f, 0.f, 0.6f};
/// A price label's text until the store knows the price.
constexpr const char* kUnknownPrice = "-";

// The returned reference lets a caller keep the label and change it later, as buildReferral does
// with the code label.
engine::Text& label(engine::GameObject& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                    int fontSize)
{
    engine::Text& t = DialogLayout::darkText(parent, name, at, size, fontSize);
    t.setText(text);
    return t;
}

/// A button named after its handler, with its label in "Text" at a size that fits the button.
engine::Button& button(engine::GameObject& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                       Handler handler)
{
    // The button gets an empty caption of its own; the visible text is a separate "Text" child,
    // stretched with margins so that it follows the button's size. An empty `text` adds no such
    // child, which leaves room for callers that put their own labels on the button.
    engine::Button& b = UiFactory::createButton(parent, name, "", at, size);
    if (!text.empty())
    {
        engine::Text& t = UiFactory::createText(b.gameObject(), "Text", text, {0.f, 0.f}, size, 38);
        UiFactory::stretch(*t.rectTransform(), {12.f, 12.f, 8.f, 8.f});
    }
    // An empty std::function is not added, because calling one throws std::bad_function_call.
    if (handler)
        b.onClick.addListener(std::move(handler));
    return b;
}

// Stacks the list from top to bottom and creates the hidden panels over it. It lives only while
// buildShopScene runs, so no button handler may capture the builder itself; handlers hold the
// ShopManager, a component of the window, and copies of the names they need.
class Builder
{
public:
    Builder(engine::GameObject& window, ShopManager& shop) : _window(window), _shop(shop) {}

    void topNav()
    {
        // Positions count from the window's centre: y = (1860 - 150) / 2 = 855, so the bar reaches
        // from 780 to 930, which is the window's top edge.
        engine::GameObject& top =
            UiFactory::createImage(_window, ShopPanelController::kTopNav, {0.f, (kWindowSize.y - kTopNavHeight) / 2.f},
                                   {kWindowSize.x, kTopNavHeight}, nullptr, kSectionColor)
                .gameObject();
        counter(top, "Cash", -250.f);
        counter(top, "Super Cash", 170.f);
        UiFactory::createButton(top, "Exit", "X", {440.f, 0.f}, {120.f, 120.f});
    }

    // Must run before anchor(), section() and looseRow(), which dereference the content pointer
    // that is set here.
    engine::GameObject& list()
    {
        engine::RectTransform& view =
            UiFactory::createStretched(_window, "Scroll View", {20.f, 20.f, kTopNavHeight + 10.f, 20.f});
        engine::RectTransform& viewport = UiFactory::createStretched(view.gameObject(), "Viewport");
        viewport.gameObject().addComponent<engine::RectMask2D>();
        engine::RectTransform& content = UiFactory::createUiObject(viewport.gameObject(), "Content");
        // Anchors and pivot both sit at the top centre, so the content grows downwards when its
        // height is raised, and sections already placed keep their distance from the top.
        content.setAnchors({0.5f, 1.f}, {0.5f, 1.f});
        content.setPivot({0.5f, 1.f});
        content.setAnchoredPosition({0.f, 0.f});
        engine::ScrollRect& scroll = view.gameObject().addComponent<engine::ScrollRect>();
        scroll.horizontal = false;
        scroll.movementType = engine::ScrollRect::MovementType::Clamped;
        scroll.setViewport(&viewport);
        scroll.setContent(&content);
        _content = &content;
        return content.gameObject();
    }

    /// A section without entries, of no height, where the next section begins.
    void anchor(const std::string& name)
    {
        // The running height is not advanced, so the next section starts at the same y. After the
        // boosts section (850 high plus a gap of 20) that is -870.
        engine::RectTransform& rt = UiFactory::createUiObject(_content->gameObject(), name);
        UiFactory::place(rt, {0.f, -_height}, {kListWidth, 0.f}, {0.5f, 1.f});
    }

    /// A section of `rows` rows of two entries of the size `cell`, below the previous one.
    engine::GameObject& section(const std::string& name, const std::string& title, int rows, Vec2 cell = kEntrySize)
    {
        // For example, 4 rows of the default entry give 90 + 4 * (170 + 20) = 850. The height
        // comes from `rows` and not from the entries added later, so a caller that adds more than
        // rows * 2 entries makes them run into the next section.
        const float height = kTitleHeight + static_cast<float>(rows) * (cell.y + kEntrySpacing);
        engine::RectTransform& rt = UiFactory::createUiObject(_content->gameObject(), name);
        // The position is that of the section's centre, measured from the content's top. The first
        // section, 850 high, lies at -425 and so covers 0 to -850.
        UiFactory::place(rt, {0.f, -_height - height / 2.f}, {kListWidth, height}, {0.5f, 1.f});
        auto& grid = rt.gameObject().addComponent<engine::GridLayoutGroup>();
        grid.cellSize = cell;
        grid.spacing = {kEntrySpacing, kEntrySpacing};
        // Keeps the first row of cells below the heading, which lies in this strip.
        grid.padding.top = kTitleHeight;
        grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid.constraintCount = 2;
        grid.childAlignment = engine::TextAnchor::UpperCenter;
        // Centres the heading in the top strip: for a height of 850 it is (850 - 90) / 2 = 380
        // above the middle, covering 335 to 425.
        engine::Text& heading = UiFactory::createText(
            rt.gameObject(), "Title", title, {0.f, (height - kTitleHeight) / 2.f}, {kListWidth, kTitleHeight}, 50);
        heading.setColor(engine::Color::white());
        // Without this the grid would treat the heading as its first cell and push every entry one
        // place on.
        heading.gameObject().addComponent<engine::LayoutElement>().ignoreLayout = true;
        // Moves the start of the next section below this one and its gap, then enlarges the
        // content to match, since the scroll range follows the content's size.
        _height += height + kEntrySpacing;
        _content->setSizeDelta({kListWidth, _height});
        return rt.gameObject();
    }

    /// Entries directly in the content, side by side below the last section: empty frames of an
    /// entry's size that the caller fills.
    std::vector<engine::GameObject*> looseRow(const std::vector<std::string>& names)
    {
        std::vector<engine::GameObject*> frames;
        // The start is chosen for two frames: x is -250 and then 250, which centres the pair with
        // a gap of 20. Any other number of names would lie off centre.
        float x = -(kEntrySize.x + kEntrySpacing) / 2.f;
        for (const std::string& name : names)
        {
            engine::Image& frame =
                UiFactory::createImage(_content->gameObject(), name, {x, 0.f}, kEntrySize, nullptr, kSectionColor);
            // The frame is placed a second time to anchor it to the content's top centre, as the
            // sections are; only then does -_height measure from the top of the list.
            UiFactory::place(*frame.gameObject().getComponent<engine::RectTransform>(),
                             {x, -_height - kEntrySize.y / 2.f}, kEntrySize, {0.5f, 1.f});
            frames.push_back(&frame.gameObject());
            x += kEntrySize.x + kEntrySpacing;
        }
        // One step for the whole row, after the loop, because the frames share the same y.
        _height += kEntrySize.y + kEntrySpacing;
        _content->setSizeDelta({kListWidth, _height});
        return frames;
    }

    engine::Button& entry(engine::GameObject& section, const std::string& handler, const std::string& text,
                          Handler action)
    {
        // The position does not matter here, as the section's grid arranges its direct children.
        return button(section, handler, text, {0.f, 0.f}, kEntrySize, std::move(action));
    }

    /// An entry the screen shows or hides: a frame named `frame` around the handler's button.
    engine::GameObject& managedEntry(engine::GameObject& section, const std::string& frame, const std::string& handler,
                                     const std::string& text, Handler action)
    {
        // The frame is the grid's child and the button lies inside it. The frame is returned, so
        // setActive on the result hides the entry as a whole, while the button keeps its handler's
        // name.
        engine::GameObject& holder = UiFactory::createUiObject(section, frame).gameObject();
        button(holder, handler, text, {0.f, 0.f}, kEntrySize, std::move(action));
        return holder;
    }

    /// Opens the panel; the panel's close button is `closer`.
    Handler show(const std::string& panel)
    {
        // The panel is looked up by name when the button is tapped, not now. That is why the list
        // can be built before the panels it opens, and why the name given here must match the one
        // later passed to panel() exactly.
        ShopManager* shop = &_shop;
        return [shop, panel] { shop->setShown(panel, true); };
    }

    /// A hidden panel over the whole window that takes every tap below it; its buttons lie on it. Its
    /// close button `closer` hides it, or runs `onClose` when one is given.
    engine::GameObject& panel(const std::string& name, const std::string& title, const std::string& closer,
                              Handler onClose = nullptr)
    {
        engine::GameObject& overlay = UiFactory::createStretched(_window, name).gameObject();
        overlay.addComponent<engine::Image>().setColor(kDim);
        UiFactory::createImage(overlay, "Box", {0.f, 0.f}, kBoxSize, nullptr, DialogLayout::kPanelColor);
        label(overlay, "Title", title, {0.f, 340.f}, {660.f, 100.f}, 56);
        // A given `onClose` replaces the hiding and does not add to it, so such a handler has to
        // take care of hiding the panel itself. The default copies the name, because the parameter
        // is gone by the time the button is tapped.
        if (!onClose)
            onClose = [shop = &_shop, name] { shop->setShown(name, false); };
        button(overlay, closer, "X", {380.f, 360.f}, {110.f, 110.f}, std::move(onClose));
        // The panel starts inactive, but its children exist and can still be filled in by the
        // caller through the returned object.
        overlay.setActive(false);
        return overlay;
    }

    /// A panel that sells one item: its text, its price label (filled by the store) and its buy button.
    engine::GameObject& offer(const std::string& name, const std::string& title, const std::string& closer,
                              const std::string& contents, const std::string& priceLabel, const std::string& buyer,
                              const std::string& productId)
    {
        engine::GameObject& p = panel(name, title, closer);
        label(p, "Contents", contents, {0.f, 80.f}, {800.f, 360.f}, 40);
        // An empty label name leaves the price out. Otherwise the label shows "-" under the name
        // by which the store's price is to be filled in.
        if (!priceLabel.empty())
            label(p, priceLabel, kUnknownPrice, {0.f, -170.f}, {600.f, 80.f}, 48);
        // BuyProductID is static, so the handler needs nothing but its own copy of the product id.
        // Tapping it does not hide the offer from here.
        button(p, buyer, "Buy", {0.f, -300.f}, {420.f, 140.f}, [productId] { ShopManager::BuyProductID(productId); });
        return p;
    }

    /// A result panel with a text, and a picture when asked.
    engine::GameObject& result(const std::string& name, const std::string& title, const std::string& closer,
                               const std::string& text, const std::string& image = {}, Handler onClose = nullptr)
    {
        // `text` and `image` are the names of the child objects, not what they show: the label
        // starts empty and the picture has no sprite until someone finds them by name and fills
        // them.
        engine::GameObject& p = panel(name, title, closer, std::move(onClose));
        if (!image.empty())
            UiFactory::createImage(p, image, {0.f, 60.f}, {260.f, 260.f});
        label(p, text, "", {0.f, -170.f}, {800.f, 100.f}, 50);
        return p;
    }

    ShopManager& shop() { return _shop; }
    engine::GameObject& window() { return _window; }

private:
    void counter(engine::GameObject& top, const std::string& name, float x)
    {
        // The number is a child called "Text" of the named frame, so it is reached as
        // "Cash"/"Text" and not by a name of its own.
        engine::GameObject& frame =
            UiFactory::createImage(top, name, {x, 0.f}, {380.f, 110.f}, nullptr, DialogLayout::kPanelColor)
                .gameObject();
        label(frame, "Text", "", {0.f, 0.f}, {360.f, 100.f}, 52);
    }

    engine::GameObject& _window;
    ShopManager& _shop;
    // Null until list() has run.
    engine::RectTransform* _content = nullptr;
    // The depth used so far, counted downwards from the content's top as a positive number and
    // negated when something is placed. It includes the gap after the last section.
    float _height = 0.f;
};

void buildBoosts(Builder& b)
{
    // Four rows hold eight entries: the free boost and up to seven boost sales. A further boost
    // sale needs another row here.
    engine::GameObject& s = b.section("Boosts", "Boosts", 4);
    b.managedEntry(s, "freeBoostButton", "OpenFreeX2Boost", "Free x2 for 1h", b.show("ConfirmPurchasePanel1h2xFree"));
    for (const ShopSales::Sale& sale : ShopSales::sales())
        if (sale.item == ShopSales::Item::Boost)
        {
            // Dereferenced below, so every sale of the kind Boost must carry a name that
            // ShopSales::boost knows.
            const ShopSales::BoostKind* kind = ShopSales::boost(sale.itemName);
            const std::string name = sale.itemName;
            // The duration is the name up to and including its first 'h' or 'd'. For "1h2x" that
            // letter is at index 1, so substr(0, 2) gives "1h" and the label reads "x2 1h: " and
            // the price; the button is named "OpenPurchasePanel1h2x". A name without either letter
            // would give an empty duration, since npos + 1 wraps to 0.
            b.entry(s, "OpenPurchasePanel" + name,
                    "x" + std::to_string(kind->factor) + " " + name.substr(0, name.find_first_of("hd") + 1) + ": " +
                        std::to_string(sale.price),
                    b.show(sale.confirmPanel));
        }
}

// Adds one entry for each sale of the given kind, in the order of the sales table. The caller's
// section must have enough rows for them.
void buildSaleEntries(Builder& b, engine::GameObject& s, ShopSales::Item item, const std::string& openerPrefix,
                      const std::string& openerSuffix)
{
    for (const ShopSales::Sale& sale : ShopSales::sales())
        if (sale.item == item)
        {
            // Only the ending is cut off: "RareChest" becomes "Rare", which gives the button
            // "OpenRareChestPanel" with the prefix and suffix of the chests, and the label "Rare:
            // " with the price.
            std::string shortName = sale.itemName;
            for (const char* suffix : {"Chest", "CardSet"})
                if (shortName.ends_with(suffix))
                    shortName.resize(shortName.size() - std::string(suffix).size());
            b.entry(s, openerPrefix + shortName + openerSuffix, shortName + ": " + std::to_string(sale.price),
                    b.show(sale.confirmPanel));
        }
}

void buildInstantCash(Builder& b)
{
    // "TimeTravel" names the same place: the instant cash jumps the income ahead.
    b.anchor("TimeTravel");
    engine::GameObject& s = b.section("instantCash", "Instant cash", 2);
    // This table sets the order on screen and ties each button name to a span. The span must equal
    // the itemName of an instant cash sale letter for letter, because the sale found for it is
    // dereferenced without a fallback.
    const std::pair<const char*, const char*> openers[] = {
        {"Open12hICPanel", "12 Hours"}, {"Open3dICPanel", "3 Days"}, {"Open7dICPanel", "7 Days"}};
    for (const auto& [handler, span] : openers)
    {
        const ShopSales::Sale* sale = nullptr;
        // The names are compared as std::string, as comparing two const char* would compare
        // addresses.
        for (const ShopSales::Sale& candidate : ShopSales::sales())
            if (candidate.item == ShopSales::Item::InstantCash && std::string(candidate.itemName) == span)
                sale = &candidate;
        ShopManager& shop = b.shop();
        // Unlike the other sales, this one opens through openInstantCashPreview and not show(),
        // since its panel has an empty text that must be filled with the amount first. The span is
        // copied into the handler.
        b.entry(s, handler, std::string(span) + ": " + std::to_string(sale->price),
                [&shop, span = std::string(span)] { shop.openInstantCashPreview(span); });
    }
}

void buildPacks(Builder& b)
{
    engine::GameObject& s = b.section("Packages", "Packages", 3);
    b.managedEntry(s, "WelcomePackButton", "OpenWelcomePackPanel", "Welcome Package", b.show("WelcomePackPanel"));
    // Shown once the welcome pack is bought.
    b.managedEntry(s, "BossPackButton", "OpenBossPackPanel", "Boss Package", b.show("BossPackPanel")).setActive(false);
    b.managedEntry(s, "ChicagoPackButton", "OpenChicagoPackPanel", "Chicago Package", b.show("ChicagoPackPanel"));
    b.managedEntry(s, "HollywoodPackage", "OpenHollywoodPackPanel", "Hollywood Package",
                   b.show("HollywoodPackagePanel"));
    b.managedEntry(s, "LasVegasPackage", "openLasVegasPackagePanel", "Las Vegas Package",
                   b.show("LasVegasPackagePanel"));
    engine::GameObject& deals = b.section("SpecialDeals", "Special deals", 3);
    b.managedEntry(deals, "OneTimeOffer", "openOneTimeOfferPanel", "One Time Offer", b.show("OneTimeOfferPanel"));
    b.managedEntry(deals, "chestOfferGO", "OpenChestOfferPanel", "Chest Offer", b.show("ChestOfferPanel"));
    b.managedEntry(deals, "cardPackOfferGO", "OpenCardPackOfferPanel", "Card Set Offer", b.show("CardPackOfferPanel"));
    b.managedEntry(deals, "removeAdsGO", "OpenRemoveAdsPanel", "Remove Ads", b.show("RemoveAdsPanel"));
    // The four entries above take four of this section's six cells, and the offers share the same
    // grid after them.
    ShopOffersLayout::buildOffers(deals);
    engine::GameObject& barrier = b.section("BlockadeRemover", "Barrier remover", 1);
    b.managedEntry(barrier, "removeBlockadesGO", "OpenRemoveBarrriersPanel", "Remove Barriers",
                   b.show("RemoveBarrierPanel"));
    engine::GameObject& income = b.section("DoubleIncome", "Double income", 1);
    b.managedEntry(income, "doubleINCButton", "OpenDoubleIncomePanel", "Double Income", b.show("DoubleIncomePanel"));
}

void buildBossMoney(Builder& b)
{
    engine::GameObject& s = b.section("Diamonds", "Boss money", 3);
    for (const ShopCatalogue::Product& p : ShopCatalogue::products())
    {
        const std::string id = p.id;
        // The catalogue lists all store products together; only ids starting with "bm" belong
        // here. The rest of the id serves as both the amount shown and the end of the button's
        // name, so an id "bm500" would give "500" and "BuyBossMoney500".
        if (!id.starts_with("bm"))
            continue;
        const std::string amount = id.substr(2);
        // The caption is left empty because the amount and the price are two labels of their own,
        // one above the other.
        engine::Button& buy = b.entry(s, "BuyBossMoney" + amount, "", [id] { ShopManager::BuyProductID(id); });
        label(buy.gameObject(), "Amount", amount, {0.f, 35.f}, {440.f, 70.f}, 48);
        label(buy.gameObject(), p.priceLabel, kUnknownPrice, {0.f, -40.f}, {440.f, 60.f}, 36);
    }
}

// The referral entries lie in the content itself, where the frame hides them: sharing the game, and
// the own code with its share button above the input that redeems another's.
void buildReferral(Builder& b)
{
    // The frames come back in the order of the names: sharing first, the code entry second.
    const std::vector<engine::GameObject*> frames = b.looseRow({ShareApp::kEntryName, VoucherManager::kEntryName});
    auto& sharer = frames[0]->addComponent<ShareApp>();
    button(*frames[0], "ShareAppButton", "Share the game", {0.f, 0.f}, {440.f, 130.f},
           [&sharer] { sharer.shareApp(); });

    engine::GameObject& redeem = *frames[1];
    // The handlers below keep references to this component, which belongs to the same entry as the
    // buttons and the input, so they share its lifetime.
    auto& vouchers = redeem.addComponent<VoucherManager>();
    vouchers.referalCode = &label(redeem, "Code", VoucherManager::kNoCode, {-80.f, 45.f}, {290.f, 60.f}, 40);
    button(redeem, "ShareButton", "Share", {155.f, 45.f}, {150.f, 64.f}, [&vouchers] { vouchers.shareText(); });
    engine::Image& field = UiFactory::createImage(redeem, "CodeInput", {0.f, -40.f}, {440.f, 70.f});
    engine::InputField& input = field.gameObject().addComponent<engine::InputField>();
    input.setTextComponent(&label(field.gameObject(), "Text", "", {0.f, 0.f}, {420.f, 64.f}, 36));
    input.onEndEdit.addListener([&vouchers](const std::string& code) { vouchers.EnterCode(code); });

    // The three panels close through VoucherManager and not through the default hiding. They are
    // created here because the manager needs pointers to them and to their text labels, and those
    // labels are found under the same names that result() was given.
    vouchers.VoucherPanel = &b.result("VoucherPanel", "You receive", "CloseVoucherPanel", "AmountText", {},
                                      [&vouchers] { vouchers.CloseVoucherPanel(); });
    vouchers.AmountText = vouchers.VoucherPanel->findChild("AmountText")->getComponent<engine::Text>();
    vouchers.ShareReceivedPanel = &b.result("ShareReceivedPanel", "Your friends brought you", "CloseSharePanel",
                                            "ShareText", {}, [&vouchers] { vouchers.CloseSharePanel(); });
    vouchers.ShareText = vouchers.ShareReceivedPanel->findChild("ShareText")->getComponent<engine::Text>();
    vouchers.CodeNotViablePanel = &b.result("CodeNotViablePanel", "This code cannot be used", "CloseErrorPanel",
                                            "ErrorText", {}, [&vouchers] { vouchers.CloseErrorPanel(); });
}

// The order of calls is the order on screen, since each section is placed below the previous one.
// list() has to come first.
void buildList(Builder& b)
{
    b.list();
    buildBoosts(b);
    buildInstantCash(b);
    engine::GameObject& crates = b.section("Crates", "Chests", 2);
    buildSaleEntries(b, crates, ShopSales::Item::Chest, "Open", "ChestPanel");
    // Three rows, because the chest inventory button shares the grid with the card sets.
    engine::GameObject& cards = b.section("CardPack", "Card sets", 3);
    buildSaleEntries(b, cards, ShopSales::Item::CardSet, "Open", "CardPackPanel");
    // Dereferenced at once, so the controller must already be on the window when the list is
    // built.
    ShopBottomNavBarController& navigation = *b.window().getComponent<ShopBottomNavBarController>();
    b.entry(cards, "CardDeckButton", "Chest inventory", [&navigation] { navigation.openChestInventoryScene(); });
    buildPacks(b);
    buildBossMoney(b);
    // The section gets the rows' own size as its cell, so that its height is reckoned from that
    // size and not from the default entry.
    ShopSkillPointsLayout::buildRows(b.section(ShopPanelController::kSkillPointsSection, "Skill points",
                                               ShopSkillPointsLayout::kGridRows, ShopSkillPointsLayout::kRowSize));
    buildReferral(b);
}

void buildSalePanels(Builder& b)
{
    ShopManager& shop = b.shop();
    for (const ShopSales::Sale& sale : ShopSales::sales())
    {
        const std::string confirm = sale.confirmPanel;
        // Instant cash has no plain confirm panel; its preview panels are built from the table
        // below.
        if (sale.item == ShopSales::Item::InstantCash)
            continue;
        // "ConfirmPurchasePanel" is 20 characters long, so substr(20) is what follows it.
        // "ConfirmPurchasePanel1h2x" gives "ClosePurchasePanel1h2x"; a name that goes on with
        // anything but 1 or 7 gives "Close", the rest and "Panel". A confirm panel name shorter
        // than 20 characters would make substr throw.
        const std::string closer =
            confirm.starts_with("ConfirmPurchasePanel1") || confirm.starts_with("ConfirmPurchasePanel7")
                ? "ClosePurchasePanel" + confirm.substr(20)
                : "Close" + confirm.substr(20) + "Panel";
        engine::GameObject& p = b.panel(confirm, sale.itemName, closer);
        label(p, "Price", std::to_string(sale.price) + " boss money", {0.f, 0.f}, {800.f, 100.f}, 48);
        // The handler keeps a reference into the table returned by sales(), so that table must
        // stay unchanged for as long as the scene exists.
        button(p, sale.handler, "Buy", {0.f, -300.f}, {420.f, 140.f}, [&shop, &sale] { shop.sell(sale); });
    }
    // The free boost is taken through its own method and not through sell(), so its panel is built
    // by hand. Its name must match the one that the free boost's entry opens.
    engine::GameObject& free = b.panel("ConfirmPurchasePanel1h2xFree", "Free x2 boost", "CloseFreeX2Boost");
    label(free, "Price", "x2 income for one hour", {0.f, 0.f}, {800.f, 100.f}, 48);
    button(free, "BuyBoost1h2xFree", "Take it", {0.f, -300.f}, {420.f, 140.f}, [&shop] { shop.BuyBoost1h2xFree(); });
    // Panel, close button, amount label and buy button of each preview. The spellings are lookup
    // keys, capitals included, so changing one here means changing it wherever it is used.
    const std::tuple<const char*, const char*, const char*, const char*> previews[] = {
        {"h12ICPanel", "Close12hICPanel", "YouRecieveText1", "BuyIC12h"},
        {"d3ICPanel", "CLose3dICPanel", "YouRecieveText2", "BuyIC3t"},
        {"d7ICPanel", "Close7dICPanel", "YouRecieveText3", "BuyIC7t"}};
    for (const auto& [name, closer, text, buyer] : previews)
    {
        // The buyer's name doubles as the sale's handler name; the result is dereferenced, so each
        // name in the table must exist among the sales.
        const ShopSales::Sale* sale = ShopSales::find(buyer);
        engine::GameObject& p = b.panel(name, "You receive", closer);
        label(p, text, "", {0.f, 60.f}, {800.f, 120.f}, 64);
        label(p, "Price", std::to_string(sale->price) + " boss money", {0.f, -100.f}, {800.f, 90.f}, 44);
        button(p, buyer, "Buy", {0.f, -300.f}, {420.f, 140.f}, [&shop, sale] { shop.sell(*sale); });
    }
}

// One row of the table of store offers; `closer` and `buyer` are button names, and `contents` is
// only the text shown.
struct OfferPanel
{
    const char* name;
    const char* title;
    const char* closer;
    const char* contents;
    const char* productId;
    const char* buyer;
};

void buildOfferPanels(Builder& b)
{
    using C = ShopCatalogue;
    // The contents are fixed texts and are not derived from what a purchase grants, so a change to
    // a package has to be made here as well.
    const OfferPanel offers[] = {
        {"WelcomePackPanel", "Welcome Package", "CloseWelcomePackPanel",
         "Boosts x5 for 7 days, x10 for 1 hour, two x2 for 1 hour, 12 hours of income and 1000 boss money",
         C::welcomepack, "BuyWelcomePack"},
        {"BossPackPanel", "Boss Package", "CloseBossPackPanel",
         "Boosts x50 for 1 hour, two x10 and two x2 for 12 hours, 3 days of income and 2400 boss money", C::bosspack,
         "BuyBossPack"},
        {"ChicagoPackPanel", "Chicago Package", "CloseChicagoPackPanel",
         "Boosts x10 for 12 hours, two x10 for 1 hour, two x2 for 12 hours, 16 hours of income and 1500 boss money",
         C::chicagopack, "BuyChicagoPack"},
        {"HollywoodPackagePanel", "Hollywood Package", "CloseHollywoodPackPanel",
         "Five boosts each of x100, x20 and x10 for 5 minutes, three 1-day instant cash and 5000 boss money",
         C::hollywoodpack, "BuyHollywoodPack"},
        {"LasVegasPackagePanel", "Las Vegas Package", "closeLasVegasPackagePanel",
         "Two x100, three x50 and five x10 boosts for 1 hour, a 5-day instant cash and 5000 boss money",
         C::lasvegaspack, "BuyLasVegasPack"},
        {"RemoveAdsPanel", "Remove Ads", "CloseRemoveAdsPanel", "Every video reward at once, without the video",
         C::removeads, "BuyRemoveAds"},
        {"RemoveBarrierPanel", "Remove Barriers", "CloseRemoveBarriersPanel",
         "No barrier blocks a floor any more; a running barrier ends at once", C::removebarriers, "BuyRemoveBarriers"},
        {"ChestOfferPanel", "Chest Offer", "CloseChestOfferPanel", "1 legendary, 3 epic and 5 rare chests",
         C::chestoffer, "BuyChestOffer"},
        {"CardPackOfferPanel", "Card Set Offer", "CloseCardPackOfferPanel", "1 legendary, 3 epic and 5 rare card sets",
         C::cardpackoffer, "BuyCardPackOffer"},
        {"DoubleIncomePanel", "Double Income", "CloseDoubleIncomePanel", "Twice the income, for good", C::doubleincome,
         "BuyDoubleIncome"},
        {"OneTimeOfferPanel", "One Time Offer", "closeOneTimeOfferPanel",
         "A x50 boost for 5 minutes, ten x5 boosts for 1 hour and 1200 boss money", C::oneTimeOffer, "BuyOneTimeOffer"},
    };
    // The price label's name comes from the catalogue, so every product id in the table must be
    // found there. offer() copies the id into its buy handler, which lets this local table go out
    // of scope.
    for (const OfferPanel& o : offers)
        b.offer(o.name, o.title, o.closer, o.contents, ShopCatalogue::find(o.productId)->priceLabel, o.buyer,
                o.productId);
}

void buildResultPanels(Builder& b)
{
    // All these panels use the same label name, so a label must be looked up within its own panel
    // and not across the window.
    const std::pair<const char*, const char*> packResults[] = {
        {"ConfirmWelcomePack", "CloseConfirmWelcomePack"},
        {"ConfirmBossPack", "CloseConfirmBossPackPanel"},
        {"ConfirmChicagoPack", "CloseConfirmChicagoPanel"},
        {"ConfirmHollywoodPackage", "closeConfirmHollywoodPackage"},
        {"ConfirmLasVegasPackage", "closeConfirmPanelLasVegas"},
        {"ConfirmOneTimeOffer", "closeConfirmOneTimeOffer"},
    };
    for (const auto& [name, closer] : packResults)
        b.result(name, "Thank you!", closer, "PackageTextLabel");
    // These panels have no text to fill in: the title alone tells the result.
    const std::tuple<const char*, const char*, const char*> ownedResults[] = {
        {"ConfirmPurchasePanelRemoveAds", "CloseConfirmRemoveAdsPanel", "Ads removed"},
        {"ConfirmPurchasePanelRemoveBarrier", "CloseConfirmRemoveBarriersPanel", "Barriers removed"},
        {"ConfirmPurchasePanelChestOffer", "CloseConfirmChestOfferPanel", "Chests received"},
        {"ConfirmPurchasePanelCardPackOffer", "CloseConfirmCardPackOfferPanel", "Card sets received"},
        {"ConfirmPurchase2xIncome", "ClosePurchasePanelDI", "Income doubled"},
        {"ConfirmPurchase2xIdleCash", "ClosePurchasePanelDIC", "Idle cash doubled"},
        {"PackagePanel", "ClosePackagePanel", "Package received"},
    };
    for (const auto& [name, closer, title] : ownedResults)
        b.panel(name, title, closer);
    b.result("BossMoneyPanel", "Boss money", "CloseBossMoneyPanel", "BossMoneyTextLabel");
    b.result("InstantCashPanel", "Instant cash", "CloseInstantCashPanel", "InstantCashTextLabel");
    b.result("BoostPanel", "Boost", "CloseBoostPanel", "BoostTextLabel", "BoostImage");
    b.panel("NotEnoughBossMoneyPanel", "Not enough boss money", "CloseNotEnoughBMPanel");
}

// Closing a chest or card-set result flies its icon to the HUD's chest counter.
void buildItemResults(Builder& b)
{
    // Both panels pass their own close handler, which replaces the default hiding, so the two
    // ShopManager methods are responsible for hiding them.
    ShopManager& shop = b.shop();
    b.result("ChestPanel", "You receive", "CloseChestPanel", "ChestText", "ChestImage",
             [&shop] { shop.CloseChestPanel(); });
    b.result("CardSetPanel", "You receive", "closeCardSetPanel", "CardSetText", "CardSetImage",
             [&shop] { shop.closeCardSetPanel(); });
}

// Builds the scene in an order that matters: controllers, list, panels, and last the steps that go
// over everything created before.
void buildShopScene(engine::Scene& scene)
{
    engine::GameObject& window = DialogLayout::panel(scene, ShopScene::kCanvas, ShopScene::kWindow, kWindowSize,
                                                     engine::Color{0.2f, 0.17f, 0.15f, 1.f});
    // The controllers are made before the buttons that bind to them; they wake once the scene is complete.
    auto& shop = window.addComponent<ShopManager>();
    // The referral entries need the game server.
    window.addComponent<ShopPanelController>().disableReferral =
        platform::Settings::current().getString(platform::SettingKey::kGameServerUrl).empty();
    // buildList fetches this controller from the window, so it cannot be added later.
    window.addComponent<ShopBottomNavBarController>();
    Builder b(window, shop);
    b.topNav();
    buildList(b);
    buildSalePanels(b);
    buildOfferPanels(b);
    buildResultPanels(b);
    buildItemResults(b);
    // Needs the scroll view made by buildList, as the result of findChild is dereferenced.
    ShopSkillPointsLayout::buildConfirmPanels(*window.findChild(ShopPanelController::kScrollView));
    ShopOffersLayout::buildResultPanel(window);
    ShopOffersLayout::addManager(window);
    DialogLayout::addSound(window, "Sound");
    DialogLayout::addSound(window, "winning");
    // The argument `true` includes inactive objects; without it the buttons of the hidden panels
    // would stay silent. The loop has to follow all the builders, because a button created after
    // it gets no click sound.
    for (engine::Button* button : window.getComponentsInChildren<engine::Button>(true))
        button->onClick.addListener([&shop] { shop.PlayClickSound(); });
    // Comes last so that the whole tree, hidden panels included, already exists below the window.
    shop.addObjectsBelow(window);
}

// The constructor of this global registers the builder under the scene's name during static
// initialisation, so nothing needs to call buildShopScene directly.
engine::SceneRegistration g_scene(ShopScene::kSceneName, &buildShopScene);
} // namespace
