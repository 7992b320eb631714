/*
 * Turns the owned cards into stacks with one widget each, and keeps the shown counts in step with
 * the crafting screen's slots. rebuild() fills _builtFrom, sortedCraftingCards and the four widget
 * lists together. A tap lowers the tapped stack's shown count, gives back the card that the slot
 * held, and only then puts the new card into the slot. The counts in sortedCraftingCards stay
 * whole while cards merely sit in slots; they drop only in resetAllInactiveCards(), after a craft.
 * Widgets hidden because their single card is in use are remembered in allCardsInactive until they
 * are given back or spent.
 */
#include "game/collection/AvailableCardsPanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/collection/AvailableCardsPanelControllerForgeScene.h"
#include "game/collection/CraftingCardDisplay.h"
#include "game/collection/PosterCells.h"
#include "game/collection/PosterController.h"
#include "game/collection/PosterElementCraftingManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ZylLogger.h"
#include "game/widgets/DefaultPanel.h"

#include <algorithm>

namespace
{
using Kind = PosterCardBoostType;
using Names = AvailableCardsPanelControllerForgeScene;
constexpr Kind kKinds[] = {Kind::OUTFIT, Kind::LUCK, Kind::TOOLS, Kind::WEALTH};

bool sameCards(const std::vector<PosterCard>& a, const std::vector<PosterCard>& b)
{
    // Compares lengths too, and position by position, so the same cards in another order count as
    // different.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), &PosterCard::areCardsExactlyTheSame);
}
} // namespace

void AvailableCardsPanelController::awake()
{
    _posterController = PosterController::find();
    _sceneChangeManager = SceneChangeManager::find();
    _defaultPanel = getComponent<DefaultPanel>();
    _elementCraftingManager = engine::componentAt<PosterElementCraftingManager>(
        gameObject().parent(), PosterElementCraftingManager::kObjectName);
    for (Kind kind : kKinds)
        _kindButtons.bind(engine::componentAt<engine::Button>(&gameObject(), Names::kindButtonName(kind)),
                          [this, kind] { activateScrollViewForBoostType(kind); });
    // Needs the poster controller found above; without it the list would be built empty.
    rebuild();
}

engine::GameObject* AvailableCardsPanelController::scrollViewOf(Kind kind) const
{
    // The name is null for a kind that has no scroll view.
    const char* name = Names::scrollViewName(kind);
    return name ? gameObject().findChild(name) : nullptr;
}

std::vector<engine::Ref<CraftingCardDisplay>>& AvailableCardsPanelController::widgetsOf(Kind kind)
{
    switch (kind)
    {
    case Kind::LUCK:
        return luckCraftingCardDisplays;
    case Kind::TOOLS:
        return toolsCraftingCardDisplays;
    case Kind::WEALTH:
        return wealthCraftingCardDisplays;
    case Kind::OUTFIT:
        return outfitCraftingCardDisplays;
    default:
        // An unknown kind falls back to the outfit list, the same place where addWidget() puts
        // such cards, so they can still be found by their own kind.
        ZylLogger::Error(kNoListMessage + std::to_string(static_cast<int>(kind)));
        return outfitCraftingCardDisplays;
    }
}

void AvailableCardsPanelController::clearWidgets()
{
    for (Kind kind : kKinds)
    {
        // Cells, widget references and the hidden list go together, since the references point to
        // objects in these grids.
        if (engine::GameObject* view = scrollViewOf(kind))
            PosterCells::clear(view->findChild(kGrid));
        widgetsOf(kind).clear();
    }
    allCardsInactive.clear();
}

void AvailableCardsPanelController::rebuild()
{
    clearWidgets();
    PosterController* posters = _posterController.get();
    // Without a controller the collection counts as empty, which also brings up the "no cards"
    // panel.
    _builtFrom = posters ? posters->getAtllOwnedPosterCards() : std::vector<PosterCard>{};
    sortedCraftingCards = PosterCard::sortCraftingCards(_builtFrom);
    for (const auto& [card, count] : sortedCraftingCards)
        addWidget(card, count);
    if (engine::GameObject* none = gameObject().findChild(kNoCardsPanel))
        none->setActive(_builtFrom.empty());
}

bool AvailableCardsPanelController::followsCollection()
{
    PosterController* posters = _posterController.get();
    // Without a controller there is nothing to compare with, so the list counts as current and no
    // rebuild is asked for.
    return !posters || sameCards(_builtFrom, posters->getAtllOwnedPosterCards());
}

void AvailableCardsPanelController::addWidget(const PosterCard& card, int count)
{
    Kind kind = card.posterBonus.boostType;
    // Must come before the view is looked up, so that a card of an unknown kind is shown among the
    // outfits instead of being lost.
    if (!Names::scrollViewName(kind))
    {
        ZylLogger::Error(kNoViewMessage + std::to_string(static_cast<int>(kind)));
        kind = Kind::OUTFIT;
    }
    engine::GameObject* view = scrollViewOf(kind);
    engine::GameObject* grid = view ? view->findChild(kGrid) : nullptr;
    // The number of cells already in the grid names the new one, so the first is "Card 0" and
    // numbering starts again in each kind's grid.
    engine::GameObject* cell =
        PosterCells::add(grid, CraftingCardDisplay::kTemplate, Names::cellName(PosterCells::count(grid)));
    auto* widget = cell ? cell->getComponent<CraftingCardDisplay>() : nullptr;
    if (!widget)
        return;
    widget->setCraftingCardToDisplayWithPosterCard(card, true);
    widget->setCraftingCardAmount(count);
    // The listener keeps its own copy of the card, because the parameter refers to an element of
    // sortedCraftingCards, which a rebuild replaces.
    if (engine::Button* button = widget->button())
        button->onClick.addListener([this, card, widget] { OnPosterCardButtonClicked(card, *widget); });
    widgetsOf(kind).emplace_back(widget);
}

void AvailableCardsPanelController::openAvailableCardsPanelForBoostType(Kind kind, CARDTYPE cardtype)
{
    showOnly(kind);
    // The hidden views are reset too, since the kind buttons can bring them up later without
    // touching their scroll position.
    for (Kind each : kKinds)
        if (engine::GameObject* view = scrollViewOf(each))
            if (auto* scroll = view->getComponent<engine::ScrollRect>())
                scroll->setVerticalNormalizedPosition(1.f);
    // Set before setGreyState(), which reads it; the kind buttons go on using this type until the
    // next opening.
    activeCardtype = cardtype;
    setGreyState(kind);
    gameObject().setActive(true);
    if (DefaultPanel* panel = _defaultPanel.get())
        panel->FadeInBackground();
}

void AvailableCardsPanelController::activateScrollViewForBoostType(Kind kind)
{
    showOnly(kind);
    setGreyState(kind);
}

void AvailableCardsPanelController::showOnly(Kind kind)
{
    for (Kind each : kKinds)
    {
        if (engine::GameObject* view = scrollViewOf(each))
            view->setActive(each == kind);
        if (auto* box = engine::componentAt<engine::Image>(&gameObject(), Names::kindButtonName(each)))
            box->setColor(each == kind ? Names::highlightedColor : Names::normalColor);
    }
}

void AvailableCardsPanelController::setGreyState(Kind kind)
{
    for (const engine::Ref<CraftingCardDisplay>& ref : widgetsOf(kind))
        if (CraftingCardDisplay* widget = ref.get())
            widget->SetGreyedOut(!widget->card() || widget->card()->_type != activeCardtype);
}

void AvailableCardsPanelController::unselectAllCards()
{
    for (Kind kind : kKinds)
        for (const engine::Ref<CraftingCardDisplay>& ref : widgetsOf(kind))
            if (CraftingCardDisplay* widget = ref.get())
                widget->SetSelected(false);
}

void AvailableCardsPanelController::OnPosterCardButtonClicked(const PosterCard& card, CraftingCardDisplay& widget)
{
    PosterElementCraftingManager* screen = _elementCraftingManager.get();
    // A tap on a card of another recipe type changes nothing and leaves the panel open.
    if (!screen || card.cardtype != activeCardtype)
        return;
    // Choosing the card that is already in the slot must not lower its count a second time.
    // Otherwise the old card is given back here, while the slot still shows it. With A in a stack
    // of 3 tapped and B from a stack of 2 in the slot, A then shows 2 and B shows 2 again.
    if (!isSameCardAlreadySelected(card))
    {
        removePosterCardFromList(card);
        addRecentlyUsedCardOfBoostTypeToListAgain(card.posterBonus.boostType);
    }
    // This is the full size of the stack, not the shown number: 1 means that its only card is now
    // going into the slot, so the widget would stand for nothing.
    if (stackCount(card) == 1)
    {
        widget.gameObject().setActive(false);
        allCardsInactive.emplace_back(&widget.gameObject());
    }
    // Comes after the bookkeeping above, which reads the slot's previous card.
    screen->displaySelectedCard(card);
    if (DefaultPanel* panel = _defaultPanel.get())
        panel->ClosePanel();
}

bool AvailableCardsPanelController::isSameCardAlreadySelected(const PosterCard& card) const
{
    const PosterElementCraftingManager* screen = _elementCraftingManager.get();
    // An empty slot matches no card.
    if (!screen || !screen->isCardOfBoostTypeSelected(card.posterBonus.boostType))
        return false;
    const std::optional<PosterCard> inSlot =
        screen->getCraftingCardToDisplayForBoostType(card.posterBonus.boostType).shownPosterCard();
    return inSlot && PosterController::isCardTheSame(*inSlot, card);
}

CraftingCardDisplay* AvailableCardsPanelController::widgetShowing(const PosterCard& card)
{
    // Only the list of the card's own kind is searched, and widgets that are gone or show no card
    // are passed over.
    for (const engine::Ref<CraftingCardDisplay>& ref : widgetsOf(card.posterBonus.boostType))
        if (CraftingCardDisplay* widget = ref.get())
            if (const std::optional<PosterCard> shown = widget->shownPosterCard();
                shown && PosterController::isCardTheSame(*shown, card))
                return widget;
    return nullptr;
}

int AvailableCardsPanelController::stackCount(const PosterCard& card) const
{
    for (const auto& [stacked, count] : sortedCraftingCards)
        if (PosterController::isCardTheSame(stacked, card))
            return count;
    // No stack holds such a card.
    return 0;
}

// The first widget of the stack loses one from its shown count and carries the selection mark.
void AvailableCardsPanelController::removePosterCardFromList(const PosterCard& card)
{
    if (CraftingCardDisplay* widget = widgetShowing(card))
    {
        widget->setAmountToDisplay(widget->countToDisplay() - 1);
        widget->SetSelected(true);
    }
}

void AvailableCardsPanelController::addRecentlyUsedCardOfBoostTypeToListAgain(Kind kind)
{
    const PosterElementCraftingManager* screen = _elementCraftingManager.get();
    if (!screen || !screen->isCardOfBoostTypeSelected(kind))
        return;
    // The slot is read, not changed: the caller decides what it shows next.
    const std::optional<PosterCard> inSlot = screen->getCraftingCardToDisplayForBoostType(kind).shownPosterCard();
    CraftingCardDisplay* widget = inSlot ? widgetShowing(*inSlot) : nullptr;
    if (!widget)
        return;
    // Writes the full stack count instead of adding one, so giving the same card back twice does
    // no harm.
    widget->setAmountToDisplay(stackCount(*inSlot));
    widget->SetSelected(false);
    if (!widget->gameObject().activeSelf())
        show(widget->gameObject());
}

void AvailableCardsPanelController::show(engine::GameObject& widget)
{
    widget.setActive(true);
    // Also drops references to objects that no longer exist, so the list does not collect them.
    std::erase_if(allCardsInactive,
                  [&widget](const engine::Ref<engine::GameObject>& ref) { return ref.get() == &widget || !ref.get(); });
}

void AvailableCardsPanelController::setAllCardsActiveAgain()
{
    // The flag is used up by this call: right after a craft nothing is given back, and the next
    // call works normally again.
    if (PosterElementCraftingManager::justCrafted())
    {
        PosterElementCraftingManager::justCrafted() = false;
        return;
    }
    for (Kind kind : {Kind::OUTFIT, Kind::TOOLS, Kind::LUCK, Kind::WEALTH})
        addRecentlyUsedCardOfBoostTypeToListAgain(kind);
    // Covers hidden widgets that the slots no longer point to; those found through a slot were
    // already shown and removed from the list.
    for (const engine::Ref<engine::GameObject>& ref : allCardsInactive)
        if (engine::GameObject* widget = ref.get())
            widget->setActive(true);
    allCardsInactive.clear();
}

void AvailableCardsPanelController::resetAllInactiveCards()
{
    // The widgets are forgotten without being shown again, because their only card has been spent.
    // The slots must still hold the used cards here, as they tell which stacks to lower.
    allCardsInactive.clear();
    const PosterElementCraftingManager* screen = _elementCraftingManager.get();
    if (!screen)
        return;
    for (Kind kind : kKinds)
    {
        const std::optional<PosterCard> used = screen->getCraftingCardToDisplayForBoostType(kind).shownPosterCard();
        if (!used)
            continue;
        for (auto& [stacked, count] : sortedCraftingCards)
            if (PosterController::isCardTheSame(stacked, *used))
            {
                // The shown number already lacks the card in the slot, so only the stored count
                // changes: a stack of 3 showing 2 is now stored as 2. A stack of 1 stays in the
                // list with count 0.
                --count;
                break;
            }
        // One matching card leaves _builtFrom as well, with the order of the rest kept.
        // followsCollection() can then still find it equal to a collection lowered by the same
        // craft.
        const auto spent = std::find_if(_builtFrom.begin(), _builtFrom.end(),
                                        [&](const PosterCard& c) { return PosterController::isCardTheSame(c, *used); });
        if (spent != _builtFrom.end())
            _builtFrom.erase(spent);
    }
}

void AvailableCardsPanelController::openQuestScene()
{
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->LoadSceneAdditive(SceneChangeManager::kQuestScene);
}

void AvailableCardsPanelController::openShop()
{
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->LoadShopWithPanel(kShopPanel);
}
