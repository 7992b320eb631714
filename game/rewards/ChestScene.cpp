// The scene "ChestScene": the dialog "ChestPanel" with the counts per rarity, the scrolling grid of
// drawn cards and the exit button, beside the (still empty) worker-card panel "CardPanel"; and the
// card slot template the grid grows by.
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/rewards/ChestInventoryController.h"
#include "game/rewards/ChestPanelController.h"

namespace
{
using engine::UiFactory;
constexpr engine::Vec2 kSlotSize{240.f, 340.f};
constexpr engine::Color kTextColor{0.1f, 0.1f, 0.1f, 1.f};

engine::Text& darkText(engine::GameObject& parent, const char* name, engine::Vec2 position, engine::Vec2 size,
                       int fontSize)
{
    engine::Text& text = UiFactory::createText(parent, name, "", position, size, fontSize);
    text.setColor(kTextColor);
    return text;
}

void buildSlot(engine::GameObject& slot)
{
    slot.addComponent<engine::RectTransform>().setSizeDelta(kSlotSize);
    slot.addComponent<engine::Image>();
    UiFactory::createImage(slot, "CardImage", {0.f, 40.f}, {180.f, 180.f}).setRaycastTarget(false);
    UiFactory::createImage(slot, "CardImageForeground", {0.f, 40.f}, {180.f, 180.f}).setRaycastTarget(false);
    darkText(slot, "IdleType", {0.f, 150.f}, {220.f, 40.f}, 28);
    darkText(slot, "NameOutfit", {0.f, -90.f}, {230.f, 40.f}, 22);
    darkText(slot, "RarityLevel", {0.f, -130.f}, {220.f, 40.f}, 26);
    engine::Image& count = UiFactory::createImage(slot, "NumCards", {85.f, 135.f}, {70.f, 60.f});
    darkText(count.gameObject(), "Text", {0.f, 0.f}, {70.f, 60.f}, 32);
}

const engine::TemplateRegistration regSlot(CardPanelControllerBase::kSlotTemplate, &buildSlot);

void buildCounts(engine::GameObject& panel)
{
    engine::GameObject& counts = UiFactory::createUiObject(panel, "RarityCounts").gameObject();
    const char* names[] = {"CommonText", "RareText", "EpicText", "LegendaryText"};
    for (int i = 0; i < 4; ++i)
        darkText(counts, names[i], {-330.f + 220.f * static_cast<float>(i), 560.f}, {200.f, 80.f}, 48);
}

void buildGrid(engine::GameObject& panel)
{
    engine::RectTransform& view = UiFactory::createUiObject(panel, "CardScrollView");
    UiFactory::place(view, {0.f, -120.f}, {1000.f, 1240.f});
    engine::RectTransform& viewportRect = UiFactory::createStretched(view.gameObject(), "Viewport");
    engine::GameObject& viewport = viewportRect.gameObject();
    viewport.addComponent<engine::RectMask2D>();
    // The grid hangs from the top of the viewport and is as tall as its rows.
    engine::RectTransform& gridRect = UiFactory::createUiObject(viewport, "CardInventoryGrid");
    gridRect.setAnchors({0.f, 1.f}, {1.f, 1.f});
    gridRect.setPivot({0.5f, 1.f});
    gridRect.setAnchoredPosition({0.f, 0.f});
    gridRect.setSizeDelta({0.f, 0.f});
    gridRect.gameObject().addComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::ScrollRect& scroll = view.gameObject().addComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    scroll.setViewport(&viewportRect);
    scroll.setContent(&gridRect);
    engine::GridLayoutGroup& grid = gridRect.gameObject().addComponent<engine::GridLayoutGroup>();
    grid.cellSize = kSlotSize;
    grid.spacing = {10.f, 10.f};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    engine::Resources::instantiate(CardPanelControllerBase::kSlotTemplate, &gridRect.gameObject())->setActive(false);
}

void buildChestScene(engine::Scene& scene)
{
    engine::GameObject& panel =
        DialogLayout::panel(scene, "ChestSceneCanvas", ChestPanelController::kPanelObject, {1040.f, 1600.f});
    engine::GameObject& safeArea = *panel.parent();
    engine::RectTransform& nav = UiFactory::createUiObject(panel, "Top Nav");
    UiFactory::place(nav, {0.f, 720.f}, {1040.f, 140.f});
    darkText(nav.gameObject(), "Title", {0.f, 0.f}, {700.f, 110.f}, 64);
    engine::Button& exit = UiFactory::createButton(nav.gameObject(), "ExitButton", "X", {440.f, 0.f}, {120.f, 120.f});
    buildCounts(panel);
    buildGrid(panel);
    panel.addComponent<ChestPanelController>().bindExitClick(exit);
    UiFactory::createStretched(safeArea, ChestPanelController::kCardPanelObject).gameObject().setActive(false);
}

const engine::SceneRegistration regChestScene(ChestInventoryController::kChestSceneName, &buildChestScene);
} // namespace
