#pragma once
// The forge's card list ("ForgeCanvas/SafeAreaPanel/AvailableCardsPanel"): the owned poster cards
// as stacks of exactly equal cards with their counts, ordered by rarity, type and value, each a
// card widget "Card 0", "Card 1", ... in the "Viewport/Content" grid of its kind's scroll view
// ("OutfitScrollView", "LuckScrollView", "ToolsScrollView", "WealthScrollView"). A tap on a stack
// chooses its type in the forge panel; the kind buttons ("OutfitBox", ...) show one view at a time.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/collection/PosterCard.h"
#include "game/widgets/ButtonBindings.h"

class AvailableCardsPanelControllerForgeScene : public engine::Component
{
public:
    static constexpr const char* kObjectName = "AvailableCardsPanel";
    static constexpr const char* kGrid = "Viewport/Content";
    static constexpr const char* kNoViewMessage = "Didnt found scrollview for PosterCardboostType = ";
    static constexpr engine::Color highlightedColor{171.f / 255.f, 74.f / 255.f, 190.f / 255.f, 1.f};
    static constexpr engine::Color normalColor{83.f / 255.f, 2.f / 255.f, 89.f / 255.f, 1.f};

    /// The scroll view and kind button of a kind; nullptr for other values.
    static const char* scrollViewName(PosterCardBoostType kind);
    static const char* kindButtonName(PosterCardBoostType kind);
    static std::string cellName(size_t index) { return "Card " + std::to_string(index); }

    void createAndDisplayPosterCardsByBoostType();
    /// Destroys every widget of the four grids.
    void resetVariables();
    /// Shows only the kind's view and tints its button.
    void showKind(PosterCardBoostType kind);

    const PosterCard::CardCounts& stacks() const { return sortedCraftingCards; }

protected:
    void start() override;

private:
    engine::GameObject* gridOf(PosterCardBoostType kind) const;

    PosterCard::CardCounts sortedCraftingCards;
    ButtonBindings _kindButtons;
};
