/*
 * Fills four card grids in the forge with one widget per stack of equal owned cards and switches
 * between their scroll views. On start it binds the kind buttons, builds the widgets and opens the
 * outfit view. Filling and switching both find their objects through the same kind-to-name
 * helpers, so those names must match the scene's objects. A tap on a widget goes to the forge
 * panel that was looked up while the grids were filled.
 */
#include "game/collection/AvailableCardsPanelControllerForgeScene.h"

#include "engine/core/ChildLookup.h"
#include "engine/ui/Image.h"
#include "game/collection/CraftingCardDisplay.h"
#include "game/collection/ForgePanelController.h"
#include "game/collection/PosterCells.h"
#include "game/collection/PosterController.h"
#include "game/foundation/ZylLogger.h"

namespace
{
// Every kind listed here needs a name in both switches below, because showKind and resetVariables
// use the names without a null check.
constexpr PosterCardBoostType kKinds[] = {PosterCardBoostType::OUTFIT, PosterCardBoostType::LUCK,
                                          PosterCardBoostType::TOOLS, PosterCardBoostType::WEALTH};
} // namespace

const char* AvailableCardsPanelControllerForgeScene::scrollViewName(PosterCardBoostType kind)
{
    switch (kind)
    {
    case PosterCardBoostType::OUTFIT:
        return "OutfitScrollView";
    case PosterCardBoostType::LUCK:
        return "LuckScrollView";
    case PosterCardBoostType::TOOLS:
        return "ToolsScrollView";
    case PosterCardBoostType::WEALTH:
        return "WealthScrollView";
    // The null result also serves as the test for a kind without a view when the cards are laid
    // out.
    default:
        return nullptr;
    }
}

const char* AvailableCardsPanelControllerForgeScene::kindButtonName(PosterCardBoostType kind)
{
    switch (kind)
    {
    case PosterCardBoostType::OUTFIT:
        return "OutfitBox";
    case PosterCardBoostType::LUCK:
        return "LuckBox";
    case PosterCardBoostType::TOOLS:
        return "ToolsBox";
    case PosterCardBoostType::WEALTH:
        return "WealthBox";
    default:
        return nullptr;
    }
}

void AvailableCardsPanelControllerForgeScene::start()
{
    for (PosterCardBoostType kind : kKinds)
        _kindButtons.bind(engine::componentAt<engine::Button>(&gameObject(), kindButtonName(kind)),
                          [this, kind] { showKind(kind); });
    createAndDisplayPosterCardsByBoostType();
    showKind(PosterCardBoostType::OUTFIT);
}

engine::GameObject* AvailableCardsPanelControllerForgeScene::gridOf(PosterCardBoostType kind) const
{
    engine::GameObject* view = gameObject().findChild(scrollViewName(kind));
    return view ? view->findChild(kGrid) : nullptr;
}

// Only adds widgets. To rebuild the list, run resetVariables first, or the new stacks are appended
// to the old ones.
void AvailableCardsPanelControllerForgeScene::createAndDisplayPosterCardsByBoostType()
{
    PosterController* posters = PosterController::find();
    sortedCraftingCards =
        posters ? PosterCard::sortCraftingCards(posters->getAtllOwnedPosterCards()) : PosterCard::CardCounts{};
    auto* forge = engine::componentAt<ForgePanelController>(gameObject().parent(), ForgePanelController::kForgeContent);
    for (const auto& [card, count] : sortedCraftingCards)
    {
        PosterCardBoostType kind = card.posterBonus.boostType;
        // A card whose kind has no view is logged and filed under outfit, so it still appears in
        // the list.
        if (!scrollViewName(kind))
        {
            ZylLogger::Error(kNoViewMessage + std::to_string(static_cast<int>(kind)));
            kind = PosterCardBoostType::OUTFIT;
        }
        engine::GameObject* grid = gridOf(kind);
        // The name uses the number of cells already in this grid, so numbering restarts per grid:
        // two luck stacks and one tools stack become "Card 0", "Card 1" and "Card 0".
        engine::GameObject* cell =
            PosterCells::add(grid, CraftingCardDisplay::kTemplate, cellName(PosterCells::count(grid)));
        auto* widget = cell ? cell->getComponent<CraftingCardDisplay>() : nullptr;
        if (!widget)
            continue;
        widget->setCraftingCardToDisplayWithPosterCard(card, false);
        widget->setCraftingCardAmount(count);
        // The listener keeps its own copy of the card, since the loop reference points into
        // sortedCraftingCards, which the next filling replaces. Without a forge panel the widget
        // is shown but gets no listener.
        if (engine::Button* button = widget->button(); button && forge)
            button->onClick.addListener([forge, shown = card] { forge->fillItemNeededPanel(shown); });
    }
}

void AvailableCardsPanelControllerForgeScene::resetVariables()
{
    for (PosterCardBoostType kind : kKinds)
        PosterCells::clear(gridOf(kind));
}

void AvailableCardsPanelControllerForgeScene::showKind(PosterCardBoostType kind)
{
    for (PosterCardBoostType each : kKinds)
    {
        if (engine::GameObject* view = gameObject().findChild(scrollViewName(each)))
            view->setActive(each == kind);
        if (auto* box = engine::componentAt<engine::Image>(&gameObject(), kindButtonName(each)))
            box->setColor(each == kind ? highlightedColor : normalColor);
    }
}
