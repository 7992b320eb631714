// The scene "IdleOverviewScene": a dimmed full screen with the production overview: the title with
// the exit button, the totals (all, base, elevator, floors), the floor cards and the button that
// activates every ready manager, in the 1080 x 1920 portrait design. The floor card template is
// registered here; the grid holds one card, the template of the copies.
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/interface/IdleOverviewPanelController.h"
#include "game/interface/OverviewLayout.h"

namespace
{
using engine::UiFactory;
// Shared by the card's root and the grid's cells, so that a card fills its cell exactly.
constexpr engine::Vec2 kCardSize{900.f, 250.f};

void buildManagerPanel(engine::GameObject& card)
{
    // The object names here are the ones fillManagerInfos looks up. Its texts start empty because
    // they are set from the manager; "EffectLabel" is the one fixed text.
    engine::GameObject& panel = OverviewLayout::group(card, "ManagerPanel", {150.f, 0.f}, {560.f, 230.f});
    UiFactory::createImage(panel, "ManagerImage", {-210.f, 20.f}, {120.f, 150.f});
    OverviewLayout::darkText(panel, "Name", "", {60.f, 80.f}, {400.f, 50.f}, 34);
    OverviewLayout::darkText(panel, "Title", "", {60.f, 35.f}, {400.f, 40.f}, 28);
    UiFactory::createImage(panel, "EffectImage", {-100.f, -50.f}, {60.f, 60.f});
    OverviewLayout::darkText(panel, "EffectLabel", "Effect", {0.f, -30.f}, {120.f, 40.f}, 26);
    OverviewLayout::darkText(panel, "EffectTIme", "", {160.f, -30.f}, {200.f, 40.f}, 26);
    OverviewLayout::darkText(panel, "EffectValueAndType", "", {80.f, -80.f}, {360.f, 40.f}, 26);
}

void buildFloorCard(engine::GameObject& card)
{
    OverviewLayout::cardRoot(card, kCardSize);
    OverviewLayout::darkText(card, "PanelCaption", "", {-300.f, 80.f}, {280.f, 60.f}, 36);
    engine::GameObject& values = OverviewLayout::group(card, "IdleValuePanel", {-300.f, -30.f}, {280.f, 160.f});
    OverviewLayout::darkText(values, "IdleValue", "", {0.f, 30.f}, {280.f, 60.f}, 36);
    OverviewLayout::darkText(values, "IdlePercent", "", {0.f, -40.f}, {280.f, 60.f}, 36);
    buildManagerPanel(card);
    // Hidden at first so that a card not yet filled does not show this text over "ManagerPanel";
    // FillPanel then shows one of the two.
    OverviewLayout::darkText(card, "NoManagerAssignedText", "No manager", {150.f, 0.f}, {560.f, 80.f}, 36)
        .gameObject()
        .setActive(false);
}

// Registered during static initialisation, so the path is known by the time the scene builder
// below and cardAt instantiate it.
engine::TemplateRegistration g_floorCard(IdleOverviewPanelController::kCardTemplate, &buildFloorCard);

void buildTotals(engine::GameObject& panel)
{
    engine::GameObject& totals = OverviewLayout::group(panel, "IdleTotalPanel", {0.f, 420.f}, {900.f, 300.f});
    // The first text is the visible label, the second the object name that totalText looks up. The
    // label's object gets "Label" appended, as in "BaseValueLabel", so that a search for
    // "BaseValue" finds the figure.
    const std::pair<const char*, const char*> rows[] = {
        {"Total", "TotalValue"}, {"Base", "BaseValue"}, {"Elevator", "ElevatorValue"}, {"Floors", "FloorValue"}};
    // The rows lie at 110, 38, -34 and -106; a step of 72 with texts 64 high leaves a gap of 8.
    float y = 110.f;
    for (const auto& [label, value] : rows)
    {
        OverviewLayout::darkText(totals, std::string(value) + "Label", label, {-230.f, y}, {400.f, 64.f}, 40);
        OverviewLayout::darkText(totals, value, "", {200.f, y}, {460.f, 64.f}, 40);
        y -= 72.f;
    }
}

void buildIdleOverviewScene(engine::Scene& scene)
{
    engine::GameObject& dialog = DialogLayout::panel(scene, "IdleOverviewCanvas", "IdleOverviewPanel", {980.f, 1640.f},
                                                     DialogLayout::kPanelColor);
    engine::GameObject& title = OverviewLayout::group(dialog, "TitlePanel", {0.f, 740.f}, {980.f, 140.f});
    OverviewLayout::darkText(title, "Title", "Production", {0.f, 0.f}, {700.f, 100.f}, 60);
    UiFactory::createButton(title, "ExitButton", "X", {420.f, 0.f}, {120.f, 120.f});

    // The controller's paths to the totals and to the grid both begin with this object, so both
    // have to be built under it.
    engine::GameObject& floors = UiFactory::createStretched(dialog, "FloorIdlePanel").gameObject();
    buildTotals(floors);
    engine::GameObject& grid = OverviewLayout::cardGrid(floors, {0.f, -180.f}, {920.f, 880.f}, kCardSize);
    // With "Card0" in place, cardAt makes copies from index 1 on. The result is used unchecked, so
    // the template must be registered by then.
    engine::Resources::instantiate(IdleOverviewPanelController::kCardTemplate, &grid)
        ->setName(IdleOverviewPanelController::cardName(0));

    engine::GameObject& activate = OverviewLayout::group(dialog, "ActivateManagerPanel", {0.f, -700.f}, {980.f, 160.f});
    UiFactory::createButton(activate, "ActivateButton", "Activate all", {0.f, 0.f}, {520.f, 130.f});
    // Added after the children, so that the exit button exists whenever the controller's awake
    // looks for it.
    dialog.addComponent<IdleOverviewPanelController>();
}

engine::SceneRegistration regIdleOverviewScene(IdleOverviewPanelController::kSceneName, &buildIdleOverviewScene);
} // namespace
