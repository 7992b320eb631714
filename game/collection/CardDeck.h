#pragma once
// The card deck of an opened card set (template "Prefabs/CardDeck", placed by the chest inventory):
// the drawn cards grouped into stacks of equal cards and fanned out, the last stack on top. Every
// card takes two taps on "NextCardButton": the first draws the top card to "AnimatedCardParent",
// the second puts a copy of it into the grid "CardScrollView/Viewport/CardInventoryGrid" (scrolled
// from the ninth card on), and after a gap of 0.2 s x the time scale, in which taps do nothing, the
// next card comes on top. After the last card "CollectButton" fades the deck out, which ends in
// SelfDestruct, and "GoToCraftingButton" (usable once the first New York story quest is past its
// floor-unlock steps) replaces all additive scenes by "CardCraftScene". The cards are already in
// the collection and the poster file while the deck shows them.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/collection/PosterCard.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CardDeck : public engine::Component
{
public:
    enum class DECKTYPE
    {
        CraftingCards = 0,
        PosterCards = 1
    };

    static constexpr const char* kTemplate = "Prefabs/CardDeck";
    static constexpr const char* kObjectName = "CardDeck";
    static constexpr const char* kNextCardButton = "NextCardButton";
    static constexpr const char* kCollectButton = "CollectButton";
    static constexpr const char* kCardCraftButton = "GoToCraftingButton";
    static constexpr const char* kBackgroundPanel = "BackgroundPanel";
    static constexpr const char* kTapText = "TapText";
    static constexpr const char* kAnimatedCardParent = "AnimatedCardParent";
    static constexpr const char* kAnimatedDeckParent = "AnimatedDeckParent";
    static constexpr const char* kScrollView = "CardScrollView";
    static constexpr const char* kGridPath = "CardScrollView/Viewport/CardInventoryGrid";
    static constexpr const char* kCraftingScene = "CardCraftScene";
    static constexpr const char* kDrawCardTrigger = "DrawCard";
    static constexpr const char* kNextCardTrigger = "NextCard";
    static constexpr const char* kFadeOutFlag = "BackgroundFadeOut";
    /// The move of a drawn card and the gap after an advance, in seconds times the time scale.
    static constexpr double kStepSeconds = 0.2;
    /// Drawn cards the grid shows before it scrolls to the newest.
    static constexpr int kCardsBeforeScrolling = 8;
    static constexpr float kDefaultWidth = 600.f;
    static constexpr float kDefaultAngle = 30.f;

    /// The deck's animations: the triggers "DrawCard" and "NextCard" and the flag
    /// "BackgroundFadeOut", whose fade-out ends by calling SelfDestruct.
    static std::shared_ptr<const engine::AnimatorController> animatorController();

    /// A new deck named "CardDeck" under `parent`, showing the cards; nullptr without the template.
    static CardDeck* create(engine::GameObject& parent, const std::vector<PosterCard>& cards);

    /// Lays the cards out as the fan of their stacks (an empty list goes straight to the end).
    void instantiateNewCardset(const std::vector<PosterCard>& allPosterCardsInCardSet);
    void DrawCard();
    void NextCard();
    void handleNewTopCard();
    void setNewTopCard();
    engine::Routine MoveToNextPosition(float time);
    void initializeFinalCollectAction();
    void fadeOutBackground();
    void go2Shop();
    /// Tells the inventory that the deck closed and destroys the deck.
    void SelfDestruct();

    DECKTYPE deckType() const { return _decktype; }
    float fanWidth() const { return width; }
    float fanAngle() const { return angle; }
    /// The card objects still on the deck, in layout order (the top card last).
    std::vector<engine::GameObject*> cardsOnDeck() const;
    int drawnCards() const { return gridCounter; }

protected:
    void awake() override;

private:
    struct Entry
    {
        engine::Ref<engine::GameObject> object;
        PosterCard card;
        int count = 1;
    };

    void ClearCards();
    void InstantiateCards(const PosterCard& posterCard, int amountToDisplay, int index, int count);
    engine::GameObject* instantiateCard(engine::GameObject* parent, const PosterCard& card, int amount) const;
    void setNewCraftingcardDisplayElements(engine::GameObject& cardObject, const PosterCard& posterCard,
                                           int amountOfPosterCards) const;
    void handleScrollViewForDrawedCards(engine::GameObject& drawnCard);
    engine::GameObject* instantiateCardIntoInventoryGrid(const Entry& top);
    void SnapTo(engine::GameObject& target);
    void handleCardDeckElementsAfterDrawingAllCards();
    void initializeCollectButton();
    void initializeCardCraftButton();
    /// The New York story quest allows crafting once it is past quest 0 and not a floor unlock.
    static bool craftingReached();
    engine::Routine advanceAfterGap();
    void setTapListener(void (CardDeck::*handler)());
    void setActive(const char* child, bool active) const;
    void setTrigger(const char* trigger) const;
    /// The last entry whose card object still exists; the dead ones above it are dropped.
    Entry* topEntry();

    std::array<std::string, 2> _cardPrefabs;
    DECKTYPE _decktype = DECKTYPE::CraftingCards;
    std::vector<Entry> _cardList;
    engine::Ref<engine::GameObject> _animatedCardParent;
    engine::Ref<engine::GameObject> _animatedDeckParent;
    engine::Ref<engine::GameObject> _cardInventoryGrid;
    engine::Ref<engine::ScrollRect> scrollRect;
    int gridCounter = 0;
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::Button> cardCraftButton;
    engine::Ref<engine::Button> NextCardButton;
    engine::Ref<engine::Animator> _animator;
    float width = kDefaultWidth;
    float angle = kDefaultAngle;
    engine::Vec2 amountToMoveCards;
    float amountToRotateCards = 0.f;
};
