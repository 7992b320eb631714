// The templates the scene "ChestScene" places beside its chest dialog: "Prefabs/CardPanel", the
// worker-card panel over the whole safe area (title bar, active-card area, the grid of 20 cells in
// five columns, the one activate button, the stage bar at the bottom), and "Prefabs/NoChestPanel",
// the hidden panel that covers it when the player owns no card and offers the shop and its own X.
#include "engine/anim/ParentConstraint.h"
#include "engine/core/Resources.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiFactory.h"
#include "game/collection/CardPanelController.h"
#include "game/foundation/DialogLayout.h"
#include "game/widgets/CardGrid.h"

namespace
{
using engine::UiFactory;
using engine::Vec2;
// Five columns take 5 x 190 + 4 x 12 = 998 of the grid area's 1000 units of width, and 20 cells
// make four rows, 4 x 262 + 3 x 12 = 1084 of its 1100 in height. A larger cell, gap or card count
// needs a larger area in buildGrid().
constexpr Vec2 kCellSize{190.f, 262.f};
constexpr int kColumns = 5;
constexpr float kSpacing = 12.f;

// Labels ignore raycasts, so a tap on one reaches the button behind it, such as the cell under its
// level text.
engine::Text& text(engine::GameObject& parent, const char* name, Vec2 position, Vec2 size, int fontSize)
{
    engine::Text& t = DialogLayout::darkText(parent, name, position, size, fontSize);
    t.setRaycastTarget(false);
    return t;
}

// An empty path gives the image no sprite instead of looking one up under an empty name; the
// worker and card pictures start that way. Like the labels, it lets taps through.
engine::Image& picture(engine::GameObject& parent, const char* name, Vec2 position, Vec2 size,
                       const std::string& sprite = {})
{
    engine::Image& image =
        UiFactory::createImage(parent, name, position, size, sprite.empty() ? nullptr : engine::spriteFromPath(sprite));
    image.setRaycastTarget(false);
    return image;
}

engine::Button& localizedButton(engine::GameObject& parent, const char* name, const char* key, Vec2 position, Vec2 size)
{
    engine::Button& button = UiFactory::createButton(parent, name, key, position, size);
    // The key is the first caption, and LocalizedText then holds the same key for translation. A
    // button without a child "Text" keeps the raw key.
    if (engine::GameObject* label = button.gameObject().findChild("Text"))
        label->addComponent<engine::LocalizedText>(key);
    return button;
}

void buildCell(engine::GameObject& grid, int index)
{
    engine::Button& cell =
        UiFactory::createButton(grid, "Card " + std::to_string(index), "", {}, kCellSize,
                                engine::spriteFromPath("ChestScene/background_content_common_locked"));
    // All card details hang under this one stretched child, so switching it off leaves the cell's
    // background, and the cell itself stays a button.
    engine::GameObject& contents = UiFactory::createStretched(cell.gameObject(), "Contents").gameObject();
    picture(contents, "WorkerImage", {0.f, 30.f}, {150.f, 150.f});
    picture(contents, "WorkerImageForeground", {0.f, 30.f}, {150.f, 150.f});
    text(contents, "LevelText", {-62.f, 106.f}, {56.f, 44.f}, 30);
    engine::Image& bar = picture(contents, "LevelBar", {0.f, -72.f}, {170.f, 36.f}, "ChestScene/card_level_bar");
    bar.setType(engine::Image::Type::Filled);
    bar.setFillMethod(engine::Image::FillMethod::Horizontal);
    // One line, also for the longer text of the highest level.
    text(bar.gameObject(), "Text", {0.f, 0.f}, {170.f, 36.f}, 15)
        .setHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
    engine::Image& boost = picture(contents, "Boost", {0.f, -112.f}, {130.f, 34.f}, "ChestScene/card_boost");
    text(boost.gameObject(), "Text", {0.f, 0.f}, {130.f, 34.f}, 24);
    picture(contents, "ActiveFlag", {68.f, 106.f}, {44.f, 44.f}, "ChestScene/card_active_flag");
    // A bare object without a Button. Its 170 x 60 equals the size of the panel's single activate
    // button, whose ParentConstraint can tie it to another object's place.
    UiFactory::createUiObject(contents, "ActivateButton").setSizeDelta({170.f, 60.f});
    // Until the panel fills it a cell shows its background only.
    contents.setActive(false);
}

void buildGrid(engine::GameObject& panel)
{
    engine::GameObject& grid = CardGrid::build(panel, {{0.f, -230.f}, {1000.f, 1100.f}, kCellSize, kSpacing, kColumns});
    for (int i = 0; i < Card::kCardsPerIdleType; ++i)
        buildCell(grid, i);
}

void buildActiveCard(engine::GameObject& panel)
{
    engine::Image& area = UiFactory::createImage(panel, "ActiveCard", {0.f, 560.f}, {1000.f, 440.f},
                                                 engine::spriteFromPath("ChestScene/active_card_background"));
    engine::GameObject& a = area.gameObject();
    picture(a, "CardImage", {-330.f, 0.f}, {300.f, 360.f});
    picture(a, "CardImageForeground", {-330.f, 0.f}, {300.f, 360.f});
    text(a, "NameOutfit", {150.f, 140.f}, {640.f, 70.f}, 44);
    text(a, "RarityLevel", {150.f, 60.f}, {640.f, 60.f}, 36);
    text(a, "CoolText", {150.f, -40.f}, {640.f, 120.f}, 30);
    engine::Image& boost = picture(a, "Boost", {150.f, -150.f}, {240.f, 80.f}, "ChestScene/card_boost");
    text(boost.gameObject(), "Text", {0.f, 0.f}, {240.f, 80.f}, 44);
    // Starts hidden, since its card pictures have no sprite until a card is filled in.
    a.setActive(false);
}

void buildBottomBar(engine::GameObject& panel)
{
    engine::RectTransform& bar = UiFactory::createUiObject(panel, "BottomBar");
    UiFactory::place(bar, {0.f, -870.f}, {1040.f, 140.f});
    // Buttons 240 wide at steps of 260 leave gaps of 20 and span -510 to 510, inside the bar's
    // 1040.
    localizedButton(bar.gameObject(), "ShopButton", "Shop", {-390.f, 0.f}, {240.f, 120.f});
    localizedButton(bar.gameObject(), "FloorButton", "Floor", {-130.f, 0.f}, {240.f, 120.f});
    localizedButton(bar.gameObject(), "ElevatorButton", "Elevator", {130.f, 0.f}, {240.f, 120.f});
    localizedButton(bar.gameObject(), "BaseButton", "Base", {390.f, 0.f}, {240.f, 120.f});
}

// The four bands are stacked with 20 units between neighbours, taking each position as a centre:
// title bar 800 to 940, active card 340 to 780, grid -780 to 320, bottom bar -940 to -800.
// Changing one height means moving its neighbours too.
void buildCardPanel(engine::GameObject& root)
{
    engine::RectTransform& rect = root.addComponent<engine::RectTransform>();
    UiFactory::stretch(rect);
    root.addComponent<engine::Image>().setColor(DialogLayout::kPanelColor);
    engine::RectTransform& nav = UiFactory::createUiObject(root, "Top Nav");
    UiFactory::place(nav, {0.f, 870.f}, {1040.f, 140.f});
    text(nav.gameObject(), "Text", {0.f, 0.f}, {700.f, 110.f}, 64);
    UiFactory::createButton(nav.gameObject(), "ExitButton", "X", {460.f, 0.f}, {120.f, 120.f});
    buildActiveCard(root);
    buildGrid(root);
    engine::Button& activate = localizedButton(root, "ActivateButton", "Activate", {}, {170.f, 60.f});
    activate.gameObject().addComponent<engine::ParentConstraint>();
    activate.gameObject().setActive(false);
    buildBottomBar(root);
    DialogLayout::addSound(root, PanelControllerAndroidBackButtonHandler::kSoundObject);
    // Added after the children, so that they exist under their names by the time the controller
    // can look for them.
    root.addComponent<CardPanelController>();
    // Shown (and woken) by its dialog start only.
    root.setActive(false);
}

void buildNoChestPanel(engine::GameObject& root)
{
    engine::RectTransform& rect = root.addComponent<engine::RectTransform>();
    UiFactory::stretch(rect);
    root.addComponent<engine::Image>().setColor({0.f, 0.f, 0.f, 0.6f});
    engine::Image& box = UiFactory::createImage(root, "Box", {0.f, 0.f}, {900.f, 600.f});
    box.setColor(DialogLayout::kPanelColor);
    engine::Text& note = text(box.gameObject(), "Text", {0.f, 110.f}, {800.f, 260.f}, 44);
    note.gameObject().addComponent<engine::LocalizedText>("NoWorkerCards");
    // This button is a child of the root while the X below belongs to "Box", so their paths
    // differ: "Button" and "Box/ExitButton". The box is centred on the root, so y = -170 still
    // falls inside its 600 units of height.
    localizedButton(root, "Button", "Shop", {0.f, -170.f}, {360.f, 140.f});
    // It covers the card panel's own X, so it closes the screen itself.
    UiFactory::createButton(box.gameObject(), "ExitButton", "X", {390.f, 240.f}, {110.f, 110.f});
    root.setActive(false);
}

// Constructing these two objects registers the builders. The builders are local to this namespace,
// so other code reaches them through the template names.
const engine::TemplateRegistration regCardPanel(CardPanelControllerBase::kCardPanelTemplate, &buildCardPanel);
const engine::TemplateRegistration regNoChestPanel(CardPanelControllerBase::kNoChestPanelTemplate, &buildNoChestPanel);
} // namespace
