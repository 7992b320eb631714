// The scene "ChestScene": the dialog "ChestPanel" with the counts per rarity, the scrolling grid of
// drawn cards and the exit button, beside the worker-card panel "CardPanel" and its "NoChestPanel"
// (templates of the worker cards); and the card slot template the grid grows by.
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/rewards/ChestInventoryController.h"
#include "game/rewards/ChestPanelController.h"
#include "game/widgets/CardGrid.h"

namespace
{
using engine::UiFactory;
constexpr engine::Vec2 kSlotSize{240.f, 340.f};
/// A line of text on the card's light face, which its frame leaves 184 x 284 of the slot.
constexpr engine::Vec2 kFaceTextSize{180.f, 34.f};

void buildSlot(engine::GameObject& slot)
{
    slot.addComponent<engine::RectTransform>().setSizeDelta(kSlotSize);
    slot.addComponent<engine::Image>();
    // Every text lies on the card's light face, inside its frame: the stage above the picture, the
    // outfit (shrunk to fit when its name is long) and the rarity below it.
    UiFactory::createImage(slot, "CardImage", {0.f, 20.f}, {160.f, 160.f}).setRaycastTarget(false);
    UiFactory::createImage(slot, "CardImageForeground", {0.f, 20.f}, {160.f, 160.f}).setRaycastTarget(false);
    DialogLayout::darkText(slot, "IdleType", {0.f, 118.f}, kFaceTextSize, 24);
    engine::Text& outfit = DialogLayout::darkText(slot, "NameOutfit", {0.f, -82.f}, kFaceTextSize, 22);
    outfit.setResizeTextForBestFit(true);
    outfit.setResizeTextRange(14, 22);
    DialogLayout::darkText(slot, "RarityLevel", {0.f, -118.f}, kFaceTextSize, 22);
    engine::Image& count = UiFactory::createImage(slot, "NumCards", {85.f, 135.f}, {70.f, 60.f});
    DialogLayout::darkText(count.gameObject(), "Text", {0.f, 0.f}, {70.f, 60.f}, 32);
}

const engine::TemplateRegistration regSlot(CardPanelControllerBase::kSlotTemplate, &buildSlot);

void buildCounts(engine::GameObject& panel)
{
    engine::GameObject& counts = UiFactory::createUiObject(panel, "RarityCounts").gameObject();
    const char* names[] = {"CommonText", "RareText", "EpicText", "LegendaryText"};
    for (int i = 0; i < 4; ++i)
        DialogLayout::darkText(counts, names[i], {-330.f + 220.f * static_cast<float>(i), 560.f}, {200.f, 80.f}, 48);
}

void buildGrid(engine::GameObject& panel)
{
    engine::GameObject& grid = CardGrid::build(panel, {{0.f, -120.f}, {1000.f, 1240.f}, kSlotSize, 10.f, 4});
    engine::Resources::instantiate(CardPanelControllerBase::kSlotTemplate, &grid)->setActive(false);
}

void placePanel(engine::GameObject& safeArea, const char* path, const char* name)
{
    if (engine::GameObject* placed = engine::Resources::instantiate(path, &safeArea))
        placed->setName(name);
}

void buildChestScene(engine::Scene& scene)
{
    engine::GameObject& panel =
        DialogLayout::panel(scene, "ChestSceneCanvas", ChestPanelController::kPanelObject, {1040.f, 1600.f});
    engine::GameObject& safeArea = *panel.parent();
    engine::RectTransform& nav = UiFactory::createUiObject(panel, "Top Nav");
    UiFactory::place(nav, {0.f, 720.f}, {1040.f, 140.f});
    DialogLayout::darkText(nav.gameObject(), "Title", {0.f, 0.f}, {700.f, 110.f}, 64);
    engine::Button& exit = UiFactory::createButton(nav.gameObject(), "ExitButton", "X", {440.f, 0.f}, {120.f, 120.f});
    buildCounts(panel);
    buildGrid(panel);
    panel.addComponent<ChestPanelController>().bindExitClick(exit);
    // The worker-card panel and the panel that covers it when no card is owned, both hidden until
    // the card panel is started.
    placePanel(safeArea, CardPanelControllerBase::kCardPanelTemplate, ChestPanelController::kCardPanelObject);
    placePanel(safeArea, CardPanelControllerBase::kNoChestPanelTemplate, "NoChestPanel");
}

const engine::SceneRegistration regChestScene(ChestInventoryController::kChestSceneName, &buildChestScene);
} // namespace
