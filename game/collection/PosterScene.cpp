// The scene "PosterScene": the poster wall with its four slots, the bonus frame and the buttons to
// the cards and the information panel; over it, hidden until opened, the information panel, the
// element list of a type and the upgrade panel; then the parts later subsystems add (ScreenParts.h).
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiFactory.h"
#include "game/collection/AvailableObjectsPanelController.h"
#include "game/collection/PosterCells.h"
#include "game/collection/PosterElementCardDisplay.h"
#include "game/collection/PosterSceneController.h"
#include "game/collection/PosterSceneInformationFrameController.h"
#include "game/collection/PosterSceneInformationPanelController.h"
#include "game/collection/UpgradePosterElementsPanelController.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScreenParts.h"
#include "game/widgets/BackKeyButton.h"
#include "game/widgets/TextOnPanel.h"

namespace
{
using engine::UiFactory;
using Scene = PosterSceneController;
constexpr engine::Color kBackdrop{0.1f, 0.07f, 0.12f, 0.96f};

// The slot and its empty picture are plain colours, so that the caption is the only text on them.
void buildSlot(engine::GameObject& panel, PosterElementType type, const char* caption, engine::Vec2 position)
{
    // The slot is 460 units wide and its picture 400, so a border of 30 units in the slot's own
    // colour stays visible on each side.
    engine::Button& button = UiFactory::createButton(panel, Scene::slotButtonName(type), "", position, {460.f, 460.f});
    button.gameObject().getComponent<engine::Image>()->setColor(engine::Color{0.55f, 0.45f, 0.3f, 1.f});
    engine::Image& picture =
        UiFactory::createImage(button.gameObject(), Scene::slotImageName(type), {0.f, 0.f}, {400.f, 400.f});
    picture.setColor(engine::Color{0.3f, 0.25f, 0.2f, 1.f});
    // The picture covers most of the button; as a raycast target it would take the clicks meant
    // for the button beneath.
    picture.setRaycastTarget(false);
    // PosterSceneController::setPosterImages looks this child up as "Text" to hide it once the
    // slot shows a picture, so the name must stay the same there and here.
    UiFactory::createText(button.gameObject(), "Text", caption, {0.f, 0.f}, {400.f, 100.f}, 56)
        .setColor(engine::Color::white());
}

// Builds the bonus frame as four columns, each a label above its number. The names in `numbers`
// must be those PosterSceneInformationFrameController::numberTextName returns, or a total finds no
// text to go into. The "+0" written here is what stays on screen for a kind that no active element
// carries.
void buildFrame(engine::GameObject& uiPanel)
{
    engine::Image& frameImage = UiFactory::createImage(uiPanel, "InformationFrame", {0.f, 700.f}, {1000.f, 240.f},
                                                       engine::spriteFromPath("Posters/Frame"));
    engine::GameObject& frame = frameImage.gameObject();
    const char* labels[] = {"Outfit", "Tools", "Luck", "Wealth"};
    const char* numbers[] = {"OutfitNumber", "ToolsNumber", "LuckNumber", "WealthNumber"};
    for (int i = 0; i < 4; ++i)
    {
        // The columns are 250 units apart and centred on the frame: x is -375, -125, 125 and 375.
        // Texts 240 wide leave a gap of 10 between neighbours.
        const float x = -375.f + 250.f * static_cast<float>(i);
        UiFactory::createText(frame, std::string(labels[i]) + "Label", labels[i], {x, 50.f}, {240.f, 70.f}, 40);
        UiFactory::createText(frame, numbers[i], "+0", {x, -40.f}, {240.f, 90.f}, 60);
    }
    frame.addComponent<PosterSceneInformationFrameController>();
}

// Lays out the part of the scene that is visible from the start. The slots form a grid of two by
// two, and their names come from the controller's own table, so building and binding cannot drift
// apart. The names of the two lower buttons are plain strings that PosterSceneController::start
// repeats, so a change has to be made in both places.
void buildWall(engine::GameObject& safeArea)
{
    engine::GameObject& uiPanel = UiFactory::createStretched(safeArea, Scene::kUIPanel).gameObject();
    buildFrame(uiPanel);
    buildSlot(uiPanel, PosterElementType::MOB, "Mob", {-250.f, 290.f});
    buildSlot(uiPanel, PosterElementType::HOUSE, "Home", {250.f, 290.f});
    buildSlot(uiPanel, PosterElementType::CAR, "Car", {-250.f, -220.f});
    buildSlot(uiPanel, PosterElementType::BlingBling, "Wealth", {250.f, -220.f});
    // The cards button leads back to the crafting screen: it is the wall's close button.
    UiFactory::createButton(uiPanel, "CardsSceneButton", "Cards", {-250.f, -720.f}, {420.f, 150.f})
        .gameObject()
        .addComponent<BackKeyButton>();
    UiFactory::createButton(uiPanel, "InformationButton", "i", {350.f, -720.f}, {150.f, 150.f});
}

// Builds one row per bonus. `rows` and `labels` run in parallel, so an entry added to one needs
// its partner in the other and a higher loop count. The row names must match
// PosterSceneInformationPanelController::rowsOf, and the child names those that its showRow looks
// up; a name that is not found there is skipped silently.
void buildInformationPanel(engine::GameObject& safeArea)
{
    engine::GameObject& panel = PosterCells::addPanel(safeArea, Scene::kInformationPanel, {0.f, 0.f}, {960.f, 1400.f});
    const char* rows[] = {"OutfitPanel",           "ToolsMoveSpeedPanel", "ToolsEarnSpeedPanel", "ToolsCapacityPanel",
                          "ToolsUpgradeCostPanel", "LuckPanel",           "WealthPanel"};
    const char* labels[] = {"Outfit", "Move speed", "Earn speed", "Capacity", "Upgrade cost", "Luck", "Wealth"};
    for (int i = 0; i < 7; ++i)
    {
        // Rows go downwards from 540 in steps of 150, so the seventh sits at 540 - 900 = -360. At
        // a height of 130 they leave 20 units between them.
        const float y = 540.f - 150.f * static_cast<float>(i);
        engine::RectTransform& rowRect = UiFactory::createUiObject(panel, rows[i]);
        UiFactory::place(rowRect, {0.f, y}, {900.f, 130.f});
        engine::GameObject& row = rowRect.gameObject();
        UiFactory::createText(row, "Label", labels[i], {-220.f, 0.f}, {440.f, 100.f}, 44);
        UiFactory::createImage(row, "PlusLockImage", {90.f, 0.f}, {90.f, 90.f},
                               engine::spriteFromPath(PosterSceneInformationPanelController::kPlusSprite))
            .setRaycastTarget(false);
        UiFactory::createText(row, "NumberText", "+0%", {290.f, 0.f}, {260.f, 100.f}, 48);
        // Shares the centre of the number text and is slightly larger, so an active lock picture
        // covers the number. showRow switches it by row, which is why the number text itself never
        // has to be hidden.
        UiFactory::createImage(row, "LockedImage", {290.f, 0.f}, {260.f, 110.f},
                               engine::spriteFromPath("Posters/LockedRow"))
            .setRaycastTarget(false);
    }
    UiFactory::createButton(panel, "CloseButton", "X", {400.f, 640.f}, {120.f, 120.f});
    panel.addComponent<PosterSceneInformationPanelController>();
    // Stays hidden until PosterSceneController::onInformationButtonClicked fills the rows and
    // activates it.
    panel.setActive(false);
}

void buildElementList(engine::GameObject& safeArea)
{
    engine::GameObject& panel =
        PosterCells::addPanel(safeArea, Scene::kAvailableObjectsPanel, {0.f, 0.f}, {1040.f, 1700.f});
    // The four lists lie on the same spot and start hidden. Only the one for the requested type
    // may be active at a time, otherwise they overlap.
    for (PosterElementType type :
         {PosterElementType::HOUSE, PosterElementType::CAR, PosterElementType::MOB, PosterElementType::BlingBling})
        PosterCells::addScrollView(panel, AvailableObjectsPanelController::scrollViewName(type), "AvailableCardsGrid",
                                   {0.f, 80.f}, {1000.f, 1300.f}, {300.f, 420.f}, 3)
            .setActive(false);
    UiFactory::createButton(panel, "SelectButton", "Select", {-250.f, -740.f}, {420.f, 150.f});
    UiFactory::createButton(panel, "UpgradeButton", "Upgrade", {250.f, -740.f}, {420.f, 150.f});
    UiFactory::createButton(panel, "CloseButton", "X", {440.f, 780.f}, {120.f, 120.f});
    UiFactory::createImage(panel, "TutArrow", {0.f, 500.f}, {120.f, 160.f}, engine::spriteFromPath("Posters/TutArrow"))
        .gameObject()
        .setActive(false);
    panel.addComponent<AvailableObjectsPanelController>();
    panel.setActive(false);
}

// Builds the empty row for the upgrade items as view, viewport and content nested in each other.
// The layout group places whatever is put into the content side by side, 12 units apart, so items
// need no positions of their own.
void buildItemsView(engine::GameObject& panel)
{
    engine::RectTransform& view = UiFactory::createUiObject(panel, "UpgradeItemsView");
    UiFactory::place(view, {0.f, -380.f}, {1000.f, 340.f});
    engine::RectTransform& viewport = UiFactory::createStretched(view.gameObject(), "Viewport");
    engine::RectTransform& content = UiFactory::createStretched(viewport.gameObject(), "UpgradeItemsContent");
    auto& row = content.gameObject().addComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 12.f;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
}

void buildUpgradePanel(engine::GameObject& safeArea)
{
    engine::GameObject& panel = PosterCells::addPanel(safeArea, Scene::kUpgradePanel, {0.f, 0.f}, {1040.f, 1700.f});
    engine::GameObject* card = engine::Resources::instantiate(PosterElementCardDisplay::kTemplate, &panel);
    // The instance gets a fixed name in place of the template's, so that the panel's controller
    // can refer to it by its constant.
    card->setName(UpgradePosterElementsPanelController::kElementCard);
    card->getComponent<engine::RectTransform>()->setAnchoredPosition({0.f, 300.f});
    // Centred on the same point as the card, (0, 300), so moving the card means moving the effect
    // with it.
    UiFactory::createImage(panel, "UpgradeEffect", {0.f, 300.f}, {420.f, 540.f},
                           engine::spriteFromPath("Posters/UpgradeEffect"))
        .gameObject()
        .setActive(false);
    buildItemsView(panel);
    // Takes the place of the items row: both are centred at (0, -380), so the two are alternatives
    // and should not show together.
    engine::GameObject& none =
        PosterCells::addPanel(panel, UpgradePosterElementsPanelController::kNoItems, {0.f, -380.f}, {900.f, 320.f});
    UiFactory::createText(none, "Text", "No upgrade items", {0.f, 70.f}, {860.f, 100.f}, 44);
    UiFactory::createButton(none, "Button", "Forge", {0.f, -70.f}, {380.f, 130.f});
    UiFactory::createButton(panel, "UpgradeButton", "Upgrade", {0.f, -700.f}, {420.f, 150.f});
    UiFactory::createButton(panel, "CloseButton", "X", {440.f, 780.f}, {120.f, 120.f});
    panel.addComponent<UpgradePosterElementsPanelController>();
    panel.setActive(false);
}

// Assembles the scene from the outside in. The wall comes before the three panels because these
// are meant to lie over it. All of them are direct children of the safe area, which also carries
// PosterSceneController, and the controller's paths such as "UIPanel/InformationFrame" are
// relative to that object.
void buildPosterScene(engine::Scene& scene)
{
    engine::Canvas& canvas = UiFactory::createCanvas(scene, Scene::kCanvas);
    engine::GameObject& safeArea =
        UiFactory::createStretched(canvas.gameObject(), SceneChangeManager::kSafeAreaPanel).gameObject();
    safeArea.addComponent<engine::Image>().setColor(kBackdrop);
    buildWall(safeArea);
    buildInformationPanel(safeArea);
    buildElementList(safeArea);
    buildUpgradePanel(safeArea);
    safeArea.addComponent<PosterSceneController>();
    // Runs once the whole screen stands, so that an added part can find the objects built above.
    ScreenParts::run(Scene::kSceneName, scene);
    // Comes last so that texts brought in by the added parts are covered as well.
    TextOnPanel::lightenOnDarkPanels(scene);
}

// Constructing this constant during static initialisation ties the builder to the scene name.
// Nothing else in the file calls buildPosterScene, so the scene is reached through this
// registration alone.
const engine::SceneRegistration regPosterScene(Scene::kSceneName, &buildPosterScene);
} // namespace
