/*
 * Plays an opened card set as a sequence of taps. The last entry of _cardList is the card on top,
 * and the listener on the tap button holds the current step: DrawCard, then NextCard, then nothing
 * during the gap, after which handleNewTopCard starts the next round. Each step installs its
 * successor, so the listener must be changed through setTapListener. When no entry is left, the
 * same function switches to the closing buttons. Both of these start the fade, and the fade clip's
 * event calls back by name into SelfDestruct.
 */
#include "game/collection/CardDeck.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/CraftingCardDisplay.h"
#include "game/foundation/IQuestManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/rewards/ChestInventoryController.h"
#include "game/widgets/DefaultPanel.h"

namespace
{
// Serves as the length of the fade state and as the time of its event, so the deck is destroyed
// just as the shrinking ends.
constexpr double kFadeOutSeconds = 0.4;

// Passes null through, so callers can hand in the result of a lookup or a Ref directly and check
// only the rectangle.
engine::RectTransform* rectOf(engine::GameObject* object)
{
    return object ? object->getComponent<engine::RectTransform>() : nullptr;
}
} // namespace

std::shared_ptr<const engine::AnimatorController> CardDeck::animatorController()
{
    // Built by the first call and then shared by every deck; the content is const, and each deck's
    // own progress belongs to its Animator.
    static const std::shared_ptr<const engine::AnimatorController> shared = []
    {
        auto c = std::make_shared<engine::AnimatorController>();
        c->addTrigger(kDrawCardTrigger).addTrigger(kNextCardTrigger).addBool(kFadeOutFlag);
        engine::AnimatorControllerLayer& layer = c->layer(0);
        engine::AnimatorState& idle = layer.addState("Idle", 1.0, true);
        // The trigger constants double as state names: the first argument is the target state, the
        // one in when() the condition. Renaming a constant changes both together.
        idle.addTransition(kDrawCardTrigger).when(kDrawCardTrigger);
        idle.addTransition(kNextCardTrigger).when(kNextCardTrigger);
        // The drawn card swells at the draw spot; the deck settles again after the advance.
        engine::AnimatorState& draw = layer.addState(kDrawCardTrigger, kStepSeconds, false);
        draw.clip().scale(kAnimatedCardParent, {{0.0, {1.f, 1.f, 1.f}}, {kStepSeconds, {1.25f, 1.25f, 1.f}}});
        draw.addTransition("Drawn").exitTime(1.0);
        engine::AnimatorState& drawn = layer.addState("Drawn", 1.0, true);
        // Holds the enlarged scale while the deck waits for the second tap, which may come at any
        // time later.
        drawn.clip().scale(kAnimatedCardParent, {{0.0, {1.25f, 1.25f, 1.f}}});
        drawn.addTransition(kNextCardTrigger).when(kNextCardTrigger);
        engine::AnimatorState& next = layer.addState(kNextCardTrigger, kStepSeconds, false);
        // Puts the parent back to normal size at once, so the next card does not join it while it
        // is still enlarged.
        next.clip().scale(kAnimatedCardParent, {{0.0, {1.f, 1.f, 1.f}}});
        next.addTransition("Idle").exitTime(1.0);
        engine::AnimatorState& fade = layer.addState(kFadeOutFlag, kFadeOutSeconds, false);
        fade.clip()
            .scale("", {{0.0, {1.f, 1.f, 1.f}}, {kFadeOutSeconds, {0.05f, 0.05f, 1.f}}})
            .event(kFadeOutSeconds, "SelfDestruct");
        // Leaves from any state, so the fade does not depend on which step the deck animation has
        // reached.
        layer.addAnyStateTransition(kFadeOutFlag).when(kFadeOutFlag);
        return c;
    }();
    return shared;
}

CardDeck* CardDeck::create(engine::GameObject& parent, const std::vector<PosterCard>& cards)
{
    engine::GameObject* object = engine::Resources::instantiate(kTemplate, &parent);
    CardDeck* deck = object ? object->getComponent<CardDeck>() : nullptr;
    if (!deck)
        return nullptr;
    object->setName(kObjectName);
    // Needs the child references that awake fills; without the two animated parents no card could
    // be laid out.
    deck->instantiateNewCardset(cards);
    return deck;
}

void CardDeck::awake()
{
    // Both deck types use the same template. The array is indexed by the number of the DECKTYPE
    // value, so a further type needs an entry here and a larger array.
    _cardPrefabs = {CraftingCardDisplay::kTemplate, CraftingCardDisplay::kTemplate};
    _animatedCardParent = gameObject().findChild(kAnimatedCardParent);
    _animatedDeckParent = gameObject().findChild(kAnimatedDeckParent);
    _cardInventoryGrid = gameObject().findChild(kGridPath);
    if (engine::GameObject* view = gameObject().findChild(kScrollView))
        scrollRect = view->getComponent<engine::ScrollRect>();
    auto button = [this](const char* name)
    {
        engine::GameObject* child = gameObject().findChild(name);
        return child ? child->getComponent<engine::Button>() : nullptr;
    };
    NextCardButton = button(kNextCardButton);
    collectButton = button(kCollectButton);
    cardCraftButton = button(kCardCraftButton);
    _animator = getComponent<engine::Animator>();
    // The name must match the event at the end of the fade clip, otherwise the deck would shrink
    // but never be destroyed.
    answer("SelfDestruct", [this] { SelfDestruct(); });
}

std::vector<engine::GameObject*> CardDeck::cardsOnDeck() const
{
    std::vector<engine::GameObject*> objects;
    for (const Entry& entry : _cardList)
        if (engine::GameObject* object = entry.object.get())
            objects.push_back(object);
    return objects;
}

// Empties the deck only; copies already in the grid and gridCounter stay as they are.
void CardDeck::ClearCards()
{
    for (const Entry& entry : _cardList)
        if (engine::GameObject* object = entry.object.get())
            engine::GameObject::destroy(object);
    _cardList.clear();
}

// Entry i of n lies at the draw spot shifted by width x 0.5 - width / n x i, turned by
// -angle x 0.5 + angle / n x (i + 1) degrees; later entries lie on top.
void CardDeck::instantiateNewCardset(const std::vector<PosterCard>& allPosterCardsInCardSet)
{
    ClearCards();
    // Each pair holds a card and how many equal ones the set contains, so n counts stacks: five
    // cards of which three are equal give n = 3.
    const PosterCard::CardCounts stacks = PosterCard::sortCraftingCards(allPosterCardsInCardSet);
    const int n = static_cast<int>(stacks.size());
    for (int i = 0; i < n; ++i)
        InstantiateCards(stacks[static_cast<size_t>(i)].first, stacks[static_cast<size_t>(i)].second, i, n);
    // An empty set has no top card to wait for, and returning here also keeps n = 0 out of the
    // divisions below.
    if (n == 0)
    {
        initializeFinalCollectAction();
        return;
    }
    handleNewTopCard();
    // Half the spacing of the fan: with width 600, angle 30 and three stacks, the deck moves 100
    // units and the cards turn 5 degrees per draw. Only MoveToNextPosition reads these values,
    // after a tap, so they may be set after the top card is prepared.
    amountToMoveCards = {width / static_cast<float>(n) * 0.5f, 0.f};
    amountToRotateCards = angle / static_cast<float>(n) * 0.5f;
}

void CardDeck::InstantiateCards(const PosterCard& posterCard, int amountToDisplay, int index, int count)
{
    engine::GameObject* deckParent = _animatedDeckParent.get();
    engine::GameObject* cardParent = _animatedCardParent.get();
    engine::GameObject* object = instantiateCard(deckParent, posterCard, amountToDisplay);
    engine::RectTransform* rect = rectOf(object);
    // A missing deck parent is covered too, because instantiateCard then returns null and there is
    // no rectangle.
    if (!rect || !cardParent)
        return;
    object->setName("DeckCard " + std::to_string(index));
    // The draw spot belongs to another parent, so its world position is converted into the space
    // of the deck parent, in which the cards are placed.
    const engine::Vec3 spot = deckParent->transform().inverseTransformPoint(cardParent->transform().position());
    const float n = static_cast<float>(count);
    const float i = static_cast<float>(index);
    // With the default fan and three stacks, the offsets from the spot are 300, 100 and -100, and
    // the angles -5, 5 and 15 degrees.
    rect->setAnchoredPosition({spot.x + width * 0.5f - width / n * i, spot.y});
    rect->setLocalRotation(-angle * 0.5f + angle / n * (i + 1.f));
    _cardList.push_back(Entry{object, posterCard, amountToDisplay});
}

engine::GameObject* CardDeck::instantiateCard(engine::GameObject* parent, const PosterCard& card, int amount) const
{
    if (!parent)
        return nullptr;
    engine::GameObject* object = engine::Resources::instantiate(_cardPrefabs[static_cast<size_t>(_decktype)], parent);
    if (object)
        setNewCraftingcardDisplayElements(*object, card, amount);
    return object;
}

void CardDeck::setNewCraftingcardDisplayElements(engine::GameObject& cardObject, const PosterCard& posterCard,
                                                 int amountOfPosterCards) const
{
    if (CraftingCardDisplay* display = cardObject.getComponent<CraftingCardDisplay>())
    {
        display->setCraftingCardToDisplayWithPosterCard(posterCard, false);
        display->setAmountToDisplay(amountOfPosterCards);
    }
}

// The pointer leads into _cardList, so it must not be used after an entry is added or removed.
CardDeck::Entry* CardDeck::topEntry()
{
    while (!_cardList.empty() && !_cardList.back().object.get())
        _cardList.pop_back();
    return _cardList.empty() ? nullptr : &_cardList.back();
}

void CardDeck::setTapListener(void (CardDeck::*handler)())
{
    engine::Button* tap = NextCardButton.get();
    if (!tap)
        return;
    // Clearing first leaves one handler at most, so a tap cannot run two steps. A null handler
    // makes taps do nothing.
    tap->onClick.removeAllListeners();
    if (handler)
        tap->onClick.addListener([this, handler] { (this->*handler)(); });
}

void CardDeck::setTrigger(const char* trigger) const
{
    if (engine::Animator* animator = _animator.get())
        animator->setTrigger(trigger);
}

void CardDeck::setActive(const char* child, bool active) const
{
    if (engine::GameObject* object = gameObject().findChild(child))
        object->setActive(active);
}

void CardDeck::handleNewTopCard()
{
    if (topEntry())
        setNewTopCard();
    else
        initializeFinalCollectAction();
}

void CardDeck::setNewTopCard()
{
    Entry* top = topEntry();
    if (!top)
        return;
    // Under its own parent the card takes the swelling alone and no longer slides along with the
    // rest of the deck.
    top->object.get()->setParent(_animatedCardParent.get(), true);
    setTapListener(&CardDeck::DrawCard);
}

void CardDeck::DrawCard()
{
    Entry* top = topEntry();
    if (!top)
        return;
    if (engine::RectTransform* rect = rectOf(top->object.get()))
        rect->setAnchoredPosition({0.f, 0.f});
    setTrigger(kDrawCardTrigger);
    // The duration is scaled here but counted down in unscaled time: at time scale 2 the slide
    // takes 0.4 real seconds.
    startRoutine(MoveToNextPosition(static_cast<float>(kStepSeconds * engine::Time::timeScale())));
    // The second tap is accepted at once, even while the slide is still running.
    setTapListener(&CardDeck::NextCard);
}

// The deck slides by amountToMoveCards on unscaled time and ends exactly there; the cards left
// under the drawn one turn a little further and the drawn one stands upright.
engine::Routine CardDeck::MoveToNextPosition(float time)
{
    engine::RectTransform* deck = rectOf(_animatedDeckParent.get());
    if (!deck)
        co_return;
    const engine::Vec2 start = deck->anchoredPosition();
    const engine::Vec2 target = start - amountToMoveCards;
    // Stops before the last entry, which is the drawn card. Writing i + 1 on the left avoids the
    // wrap-around that size() - 1 would give on an empty list.
    for (size_t i = 0; i + 1 < _cardList.size(); ++i)
        if (engine::RectTransform* card = rectOf(_cardList[i].object.get()))
            card->setLocalRotation(card->localRotation() + amountToRotateCards);
    if (Entry* top = topEntry())
        if (engine::RectTransform* card = rectOf(top->object.get()))
            card->setLocalRotation(0.f);
    // With 0.2 s and frames of 0.08 s the deck stands at 0, 0.4 and 0.8 of the way; the assignment
    // after the loop covers the rest. A time of 0 skips the loop and jumps to the target.
    for (double t = 0.0; t <= time && time > 0.f; t += engine::Time::unscaledDeltaTime())
    {
        // Looked up again after each wait, since the deck parent may have been destroyed between
        // frames.
        if ((deck = rectOf(_animatedDeckParent.get())) == nullptr)
            co_return;
        deck->setAnchoredPosition(start + (target - start) * static_cast<float>(t / time));
        co_await engine::nextFrame();
    }
    if ((deck = rectOf(_animatedDeckParent.get())) != nullptr)
        deck->setAnchoredPosition(target);
}

void CardDeck::NextCard()
{
    Entry* top = topEntry();
    if (!top)
        return;
    if (engine::GameObject* copy = instantiateCardIntoInventoryGrid(*top))
    {
        // Counts stacks, not single cards, and must rise before the scroll check, which expects
        // the new card to be included.
        ++gridCounter;
        handleScrollViewForDrawedCards(*copy);
    }
    // Taps stay without effect until advanceAfterGap prepares the next card, so one card cannot be
    // collected twice.
    setTapListener(nullptr);
    // top points into the list, so the object is destroyed before its entry is removed.
    engine::GameObject::destroy(top->object.get());
    _cardList.pop_back();
    setTrigger(kNextCardTrigger);
    startRoutine(advanceAfterGap());
}

engine::Routine CardDeck::advanceAfterGap()
{
    co_await engine::seconds(kStepSeconds * engine::Time::timeScale());
    handleNewTopCard();
}

engine::GameObject* CardDeck::instantiateCardIntoInventoryGrid(const Entry& top)
{
    engine::GameObject* copy = instantiateCard(_cardInventoryGrid.get(), top.card, top.count);
    if (engine::RectTransform* rect = rectOf(copy))
    {
        // Runs before the counter rises, so the first copy is named "Card 0".
        copy->setName("Card " + std::to_string(gridCounter));
        rect->setLocalRotation(0.f);
    }
    return copy;
}

void CardDeck::handleScrollViewForDrawedCards(engine::GameObject& drawnCard)
{
    // The eighth card gives 8 > 8 and leaves the grid still; the ninth is the first to scroll.
    if (gridCounter > kCardsBeforeScrolling)
        SnapTo(drawnCard);
}

// The grid moves so that the drawn card's row comes to the top of the view, as far as the grid reaches.
void CardDeck::SnapTo(engine::GameObject& target)
{
    engine::ScrollRect* scroll = scrollRect.get();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    engine::RectTransform* view = scroll ? scroll->gameObject().getComponent<engine::RectTransform>() : nullptr;
    engine::RectTransform* card = rectOf(&target);
    if (!content || !view || !card)
        return;
    card->rect(); // lays out the grid with the new card first
    const engine::Vec3 gridPoint = content->transform().position();
    const engine::Vec3 cardPoint = card->transform().position();
    // Both points share x and z, so in an unturned view only the height differs: a grid point at
    // 300 and a card at -400 give 700, the distance the content has to rise.
    const engine::Vec2 snapped =
        view->worldToLocal(gridPoint) - view->worldToLocal(engine::Vec3{gridPoint.x, cardPoint.y, gridPoint.z});
    // Momentum left from a drag would otherwise carry the content away from the new position.
    scroll->stopMovement();
    content->setAnchoredPosition(scroll->clampedPosition(snapped));
}

// Reached after the last card and also directly from an empty set, so it relies on no card having
// been drawn.
void CardDeck::initializeFinalCollectAction()
{
    handleCardDeckElementsAfterDrawingAllCards();
    initializeCollectButton();
    initializeCardCraftButton();
}

void CardDeck::handleCardDeckElementsAfterDrawingAllCards()
{
    setTapListener(nullptr);
    setActive(kNextCardButton, false);
    setActive(kBackgroundPanel, false);
    setActive(kTapText, false);
}

void CardDeck::initializeCollectButton()
{
    if (engine::Button* button = collectButton.get())
    {
        // A deck can be filled again through instantiateNewCardset and come here twice; clearing
        // keeps one action per click.
        button->onClick.removeAllListeners();
        button->onClick.addListener([this] { fadeOutBackground(); });
        button->gameObject().setActive(true);
    }
}

void CardDeck::initializeCardCraftButton()
{
    if (engine::Button* button = cardCraftButton.get())
    {
        button->onClick.removeAllListeners();
        button->onClick.addListener([this] { go2Shop(); });
        button->gameObject().setActive(true);
        // The button is shown in either case but reacts only when crafting is reached, which is
        // asked once, here.
        button->setInteractable(craftingReached());
    }
}

bool CardDeck::craftingReached()
{
    const std::optional<IQuestManager::StoryQuestStep> quest = Service<IQuestManager>::get().activeStoryQuestNewYork();
    // No active quest counts as not reached, and so does any later quest while its current task is
    // to unlock a floor.
    return quest && quest->questId != 0 && quest->taskType != IQuestManager::UNLOCK_FLOOR;
}

void CardDeck::fadeOutBackground()
{
    // A flag, not a trigger: a second tap merely sets it to true again.
    if (engine::Animator* animator = _animator.get())
        animator->setBool(kFadeOutFlag, true);
}

void CardDeck::go2Shop()
{
    fadeOutBackground();
    // A dialog's fade may have given the game canvas a group, a mask and an animator; the crafting
    // scene starts from the plain canvas.
    if (engine::GameObject* canvas = engine::GameObject::find(DefaultPanel::kCanvasName))
    {
        engine::GameObject::destroy(canvas->getComponent<engine::CanvasGroup>());
        engine::GameObject::destroy(canvas->getComponent<engine::Animator>());
        engine::GameObject::destroy(canvas->getComponent<engine::RectMask2D>());
    }
    if (SceneChangeManager* scenes = SceneChangeManager::find())
        scenes->UnloadAllAdditiveScenesAndLoadNewAdditive(kCraftingScene);
}

void CardDeck::SelfDestruct()
{
    // Set on the class and not on an instance, so the message outlasts this deck.
    ChestInventoryController::cardDeckJustDestroyed() = true;
    engine::GameObject::destroy(&gameObject());
}
