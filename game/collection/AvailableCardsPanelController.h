#pragma once
// The card list of the crafting scene ("CraftCanvas/SafeAreaPanel/AvailableCardsPanel"): the
// owned poster cards as stacks of exactly equal cards, each a widget "Card 0", "Card 1", ... in
// the grid "Viewport/AvailableCardsGrid" of its kind's scroll view ("OutfitScrollView", ...). A
// slot of the crafting screen opens it for its kind and recipe type; a tap on a stack of that type
// puts its card into the slot and closes the list. Each widget shows its stack count less the card
// in a slot; a stack whose only card sits in a slot is hidden. The stacks are built when the panel
// wakes (it starts active in the scene) and again by rebuild when the collection changed behind
// the crafting scene's back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/collection/PosterCard.h"
#include "game/widgets/ButtonBindings.h"

#include <vector>

class CraftingCardDisplay;
class DefaultPanel;
class PosterController;
class PosterElementCraftingManager;
class SceneChangeManager;

class AvailableCardsPanelController : public engine::Component
{
public:
    static constexpr const char* kObjectName = "AvailableCardsPanel";
    static constexpr const char* kGrid = "Viewport/AvailableCardsGrid";
    static constexpr const char* kNoCardsPanel = "NoCardsPanel";
    static constexpr const char* kNoViewMessage = "Didnt found scrollview for PosterCardboostType = ";
    static constexpr const char* kNoListMessage = "Didn't found postercardboosttype = ";
    static constexpr const char* kShopPanel = "cardpackoffer";

    void openAvailableCardsPanelForBoostType(PosterCardBoostType kind, CARDTYPE cardtype);
    /// Shows the kind's view with the grey state of the open slot's type (the kind buttons).
    void activateScrollViewForBoostType(PosterCardBoostType kind);
    void unselectAllCards();
    /// Gives back the cards in the slots (nothing right after a craft, which used them up).
    void setAllCardsActiveAgain();
    /// After a craft, while the slots still show the crafted cards: their stacks lose one card each.
    void resetAllInactiveCards();
    void OnPosterCardButtonClicked(const PosterCard& card, CraftingCardDisplay& widget);
    bool isSameCardAlreadySelected(const PosterCard& card) const;
    void removePosterCardFromList(const PosterCard& card);
    void addRecentlyUsedCardOfBoostTypeToListAgain(PosterCardBoostType kind);
    void openQuestScene();
    void openShop();

    /// Builds the stacks and their widgets anew from the collection's loose cards.
    void rebuild();
    /// Whether the stacks were built from the loose cards the collection holds now (as lowered by crafts).
    bool followsCollection();

    const PosterCard::CardCounts& stacks() const { return sortedCraftingCards; }

protected:
    void awake() override;

private:
    engine::GameObject* scrollViewOf(PosterCardBoostType kind) const;
    std::vector<engine::Ref<CraftingCardDisplay>>& widgetsOf(PosterCardBoostType kind);
    /// The first widget of the kind's list showing a card equal to `card`.
    CraftingCardDisplay* widgetShowing(const PosterCard& card);
    int stackCount(const PosterCard& card) const;
    void addWidget(const PosterCard& card, int count);
    void setGreyState(PosterCardBoostType kind);
    void showOnly(PosterCardBoostType kind);
    void show(engine::GameObject& widget);
    void clearWidgets();

    engine::Ref<PosterElementCraftingManager> _elementCraftingManager;
    engine::Ref<PosterController> _posterController;
    engine::Ref<SceneChangeManager> _sceneChangeManager;
    engine::Ref<DefaultPanel> _defaultPanel;
    std::vector<engine::Ref<CraftingCardDisplay>> outfitCraftingCardDisplays, luckCraftingCardDisplays,
        toolsCraftingCardDisplays, wealthCraftingCardDisplays;
    PosterCard::CardCounts sortedCraftingCards;
    /// The loose cards the stacks stand for (lowered with the stacks by crafts).
    std::vector<PosterCard> _builtFrom;
    CARDTYPE activeCardtype = CARDTYPE::Random;
    std::vector<engine::Ref<engine::GameObject>> allCardsInactive;
    ButtonBindings _kindButtons;
};
