// The scene "ChestInventory": over a dimmed screen the rarity name, the chest model and the card-set
// model (one shown at a time, each a button with one picture per rarity), the owned count, the
// browse buttons, the two mode tabs, the shop button and the exit button; over them the place of the
// card decks.
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/rewards/CardPrefab.h"
#include "game/rewards/ChestInventoryController.h"
#include "game/rewards/ChestPrefab.h"
#include "game/widgets/BackKeyButton.h"
#include "game/widgets/TextOnPanel.h"

#include <string>

namespace
{
using engine::UiFactory;
using Inventory = ChestInventoryController;
// One size for the button and its pictures, so the click area matches what is seen.
constexpr engine::Vec2 kModelSize{560.f, 560.f};

// Builds a model as one button with four pictures stacked on the same spot. Model is added last,
// when the pictures and the animator are already there for it to find.
template <class Model> void buildModel(engine::GameObject& parent, const char* name, const std::string& folder)
{
    engine::Button& button = UiFactory::createButton(parent, name, "", {0.f, 80.f}, kModelSize);
    engine::GameObject& model = button.gameObject();
    // Alpha 0 hides the button's own face, leaving the rarity pictures as the visible part; those
    // take no raycasts, so the click belongs to the button beneath them.
    model.getComponent<engine::Image>()->setColor(engine::Color{1.f, 1.f, 1.f, 0.f});
    const char* rarities[] = {"common", "rare", "epic", "legendary"};
    // The index in the child's name is the rarity index: r = 2 with the folder
    // "ChestInventory/chest_" gives "Rarity2" showing "ChestInventory/chest_epic".
    for (int r = 0; r < 4; ++r)
        UiFactory::createImage(model, "Rarity" + std::to_string(r), {0.f, 0.f}, kModelSize,
                               engine::spriteFromPath(folder + rarities[r]))
            .setRaycastTarget(false);
    model.addComponent<engine::Animator>(InventoryItemModel::animatorController());
    model.addComponent<Model>();
}

// Creation order is drawing order: later siblings lie over earlier ones, so the panel's children
// are made from back to front.
void buildChestInventory(engine::Scene& scene)
{
    engine::Canvas& canvas = UiFactory::createCanvas(scene, "ChestUICanvas");
    engine::GameObject& safeArea =
        UiFactory::createStretched(canvas.gameObject(), SceneChangeManager::kSafeAreaPanel).gameObject();
    safeArea.addComponent<engine::Image>().setColor(engine::Color{0.08f, 0.06f, 0.12f, 0.92f});
    UiFactory::createText(safeArea, Inventory::kNameText, "", {0.f, 560.f}, {900.f, 120.f}, 72);
    buildModel<ChestPrefab>(safeArea, Inventory::kChestModel, "ChestInventory/chest_");
    buildModel<CardPrefab>(safeArea, Inventory::kCardSetModel, "ChestInventory/cardpack_");
    UiFactory::createText(safeArea, Inventory::kCounterText, "", {0.f, -300.f}, {400.f, 100.f}, 64);
    UiFactory::createButton(safeArea, Inventory::kLeftButton, "<", {-420.f, 80.f}, {140.f, 200.f});
    UiFactory::createButton(safeArea, Inventory::kRightButton, ">", {420.f, 80.f}, {140.f, 200.f});
    UiFactory::createButton(safeArea, Inventory::kChestTab, "Chests", {-230.f, 800.f}, {420.f, 130.f});
    UiFactory::createButton(safeArea, Inventory::kCardSetTab, "Card sets", {230.f, 800.f}, {420.f, 130.f});
    UiFactory::createButton(safeArea, Inventory::kShopButton, "Shop", {0.f, -560.f}, {420.f, 140.f});
    UiFactory::createButton(safeArea, Inventory::kExitButton, "X", {440.f, -800.f}, {140.f, 140.f})
        .gameObject()
        .addComponent<BackKeyButton>();
    // Created after the other children, so that a deck placed under it covers the models, the tabs
    // and the buttons.
    UiFactory::createStretched(safeArea, Inventory::kCardDeckParent);
    // Added once the children it refers to by name exist.
    safeArea.addComponent<ChestInventoryController>();
    // Comes last, when the texts built above are all in the scene.
    TextOnPanel::lightenOnDarkPanels(scene);
}

// Constructing this constant during static initialisation ties the scene name to its builder;
// nothing calls buildChestInventory directly.
const engine::SceneRegistration regChestInventory(Inventory::kSceneName, &buildChestInventory);
} // namespace
