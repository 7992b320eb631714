// The scene "ForgeScene": the forge panel (chosen card with the needed amount, the preview of the
// item to forge, the forge button; the confirm panel with the price, the explanation, the tutorial
// note and the not-enough-cards hint) over the forge's card list with its four kind tabs.
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/collection/AvailableCardsPanelControllerForgeScene.h"
#include "game/collection/CraftingCardDisplay.h"
#include "game/collection/ForgePanelController.h"
#include "game/collection/PosterCells.h"
#include "game/collection/PosterUpgradeItemCard.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/widgets/BackKeyButton.h"
#include "game/widgets/TapShield.h"
#include "game/widgets/TextOnPanel.h"

namespace
{
using engine::UiFactory;
using Forge = ForgePanelController;
using CardList = AvailableCardsPanelControllerForgeScene;
constexpr engine::Color kBackdrop{0.12f, 0.06f, 0.14f, 0.96f};

// Instantiates the template as the last child of parent and renames it, because the controller
// finds its widgets by child path: the card made here as "CraftingCard" under "Stage1/ItemNeeded"
// is the one kChosenCard names. The path must name an existing template, since the instance is
// used at once.
engine::GameObject& templateAt(engine::GameObject& parent, const char* path, const char* name, engine::Vec2 position)
{
    engine::GameObject* made = engine::Resources::instantiate(path, &parent);
    made->setName(name);
    made->getComponent<engine::RectTransform>()->setAnchoredPosition(position);
    return *made;
}

// The object names are literals here but form the paths in ForgePanelController: "Stage1",
// "ItemNeeded" and "AmountNeeded" together give kAmountNeeded. Renaming or re-nesting an object
// means changing the matching constant too.
void buildStage(engine::GameObject& content)
{
    engine::GameObject& stage = UiFactory::createStretched(content, "Stage1").gameObject();
    UiFactory::createText(stage, "HeaderText", "", {0.f, 860.f}, {900.f, 100.f}, 60);
    engine::RectTransform& neededRect = UiFactory::createUiObject(stage, "ItemNeeded");
    UiFactory::place(neededRect, {-260.f, 500.f}, {420.f, 560.f});
    engine::GameObject& needed = neededRect.gameObject();
    templateAt(needed, CraftingCardDisplay::kTemplate, "CraftingCard", {0.f, 40.f});
    // Shares the card's position and comes after it, so it lies on top while both are active;
    // without raycasts it takes no taps.
    UiFactory::createImage(needed, "EmptyImage", {0.f, 40.f}, {240.f, 340.f},
                           engine::spriteFromPath("Posters/EmptyCard"))
        .setRaycastTarget(false);
    UiFactory::createText(needed, "AmountNeeded", "", {0.f, -220.f}, {300.f, 80.f}, 52);
    engine::RectTransform& forgedRect = UiFactory::createUiObject(stage, "ForgedItem");
    UiFactory::place(forgedRect, {260.f, 540.f}, {420.f, 480.f});
    templateAt(forgedRect.gameObject(), PosterUpgradeItemCard::kTemplate, "PosterUpgradeItem", {0.f, 0.f});
    UiFactory::createButton(stage, "ForgeButton", "Forge", {0.f, 160.f}, {460.f, 150.f});
}

// The forge's own buttons come before its dialogs, which lie over them and take every tap.
void buildDialogs(engine::GameObject& content)
{
    UiFactory::createButton(content, "InfoButton", "i", {-440.f, 860.f}, {110.f, 110.f});
    UiFactory::createButton(content, "ExitButton", "X", {440.f, 860.f}, {110.f, 110.f})
        .gameObject()
        .addComponent<BackKeyButton>();
    // Centred offsets: the close button at 390 with half its width, 55, ends at 445, just inside
    // the panel's half size of 450.
    engine::GameObject& confirm = PosterCells::addPanel(content, Forge::kConfirmPanel, {0.f, 420.f}, {900.f, 900.f});
    TapShield::cover(confirm);
    templateAt(confirm, CraftingCardDisplay::kTemplate, "CraftingCard", {0.f, 160.f});
    UiFactory::createText(confirm, "DiamondsText", "", {0.f, -110.f}, {400.f, 90.f}, 56);
    UiFactory::createButton(confirm, "ForgeConfirmButton", "Forge", {0.f, -300.f}, {420.f, 150.f});
    UiFactory::createButton(confirm, "CloseButton", "X", {390.f, 390.f}, {110.f, 110.f});
    confirm.setActive(false);
    // Has neither a tap shield nor a close button, unlike the dialogs, so hiding it again is up to
    // the controller.
    engine::GameObject& notEnough =
        PosterCells::addPanel(content, Forge::kInfoPanelRessources, {0.f, 160.f}, {800.f, 200.f});
    UiFactory::createText(notEnough, "Text", "Not enough cards", {0.f, 0.f}, {760.f, 120.f}, 48);
    notEnough.setActive(false);
    // Both panels are built alike and differ only in name. With the confirm panel that makes three
    // children called "CloseButton", so a lookup has to include the panel's name.
    for (const char* name : {"ForgeInfo", "ForgeTutorial"})
    {
        engine::GameObject& panel = PosterCells::addPanel(content, name, {0.f, 300.f}, {920.f, 1100.f});
        TapShield::cover(panel);
        UiFactory::createText(panel, "Text", "Forge spare cards into upgrade items", {0.f, 100.f}, {860.f, 500.f}, 48);
        UiFactory::createButton(panel, "CloseButton", "OK", {0.f, -420.f}, {380.f, 140.f});
        panel.setActive(false);
    }
}

void buildCardList(engine::GameObject& safeArea)
{
    engine::GameObject& list = PosterCells::addPanel(safeArea, CardList::kObjectName, {0.f, -500.f}, {1060.f, 900.f});
    // Paired with labels by index, so both arrays must keep the same order. This is the order of
    // the tabs from left to right, not that of PosterArt::kindIndex.
    const PosterCardBoostType kinds[] = {PosterCardBoostType::OUTFIT, PosterCardBoostType::LUCK,
                                         PosterCardBoostType::TOOLS, PosterCardBoostType::WEALTH};
    const char* labels[] = {"Outfit", "Luck", "Tools", "Wealth"};
    for (int i = 0; i < 4; ++i)
    {
        // The tab centres fall at x = -390, -130, 130 and 390; at 250 wide they leave gaps of 10
        // and span -515 to 515 within the panel's 1060.
        UiFactory::createButton(list, CardList::kindButtonName(kinds[i]), labels[i],
                                {-390.f + 260.f * static_cast<float>(i), 380.f}, {250.f, 110.f});
        // The four views share one rectangle and are told apart by the name derived from their
        // kind.
        PosterCells::addScrollView(list, CardList::scrollViewName(kinds[i]), "Content", {0.f, -60.f}, {1040.f, 760.f},
                                   {240.f, 340.f}, 4);
    }
    // Added once the tabs and views exist, so that they are in place when the component is
    // attached.
    list.addComponent<AvailableCardsPanelControllerForgeScene>();
}

void buildForgeScene(engine::Scene& scene)
{
    engine::Canvas& canvas = UiFactory::createCanvas(scene, Forge::kCanvas);
    engine::GameObject& safeArea =
        UiFactory::createStretched(canvas.gameObject(), SceneChangeManager::kSafeAreaPanel).gameObject();
    safeArea.addComponent<engine::Image>().setColor(kBackdrop);
    buildCardList(safeArea);
    // The forge panel comes last so that its dialogs lie over the card list.
    engine::GameObject& content = UiFactory::createStretched(safeArea, Forge::kForgeContent).gameObject();
    buildStage(content);
    buildDialogs(content);
    // Sits on the content object because the controller's paths, such as "Stage1/ForgeButton",
    // start below it; it follows the stage and the dialogs so that its widgets already exist.
    content.addComponent<ForgePanelController>();
    // Comes after the builders so that the texts they create are already in the scene.
    TextOnPanel::lightenOnDarkPanels(scene);
}

// Constructed during static initialisation; it hands over the builder's address without calling
// it. Nothing refers to this object by name, so the file must be linked in for the scene to be
// known.
const engine::SceneRegistration regForgeScene(Forge::kSceneName, &buildForgeScene);
} // namespace
