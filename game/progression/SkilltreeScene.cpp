// The scene "Skilltree" in the 1080 x 1920 portrait design: the points of the four colours, the reset
// and close buttons on top; the cards of the four lanes in columns (Red, Blue, Orange, Purple) in a
// scroll view; the selected card with its texts and the upgrade button below; the hidden panels for
// missing points, resets and the upgrade overlay.
#include "engine/core/SceneManager.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/CoinChanger.h"
#include "game/foundation/DialogLayout.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/TextPlate.h"
#include "game/progression/SkillTreePanelController.h"
#include "game/progression/SkilltreeCard.h"
#include "game/progression/SkilltreeContent.h"
#include "game/widgets/TextOnPanel.h"

namespace
{
using engine::UiFactory;
using Colors = SkilltreeInfo::SkillColors;
constexpr engine::Color kScreenColor{0.12f, 0.12f, 0.16f, 1.f};
// With the row height and lane width below, cards of 240 x 150 stand 30 apart sideways and 20
// apart vertically.
constexpr engine::Vec2 kCardSize{240.f, 150.f};
constexpr float kRowHeight = 170.f;
constexpr float kLaneWidth = 270.f;

// The result becomes part of sprite names such as "card_red" or "point_blue", so it has to match
// the names of the artwork.
std::string colorName(Colors color)
{
    switch (color)
    {
    case Colors::Red:
        return "red";
    case Colors::Blue:
        return "blue";
    case Colors::Orange:
        return "orange";
    case Colors::Purple:
        return "purple";
    default:
        return "grey";
    }
}

engine::SpriteRef sprite(const std::string& name)
{
    return engine::spriteFromPath("Skilltree/" + name);
}

// Makes a bare container with a place and a size; a caller wanting a visible surface adds an Image
// itself.
engine::GameObject& object(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                           engine::Vec2 size)
{
    engine::RectTransform& rect = UiFactory::createUiObject(parent, name);
    UiFactory::place(rect, position, size);
    return rect.gameObject();
}

/// The children every card and card copy has: "Icon", "Text", "Prestige" and the three marks.
void cardFace(engine::GameObject& card, engine::SpriteRef icon)
{
    // The copies of a card pass a null icon here, since which card they show is not known while
    // the scene is built.
    UiFactory::createImage(card, "Icon", {-70.f, 20.f}, {80.f, 80.f}, std::move(icon));
    TextPlate::put(UiFactory::createText(card, "Text", "", {10.f, -45.f}, {220.f, 50.f}, 34));
    UiFactory::createImage(card, "Prestige", {85.f, 40.f}, {56.f, 56.f}, sprite("badge_0"));
    // The mark's name serves both as the child's name and as its sprite name. The marks start
    // hidden.
    for (const char* mark : {"LockLocked", "LockUnlocked"})
        UiFactory::createImage(card, mark, {20.f, 25.f}, {60.f, 60.f}, sprite(mark)).gameObject().setActive(false);
    UiFactory::createImage(card, "UpgradePossible", {95.f, -45.f}, {40.f, 40.f}, sprite("upgrade_possible"))
        .gameObject()
        .setActive(false);
}

// Places the cards by counting rows separately for each colour, so the order within a lane follows
// the content table even if lanes were mixed there.
void buildCards(engine::GameObject& skills)
{
    std::map<Colors, int> rows;
    for (const SkilltreeCardContent& content : skilltreeCardContent())
    {
        // Red, numbered 1, becomes lane 0. A content entry with the colour Unknown would land in
        // lane -1, left of the screen.
        const int lane = static_cast<int>(content.color) - 1;
        const int row = rows[content.color]++;
        const std::string look = std::string(content.large ? "card_large_" : "card_") + colorName(content.color);
        engine::Button& button = UiFactory::createButton(skills, content.name, "", {}, kCardSize, sprite(look));
        // Lane centres fall at -405, -135, 135 and 405, symmetric about the middle. Heights are
        // measured down from the top edge of the list: row 0 is at -90 and row 2 at -430.
        UiFactory::place(*button.gameObject().getComponent<engine::RectTransform>(),
                         {-405.f + kLaneWidth * lane, -90.f - kRowHeight * row}, kCardSize, {0.5f, 1.f});
        cardFace(button.gameObject(), sprite(SkilltreeInfo::basePrefix(content.kind)));
        // This component is what makes the child a card. Its record starts at level 0 with empty
        // lists, so until those are filled its factor is 1 and its points needed are 0.
        button.gameObject().addComponent<SkilltreeCard>().info =
            SkilltreeInfo(content.kind, content.color, content.sceneId, 0);
    }
}

// The longest lane sets the height. With 12 cards it is 40 + 170 * 12 = 2080, while the last card
// is centred 1960 down and ends at 2035, which leaves a margin of 45. Changing the first row's
// offset in buildCards means checking this sum as well.
float contentHeight()
{
    std::map<Colors, int> rows;
    int most = 0;
    for (const SkilltreeCardContent& content : skilltreeCardContent())
        most = std::max(most, ++rows[content.color]);
    return 40.f + kRowHeight * most;
}

void buildTop(engine::GameObject& screen)
{
    // The three main areas fit together on the 1920 high screen: this one spans 760 to 960 above
    // the centre, ZoomPanel -520 to 760, and Bottom -940 to -520. Resizing one means moving its
    // neighbour.
    engine::GameObject& top = object(screen, "Top", {0.f, 860.f}, {1080.f, 200.f});
    // Paired by index with the colours below; swapping entries in one list alone would put the
    // wrong coin beside a counter.
    const char* counters[] = {"RedSkillpoints", "BlueSkillpoints", "OrangeSkillpoints", "PurpleSkillpoints"};
    const Colors colors[] = {Colors::Red, Colors::Blue, Colors::Orange, Colors::Purple};
    for (int i = 0; i < 4; ++i)
    {
        // The counters are centred at -420, -230, -40 and 150, and the last ends at 240, just
        // before the Reset button, which begins at 270.
        engine::Button& counter =
            UiFactory::createButton(top, counters[i], "0", {-420.f + 190.f * i, 0.f}, {180.f, 110.f});
        UiFactory::createImage(counter.gameObject(), "CoinImage", {-55.f, 0.f}, {56.f, 56.f},
                               sprite("point_" + colorName(colors[i])));
    }
    UiFactory::createButton(top, "Reset", "Reset", {345.f, 0.f}, {150.f, 110.f});
    UiFactory::createButton(top, "CloseButton", "X", {475.f, 0.f}, {100.f, 100.f});
}

// Builds a viewport that clips its content and scrolls vertically only, with the card list as its
// content.
void buildZoomPanel(engine::GameObject& screen)
{
    engine::RectTransform& view = UiFactory::createUiObject(screen, "ZoomPanel");
    UiFactory::place(view, {0.f, 120.f}, {1080.f, 1280.f});
    view.gameObject().addComponent<engine::RectMask2D>();
    engine::ScrollRect& scroll = view.gameObject().addComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    engine::RectTransform& skills = UiFactory::createUiObject(view.gameObject(), "Skills");
    // The list spans the viewport's width and hangs from its top edge, so a width delta of 0 keeps
    // the full width and extra height grows downwards.
    skills.setAnchors({0.f, 1.f}, {1.f, 1.f});
    skills.setPivot({0.5f, 1.f});
    // The height comes from the content table, not from the children, which is why it can be set
    // before the cards exist.
    skills.setSizeDelta({0.f, contentHeight()});
    skills.setAnchoredPosition({0.f, 0.f});
    scroll.setContent(&skills);
    buildCards(skills.gameObject());
}

void buildBottom(engine::GameObject& screen)
{
    engine::GameObject& bottom = object(screen, "Bottom", {0.f, -730.f}, {1080.f, 420.f});
    bottom.addComponent<engine::Image>().setColor(DialogLayout::kPanelColor);
    engine::GameObject& selected =
        UiFactory::createImage(bottom, "SelectedCard", {-380.f, 40.f}, kCardSize, sprite("card_selected")).gameObject();
    // Gives the selected card the same child names as the cards in the list, so code addressing a
    // card's children by name can address this copy too.
    cardFace(selected, nullptr);
    DialogLayout::darkText(bottom, "Information01", {90.f, 110.f}, {640.f, 150.f}, 38);
    DialogLayout::darkText(bottom, "Information02", {90.f, 0.f}, {640.f, 70.f}, 36);
    engine::Button& cost = UiFactory::createButton(bottom, "ButtonCost", "", {180.f, -130.f}, {360.f, 130.f});
    // The button's own caption stays empty; the price is a separate text, leaving room for the
    // point icon to its left.
    UiFactory::createText(cost.gameObject(), "Cost", "", {30.f, 0.f}, {200.f, 100.f}, 52);
    UiFactory::createImage(cost.gameObject(), "SkillpointRequired", {-110.f, 0.f}, {64.f, 64.f});
}

// Returns a dimmed full-screen root that is still active; the builders using it hide it once they
// have filled it.
engine::GameObject& dialogPanel(engine::GameObject& screen, const std::string& name)
{
    engine::GameObject& root = UiFactory::createStretched(screen, name).gameObject();
    root.addComponent<engine::Image>().setColor(engine::Color{0.f, 0.f, 0.f, 0.6f});
    return root;
}

// Returns the panel, not the title bar, so callers add their content beside the title.
engine::GameObject& titled(engine::GameObject& parent, const std::string& name, engine::Vec2 size)
{
    engine::GameObject& panel =
        UiFactory::createImage(parent, name, {0.f, 0.f}, size, nullptr, DialogLayout::kPanelColor).gameObject();
    // The offsets follow the size: for a 900 x 900 panel the title is centred at 380 and ends at
    // 440, 10 below the panel's edge, with the close button centred 380 to the right.
    engine::GameObject& title = object(panel, "Titel", {0.f, size.y / 2.f - 70.f}, {size.x, 120.f});
    UiFactory::createButton(title, "Button", "X", {size.x / 2.f - 70.f, 0.f}, {100.f, 100.f});
    return panel;
}

// The image is created without a sprite and carries a CoinChanger.
void coin(engine::GameObject& parent, const char* name, engine::Vec2 position)
{
    engine::Image& image = UiFactory::createImage(parent, name, position, {64.f, 64.f});
    image.gameObject().addComponent<CoinChanger>();
}

// Builds the panel for missing points with two ways to buy, city cash on the left and boss money
// on the right, and the matching balance below each. Amounts and prices start empty.
void buildNotEnoughSkillpoints(engine::GameObject& screen)
{
    engine::GameObject& root = dialogPanel(screen, "NotEnoughSkillpoints");
    engine::GameObject& panel = titled(root, "Panel", {900.f, 900.f});
    UiFactory::createImage(panel, "Skillpoints", {-120.f, 240.f}, {100.f, 100.f});
    DialogLayout::darkText(panel, "TextAmount", {60.f, 240.f}, {240.f, 100.f}, 64);
    engine::Button& cash = UiFactory::createButton(panel, "BuyButtonCash", "", {-210.f, 40.f}, {380.f, 150.f});
    coin(cash.gameObject(), "CashMoney", {-140.f, 0.f});
    UiFactory::createText(cash.gameObject(), "Text", "", {40.f, 0.f}, {280.f, 120.f}, 48);
    engine::Button& boss = UiFactory::createButton(panel, "BuyButtonBossmoney", "", {210.f, 40.f}, {380.f, 150.f});
    UiFactory::createText(boss.gameObject(), "Text", "", {0.f, 0.f}, {340.f, 120.f}, 48);
    engine::GameObject& cityCash = object(panel, "CASH", {-210.f, -220.f}, {380.f, 100.f});
    coin(cityCash, "Image", {-140.f, 0.f});
    DialogLayout::darkText(cityCash, "CashText", {40.f, 0.f}, {280.f, 90.f}, 44);
    engine::GameObject& bossMoney = object(panel, "BossMoneyPanel", {210.f, -220.f}, {380.f, 100.f});
    DialogLayout::darkText(bossMoney, "BossMoney", {0.f, 0.f}, {340.f, 90.f}, 44);
    // Hiding the root instead of the inner panel takes the dimmed background away as well.
    root.setActive(false);
}

// Builds one row of the reset list. The number of counters tells the kind of row: four mean the
// row for all cities, labelled 400, and any other number a single city, labelled 100. These labels
// are fixed texts, not read from the manager.
void resetRow(engine::GameObject& content, const std::string& name, float y, const std::vector<std::string>& counters)
{
    engine::GameObject& row = object(content, name, {0.f, y}, {860.f, 150.f});
    row.addComponent<engine::Image>().setColor(engine::Color{0.85f, 0.82f, 0.74f, 1.f});
    for (size_t i = 0; i < counters.size(); ++i)
    {
        engine::GameObject& counter =
            object(row, counters[i], {-330.f + 130.f * static_cast<float>(i), 0.f}, {120.f, 120.f});
        DialogLayout::darkText(counter, "Number", {0.f, 0.f}, {120.f, 80.f}, 40);
    }
    UiFactory::createButton(row, "BuyButton", counters.size() == 4 ? "400" : "100", {300.f, 0.f}, {220.f, 120.f});
}

// The object names form the paths that OnResetButtonClicked uses, such as "ResetPanel/Scroll
// View/Viewport/Content/NewYorkPanel/BuyButton". Renaming or nesting an object here must be
// matched by kContent and kLanes.
void buildResetPanel(engine::GameObject& screen)
{
    engine::GameObject& root = dialogPanel(screen, "ResetPanel");
    UiFactory::createImage(root, "PanelImage", {0.f, 0.f}, {920.f, 1200.f}, nullptr, DialogLayout::kPanelColor);
    engine::GameObject& title = object(root, "Titel", {0.f, 530.f}, {920.f, 120.f});
    UiFactory::createButton(title, "Button", "X", {390.f, 0.f}, {100.f, 100.f});
    engine::GameObject& balance = object(root, "BossMoneyPanel", {0.f, 420.f}, {500.f, 90.f});
    DialogLayout::darkText(balance, "BossMoney", {0.f, 0.f}, {500.f, 90.f}, 44);
    // No scroll component is added in this builder, so the rows have to fit the 860 high content.
    engine::GameObject& scroll = object(root, "Scroll View", {0.f, -80.f}, {880.f, 860.f});
    engine::GameObject& viewport = object(scroll, "Viewport", {0.f, 0.f}, {880.f, 860.f});
    engine::GameObject& content = object(viewport, "Content", {0.f, 0.f}, {880.f, 860.f});
    // The rows are 150 high at steps of 170 and reach from 405 down to -425, within the content's
    // range of 430 to -430. A sixth row at the same step would not fit.
    resetRow(content, "AllCitiesPanel", 330.f, {"NYSkillpoint", "CHSkillpoint", "LASkillpoint", "LVSkillpoint"});
    resetRow(content, "NewYorkPanel", 160.f, {"NYSkillpoint"});
    resetRow(content, "ChicagoPanel", -10.f, {"CHSkillpoint"});
    resetRow(content, "HollywoodPanel", -180.f, {"LASkillpoint"});
    resetRow(content, "LasVegasPanel", -350.f, {"LVSkillpoint"});
    root.setActive(false);
}

// The overlay is itself a button covering the whole design area, so a click beside the inner panel
// also lands on it.
void buildConfirmUpgrade(engine::GameObject& screen)
{
    engine::Button& overlay = UiFactory::createButton(screen, "ConfirmUpgrade", "", {0.f, 0.f}, {1080.f, 1920.f});
    // Relies on createButton having put an Image on the button's object.
    overlay.gameObject().getComponent<engine::Image>()->setColor(engine::Color{0.f, 0.f, 0.f, 0.7f});
    engine::GameObject& panel = UiFactory::createImage(overlay.gameObject(), "Panel", {0.f, 0.f}, {800.f, 800.f},
                                                       nullptr, DialogLayout::kPanelColor)
                                    .gameObject();
    // The large and the small copy share one centre, at 2 and 1.5 times the list's card size. Both
    // are left active here, so whoever opens the overlay has to pick the one that fits the card.
    engine::GameObject& big =
        UiFactory::createImage(panel, "00BigCard00", {0.f, 150.f}, {480.f, 300.f}, sprite("card_large_selected"))
            .gameObject();
    cardFace(big, nullptr);
    engine::GameObject& small =
        UiFactory::createImage(panel, "00Card00", {0.f, 150.f}, {360.f, 225.f}, sprite("card_selected")).gameObject();
    cardFace(small, nullptr);
    DialogLayout::darkText(panel, "TextInformation", {0.f, -200.f}, {720.f, 250.f}, 44);
    overlay.gameObject().setActive(false);
}

// Assembles the screen in creation order: the main areas first, then the panels meant to cover
// them, then the sounds, and the controller once everything it could look up exists.
void buildSkilltreeScene(engine::Scene& scene)
{
    engine::Canvas& canvas = UiFactory::createCanvas(scene, "SkilltreeCanvas");
    engine::GameObject& safeArea =
        UiFactory::createStretched(canvas.gameObject(), SceneChangeManager::kSafeAreaPanel).gameObject();
    engine::GameObject& screen = UiFactory::createStretched(safeArea, "SkilltreeScreen").gameObject();
    screen.addComponent<engine::Image>().setColor(kScreenColor);
    buildZoomPanel(screen);
    buildTop(screen);
    buildBottom(screen);
    buildNotEnoughSkillpoints(screen);
    buildResetPanel(screen);
    buildConfirmUpgrade(screen);
    DialogLayout::addSound(screen, "Sound");
    DialogLayout::addSound(screen, "SkillResetSound");
    auto& controller = screen.addComponent<SkillTreePanelController>();
    // The index in the list is the level, so the loop includes level 10 and adds eleven sprites,
    // badge_0 to badge_10.
    for (int level = 0; level <= SkilltreeInfo::NumLevels; ++level)
        controller.prestigeSprites.push_back(sprite("badge_" + std::to_string(level)));
    if (engine::Button* exit = controller.getExitButton())
        controller.bindExitClick(*exit);
    // Comes last because it is handed the finished scene, with the texts and their panels already
    // in place.
    TextOnPanel::lightenOnDarkPanels(scene);
}

// Registers the builder during static initialisation under the scene name that SkilltreeHudButton
// loads.
engine::SceneRegistration regSkilltreeScene(SkillTreePanelController::kSceneName, &buildSkilltreeScene);
} // namespace
