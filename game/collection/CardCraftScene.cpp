// The scene "CardCraftScene" ("CraftCanvas/SafeAreaPanel"): the top bar with its exit button; the
// crafting screen "UIPanel" with the element-type tabs, the element's picture and name between the
// arrows, the four recipe slots over the bonus panel, the craft, poster, forge and information
// buttons and its three panels (no card, information, all crafted); over it the card list
// "AvailableCardsPanel" with its kind tabs, one scrolling grid per kind and the no-cards panel;
// then the parts later subsystems add (ScreenParts.h).
#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/collection/AvailableCardsPanelController.h"
#include "game/collection/AvailableCardsPanelControllerForgeScene.h"
#include "game/collection/CardCraftingBonusPanelController.h"
#include "game/collection/CardCraftingTopNavbarController.h"
#include "game/collection/CraftCardSceneManager.h"
#include "game/collection/CraftingCardDisplay.h"
#include "game/collection/PosterCells.h"
#include "game/collection/PosterElementCraftingManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScreenParts.h"
#include "game/widgets/BackKeyButton.h"
#include "game/widgets/DefaultPanel.h"
#include "game/widgets/PanelOutro.h"
#include "game/widgets/TextOnPanel.h"

namespace
{
using engine::UiFactory;
using Screen = PosterElementCraftingManager;
using List = AvailableCardsPanelController;
constexpr engine::Color kBackdrop{0.1f, 0.06f, 0.12f, 0.97f};
// Four columns 260 apart and centred on zero. Slots and bonus numbers share them, so each number
// has the same x as its slot; tabRow computes the same positions.
constexpr float kSlotX[4] = {-390.f, -130.f, 130.f, 390.f};

/// Four buttons in a row at `y`, named and labelled in order.
void tabRow(engine::GameObject& parent, const char* const names[4], const char* const labels[4], float y)
{
    // Button i is centred at -390 + 260 * i, giving -390, -130, 130 and 390. With a width of 250,
    // neighbours keep a gap of 10.
    for (int i = 0; i < 4; ++i)
        UiFactory::createButton(parent, names[i], labels[i], {-390.f + 260.f * static_cast<float>(i), y},
                                {250.f, 110.f});
}

/// A hidden panel with a text whose "CloseButton" hides it again.
engine::GameObject& closablePanel(engine::GameObject& parent, const char* name, const char* text, engine::Vec2 size)
{
    // The layout follows the given size: the text is 80 narrower and 240 lower than the panel, and
    // the button's centre sits 80 above the bottom edge. For 800 by 480 that is a text of 720 by
    // 240 and a button at y = 80 - 240 = -160.
    engine::GameObject& panel = PosterCells::addPanel(parent, name, {0.f, 0.f}, size);
    UiFactory::createText(panel, "Text", text, {0.f, 60.f}, {size.x - 80.f, size.y - 240.f}, 48);
    UiFactory::createButton(panel, "CloseButton", "OK", {0.f, 80.f - size.y * 0.5f}, {300.f, 120.f})
        .onClick.addListener(
            [shown = engine::Ref<engine::GameObject>(&panel)]
            {
                // The Ref is asked again at each tap, and the tap does nothing when it yields
                // null.
                if (engine::GameObject* p = shown.get())
                    p->setActive(false);
            });
    // Hidden only after its children are built; whoever needs the panel has to activate it.
    panel.setActive(false);
    return panel;
}

// Lays out the tabs, picture, banner and arrows without any behaviour: no listeners are attached
// here, and the banner text starts empty.
void buildElement(engine::GameObject& screen)
{
    const char* names[4] = {"HouseBox", "CarBox", "MobBox", "BlingBlingBox"};
    const char* labels[4] = {"Home", "Car", "Mob", "Wealth"};
    tabRow(UiFactory::createStretched(screen, "Categories").gameObject(), names, labels, 720.f);
    // The picture is display only, so it is taken out of raycasts and does not catch taps.
    UiFactory::createImage(screen, "Object", {0.f, 420.f}, {360.f, 360.f}).setRaycastTarget(false);
    engine::Image& banner = UiFactory::createImage(screen, "Banner", {0.f, 190.f}, {640.f, 90.f});
    banner.setColor(engine::Color{0.35f, 0.2f, 0.4f, 1.f});
    UiFactory::createText(banner.gameObject(), "Text", "", {0.f, 0.f}, {620.f, 80.f}, 48);
    UiFactory::createButton(screen, "ScrollArrowLeft", "<", {-420.f, 420.f}, {120.f, 200.f});
    UiFactory::createButton(screen, "ScrollArrowRight", ">", {420.f, 420.f}, {120.f, 200.f});
}

void buildSlots(engine::GameObject& screen)
{
    for (size_t i = 0; i < 4; ++i)
    {
        // The slots are instances of the same card template the lists use, renamed so they can be
        // told apart. The template must be available when the scene is built and must carry a
        // RectTransform, since both are used directly.
        engine::GameObject* slot = engine::Resources::instantiate(CraftingCardDisplay::kTemplate, &screen);
        slot->setName(Screen::kSlotNames[i]);
        slot->getComponent<engine::RectTransform>()->setAnchoredPosition({kSlotX[i], -130.f});
    }
    engine::RectTransform& bonus = UiFactory::createUiObject(screen, CardCraftingBonusPanelController::kObjectName);
    UiFactory::place(bonus, {0.f, -360.f}, {1040.f, 90.f});
    // These names are the ones CardCraftingBonusPanelController looks up in awake. Their order
    // follows the slot columns from left to right: outfit, luck, tools, wealth.
    const char* numbers[4] = {"OutfitNumber", "LuckNumber", "ToolsNumber", "WealthNumber"};
    for (int i = 0; i < 4; ++i)
        UiFactory::createText(bonus.gameObject(), numbers[i], "+0", {kSlotX[i], 0.f}, {220.f, 80.f}, 52);
    // Added after the four texts, so that they exist when its awake searches for them.
    bonus.gameObject().addComponent<CardCraftingBonusPanelController>();
}

void buildButtons(engine::GameObject& screen)
{
    engine::Button& craft =
        UiFactory::createButton(screen, Screen::kCraftButton, "Craft", {0.f, -540.f}, {460.f, 150.f});
    // The whole colour block is read, changed in one field and written back, which keeps the
    // button's other state colours.
    engine::ColorBlock colors = craft.colors();
    colors.disabledColor = engine::Color{0.7f, 0.7f, 0.7f, 1.f}; // a greyed button whose label still reads
    craft.setColors(colors);
    UiFactory::createButton(screen, "PosterButton", "Posters", {-330.f, -740.f}, {320.f, 120.f});
    UiFactory::createButton(screen, "InformationButton", "i", {0.f, -740.f}, {120.f, 120.f});
    UiFactory::createButton(screen, "ForgeButton", "Forge", {330.f, -740.f}, {320.f, 120.f});
    closablePanel(screen, Screen::kNoCardPanel, "Put a card into every slot first", {800.f, 480.f});
    closablePanel(screen, Screen::kInformationPanel,
                  "Fill the four slots with cards of the types shown and craft the poster element", {900.f, 800.f});
    // Built by hand instead of with closablePanel because it gets no close button, only a way on
    // to the posters. Its "PosterButton" shares its name with the one on the screen, so the two
    // differ only by parent.
    engine::GameObject& done =
        PosterCells::addPanel(screen, Screen::kAllElementsCraftedPanel, {0.f, 0.f}, {1000.f, 1400.f});
    UiFactory::createText(done, "Text", "Every poster element is crafted", {0.f, 200.f}, {900.f, 300.f}, 56);
    UiFactory::createButton(done, "PosterButton", "Posters", {0.f, -300.f}, {420.f, 150.f});
    done.setActive(false);
}

void buildCardList(engine::GameObject& safeArea)
{
    engine::GameObject& list = PosterCells::addPanel(safeArea, List::kObjectName, {0.f, -260.f}, {1060.f, 1180.f});
    // kinds and labels run in parallel: index i must mean the same kind in both, or a tab would
    // carry the wrong label.
    const PosterCardBoostType kinds[] = {PosterCardBoostType::OUTFIT, PosterCardBoostType::LUCK,
                                         PosterCardBoostType::TOOLS, PosterCardBoostType::WEALTH};
    const char* names[4];
    const char* labels[4] = {"Outfit", "Luck", "Tools", "Wealth"};
    for (int i = 0; i < 4; ++i)
    {
        // The names come from the forge list's helpers, so both lists use the same names for views
        // and tabs. The grid name differs: here it is "AvailableCardsGrid", in the forge list
        // "Content".
        names[i] = AvailableCardsPanelControllerForgeScene::kindButtonName(kinds[i]);
        PosterCells::addScrollView(list, AvailableCardsPanelControllerForgeScene::scrollViewName(kinds[i]),
                                   "AvailableCardsGrid", {0.f, -70.f}, {1040.f, 900.f}, {240.f, 340.f}, 4);
    }
    // Has to follow the loop, because names is uninitialised until the loop has filled it.
    tabRow(list, names, labels, 510.f);
    engine::GameObject& none = PosterCells::addPanel(list, List::kNoCardsPanel, {0.f, -70.f}, {900.f, 600.f});
    UiFactory::createText(none, "Text", "No poster cards yet", {0.f, 150.f}, {800.f, 120.f}, 52);
    UiFactory::createButton(none, "QuestButton", "Quests", {-200.f, -120.f}, {340.f, 130.f});
    UiFactory::createButton(none, "ShopButton", "Shop", {200.f, -120.f}, {340.f, 130.f});
    engine::Button& close = UiFactory::createButton(list, "CloseButton", "X", {470.f, 560.f}, {100.f, 100.f});
    list.addComponent<engine::Animator>(PanelOutro::program("DeactivatePanel"));
    DefaultPanel& panel = list.addComponent<DefaultPanel>();
    // The listener holds a plain reference to the DefaultPanel, which sits on the list object that
    // is also the button's parent. Closing goes through ClosePanel instead of hiding the object
    // directly.
    close.onClick.addListener([&panel] { panel.ClosePanel(); });
    List& controller = list.addComponent<List>();
    // The buttons were created above, before the controller existed, so they are found again by
    // name and wired now. The results are used unchecked, so renaming a button means changing its
    // lookup too.
    none.findChild("QuestButton")
        ->getComponent<engine::Button>()
        ->onClick.addListener([&controller] { controller.openQuestScene(); });
    none.findChild("ShopButton")
        ->getComponent<engine::Button>()
        ->onClick.addListener([&controller] { controller.openShop(); });
}

// Builds the tree from the outside in: canvas, safe area, top bar, crafting screen, card list. The
// controllers of the bar, the screen and the safe area are each added after the children built for
// them here, so those objects already exist when a controller looks for them.
void buildCardCraftScene(engine::Scene& scene)
{
    engine::Canvas& canvas = UiFactory::createCanvas(scene, CraftCardSceneManager::kCanvas);
    engine::GameObject& safeArea =
        UiFactory::createStretched(canvas.gameObject(), SceneChangeManager::kSafeAreaPanel).gameObject();
    safeArea.addComponent<engine::Image>().setColor(kBackdrop);
    engine::RectTransform& bar = UiFactory::createUiObject(safeArea, CardCraftingTopNavbarController::kObjectName);
    UiFactory::place(bar, {0.f, 880.f}, {1080.f, 140.f});
    UiFactory::createText(bar.gameObject(), "Title", "Crafting", {0.f, 0.f}, {700.f, 110.f}, 64);
    UiFactory::createButton(bar.gameObject(), CardCraftingTopNavbarController::kExitButton, "X", {460.f, 0.f},
                            {110.f, 110.f})
        .gameObject()
        .addComponent<BackKeyButton>();
    bar.gameObject().addComponent<CardCraftingTopNavbarController>();
    engine::GameObject& screen = UiFactory::createStretched(safeArea, Screen::kObjectName).gameObject();
    buildElement(screen);
    buildSlots(screen);
    buildButtons(screen);
    screen.addComponent<PosterElementCraftingManager>();
    // Created after the crafting screen as its sibling, which places the list later in the safe
    // area's child order.
    buildCardList(safeArea);
    safeArea.addComponent<CraftCardSceneManager>();
    // Runs once the scene's own tree and controllers are complete, so added parts can attach to
    // them. The text pass follows it and therefore also covers texts those parts create.
    ScreenParts::run(CraftCardSceneManager::kSceneName, scene);
    TextOnPanel::lightenOnDarkPanels(scene);
}

// Constructed during static initialisation, this object hands the builder over under the scene's
// name. The builder has internal linkage and no other caller here, so the scene is reached through
// this registration.
const engine::SceneRegistration regCardCraftScene(CraftCardSceneManager::kSceneName, &buildCardCraftScene);
} // namespace
