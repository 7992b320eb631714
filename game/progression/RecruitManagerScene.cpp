// The scene "RecruitManagerScene": a dimmed full screen with the manager dialog (title with exit
// button, the assigned manager, the hire bar, four tabs over four scrolling grids of manager
// panels) and above it the hidden sell panel, in the 1080 x 1920 design.
#include "engine/core/SceneManager.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/progression/ManagerPanel.h"
#include "game/progression/RecruitManagerPanelController.h"
#include "game/progression/SellManagerPanelController.h"
#include "game/widgets/InactiveButtonHandler.h"
#include "game/widgets/TextOnPanel.h"

namespace
{
using engine::GameObject;
using engine::UiFactory;

constexpr engine::Color kPanelColor = DialogLayout::kPanelColor;
constexpr engine::Color kBarColor{0.35f, 0.2f, 0.15f, 1.f};

// An empty, placed container with no image of its own. It gives its children a local origin and a
// name for the controllers' path lookups.
GameObject& box(GameObject& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size)
{
    GameObject& object = UiFactory::createUiObject(parent, name).gameObject();
    UiFactory::place(*object.getComponent<engine::RectTransform>(), at, size);
    return object;
}

// Used by both dialogs, so "TitlePanel/Text" and "TitlePanel/ExitButton" have the same path under
// each. The text leaves room for the button: at width 1000 it reaches from -350 to 350, and the
// button from 360 to 480.
void titleBar(GameObject& parent, float y, float width, const std::string& title)
{
    GameObject& bar =
        UiFactory::createImage(parent, "TitlePanel", {0.f, y}, {width, 140.f}, nullptr, kBarColor).gameObject();
    UiFactory::createText(bar, "Text", title, {0.f, 0.f}, {width - 300.f, 120.f}, 56);
    UiFactory::createButton(bar, "ExitButton", "X", {width / 2.f - 80.f, 0.f}, {120.f, 120.f});
}

/// A scroll view with its grid of manager panels (one panel, the model of the clones).
void scrollView(GameObject& parent, const char* name)
{
    // The names "Viewport" and "PanelGrid" are part of the paths RecruitManagerPanelController
    // searches, so a change here needs one there.
    GameObject& view = box(parent, name, {0.f, -90.f}, {960.f, 900.f});
    GameObject& viewport = UiFactory::createStretched(view, "Viewport").gameObject();
    viewport.addComponent<engine::RectMask2D>();
    engine::RectTransform& gridRt = UiFactory::createUiObject(viewport, "PanelGrid");
    // Anchored along the viewport's top edge with a top pivot, the grid takes the viewport's width
    // and grows downwards as panels are added, so the first panel stays at the top.
    gridRt.setAnchors({0.f, 1.f}, {1.f, 1.f});
    gridRt.setPivot({0.5f, 1.f});
    gridRt.setSizeDelta({0.f, 900.f});
    gridRt.setAnchoredPosition({0.f, 0.f});
    GameObject& grid = gridRt.gameObject();
    auto& layout = grid.addComponent<engine::GridLayoutGroup>();
    layout.cellSize = {860.f, 260.f};
    layout.spacing = {0.f, 20.f};
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // One column makes the child order the order from top to bottom, which is also the panel
    // number.
    layout.constraintCount = 1;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    // The grid's height follows its panels. Three take 3 x 260 + 2 x 20 = 820 and fit the 900 high
    // view; four take 1100 and have to be scrolled.
    grid.addComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    ManagerPanel::create(grid);
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    scroll.setViewport(viewport.getComponent<engine::RectTransform>());
    scroll.setContent(&gridRt);
}

// The object names and their nesting are what startDialog looks up, and the controller is added
// once all of them exist. The parts are stacked without overlap: the title spans 740 to 880, the
// assigned manager 430 to 710, the hire bar 280 to 420, and the tabs and lists lie below 220.
RecruitManagerPanelController& buildRecruitPanel(engine::Scene& scene)
{
    GameObject& root = DialogLayout::panel(scene, "RecruitCanvas", "RecruitManagerPanel", {1000.f, 1760.f});
    titleBar(root, 810.f, 1000.f, "Manager");
    GameObject& assigned = box(root, ManagerPanel::kAssignedParent, {0.f, 570.f}, {900.f, 280.f});
    ManagerPanel::create(assigned);
    GameObject& hire = box(root, "HireManagerPanel", {0.f, 350.f}, {900.f, 140.f});
    UiFactory::createText(hire, "Price", "", {-200.f, 0.f}, {440.f, 120.f}, 56);
    UiFactory::createButton(hire, "HireButton", "Hire", {250.f, 0.f}, {360.f, 130.f})
        .gameObject()
        .addComponent<InactiveButtonHandler>();

    GameObject& unassigned = box(root, "UnassignedManagerPanel", {0.f, -330.f}, {1000.f, 1100.f});
    GameObject& tabs = box(unassigned, "ManagerBoosts", {0.f, 480.f}, {1000.f, 130.f});
    // Centres at -375, -125, 125 and 375. At 230 wide, each button leaves a gap of 20 to the next.
    for (size_t i = 0; i < RecruitManagerPanelController::kTabs.size(); ++i)
        UiFactory::createButton(tabs, RecruitManagerPanelController::kTabs[i], "",
                                {-375.f + 250.f * static_cast<float>(i), 0.f}, {230.f, 120.f});
    for (const char* name : RecruitManagerPanelController::kScrollViews)
        scrollView(unassigned, name);

    auto& controller = root.addComponent<RecruitManagerPanelController>();
    // Must keep the order of kTabs, because setTabIcons uses one position for both the tab and its
    // icon. The "On" picture goes to the active list, the plain one to the inactive list.
    for (const char* tab : {"CostReduction", "EarnSpeed", "MoveSpeed", "Capacity"})
    {
        controller.activatedEffectIcons.push_back(
            engine::spriteFromPath(std::string("Icons/ManagerTabs/") + tab + "On"));
        controller.deactivatedEffectIcons.push_back(engine::spriteFromPath(std::string("Icons/ManagerTabs/") + tab));
    }
    return controller;
}

// Built as a full-size layer with a half-transparent black image, so the recruit dialog stays
// visible but dimmed behind the window. Everything the controller searches for lies under
// "Window".
SellManagerPanelController& buildSellPanel(GameObject& safeArea)
{
    GameObject& root = UiFactory::createStretched(safeArea, "SellManagerPanel").gameObject();
    root.addComponent<engine::Image>().setColor(engine::Color{0.f, 0.f, 0.f, 0.5f});
    GameObject& window =
        UiFactory::createImage(root, "Window", {0.f, 0.f}, {960.f, 900.f}, nullptr, kPanelColor).gameObject();
    titleBar(window, 380.f, 960.f, "Sell");
    GameObject& panel = box(window, ManagerPanel::kObjectName, {0.f, 120.f}, {860.f, 300.f});
    UiFactory::createImage(panel, "ManagerImage", {-340.f, 0.f}, {160.f, 200.f});
    UiFactory::createText(panel, "Name", "", {-40.f, 100.f}, {420.f, 60.f}, 40);
    UiFactory::createText(panel, "Title", "", {-40.f, 45.f}, {420.f, 50.f}, 32);
    UiFactory::createImage(panel, "EffectImage", {-200.f, -20.f}, {60.f, 60.f});
    UiFactory::createText(panel, "EffectValueAndType", "", {20.f, -20.f}, {400.f, 50.f}, 32);
    UiFactory::createText(panel, "EffectTIme", "", {20.f, -70.f}, {400.f, 40.f}, 28);
    UiFactory::createText(panel, "MoneyBoughtAmount", "", {300.f, 40.f}, {240.f, 80.f}, 48);
    UiFactory::createButton(window, "SellButton100Percent", "LOADING", {-220.f, -250.f}, {420.f, 170.f});
    UiFactory::createButton(window, "SellButton50Percent", "Sell 50%", {230.f, -250.f}, {380.f, 170.f});
    auto& controller = root.addComponent<SellManagerPanelController>();
    // The panel starts hidden; SellManagerPanelController::startDialog activates it.
    root.setActive(false);
    return controller;
}

void buildRecruitManagerScene(engine::Scene& scene)
{
    RecruitManagerPanelController& recruit = buildRecruitPanel(scene);
    // The sell panel becomes a sibling of the recruit panel, added after it and therefore drawn on
    // top. The link has to be set before the recruit dialog starts, since startDialog hooks
    // afterSale through it.
    recruit.sellPanelController = &buildSellPanel(*recruit.gameObject().parent());
    // Runs last, when the texts of both panels exist.
    TextOnPanel::lightenOnDarkPanels(scene);
}

// A namespace-scope object: its constructor hands over the scene name and the builder during
// program start-up, so no other code has to call the builder by name.
engine::SceneRegistration regRecruitManagerScene(RecruitManagerPanelController::kSceneName, &buildRecruitManagerScene);
} // namespace
