// The card-set opening in the chest inventory: the pack's counter, tint and taps, and the card deck
// of an opened set with its fan, two taps per card, the grid of drawn cards and its end.
#include "PosterScreensFixture.h"

#include "game/collection/CardDeck.h"
#include "game/collection/CraftingCardDisplay.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/foundation/IQuestManager.h"
#include "game/rewards/ChestInventoryController.h"
#include "game/rewards/InventoryItemModel.h"

#include <gtest/gtest.h>

namespace
{
using C = CARDTYPE;
// This prefix and kDeck end in a slash for appending names; kDeckParent has none because it is
// used as an object path of its own.
constexpr const char* kInventory = "ChestUICanvas/SafeAreaPanel/";
constexpr const char* kDeckParent = "ChestUICanvas/SafeAreaPanel/CardDeckParent";
const std::string kDeck = std::string(kDeckParent) + "/CardDeck/";

// The active step is whatever the test writes into step, and empty means no active New York story
// quest. It can be changed while installed, which lets one test run through several quests.
class StoryQuestAt : public IQuestManager
{
public:
    std::optional<StoryQuestStep> activeStoryQuestNewYork() const override { return step; }
    std::optional<StoryQuestStep> step;
};

// A deck is reached in two ways: grant(), openCardSets() and openPack() go the player's way with
// the game's own cards, while deckOf() lays out chosen cards under the same parent. Both need the
// inventory open, because the parent belongs to its scene.
class CardDeckTest : public PosterScreensFixture
{
protected:
    ~CardDeckTest() override { Service<IQuestManager>::uninstall(quest); }

    // Called before the inventory is opened, so the pack's counter already includes these sets
    // when it is first shown.
    static void grant(CardSetRarity rarity, int sets = 1)
    {
        for (int i = 0; i < sets; ++i)
            Service<IPosterCardSets>::get().addNewPosterCardSet(rarity);
    }
    void openCardSets()
    {
        ASSERT_TRUE(tap("Game_UI/ChestInventory").clicked());
        // The inventory loads over several frames, and its tabs exist only afterwards.
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded(ChestInventoryController::kSceneName));
        ASSERT_TRUE(tap(std::string(kInventory) + "CardSetTab").clicked());
    }
    /// Taps the pack past the debounce and waits out its opening.
    void openPack()
    {
        tapOn(std::string(kInventory) + "CardPackPrefab");
        // Covers the pack's opening, after which the deck of the set has been created.
        gameSeconds(1.3);
    }
    /// A deck laid out as the inventory lays out an opened set.
    CardDeck& deckOf(const std::vector<PosterCard>& cards)
    {
        CardDeck* made = CardDeck::create(*object(kDeckParent), cards);
        // ASSERT macros need a void function and this one returns a reference, so a missing deck
        // ends the test by an exception.
        if (!made)
            throw std::runtime_error("no card deck");
        // One frame lets the new deck lay out its cards before a test measures them.
        frames(1);
        return *made;
    }
    // Null once the deck has ended, and also when no set was opened.
    static CardDeck* deck()
    {
        engine::GameObject* found = object(kDeck);
        return found ? found->getComponent<CardDeck>() : nullptr;
    }
    /// Both taps of one card, each followed by the wait the deck needs before the next tap.
    void drawOne()
    {
        // The first tap brings the top card to the draw spot, the second puts it into the grid.
        // Without the pause between them the second tap would be ignored.
        tap(kDeck + CardDeck::kNextCardButton);
        gameSeconds(0.25);
        tap(kDeck + CardDeck::kNextCardButton);
        gameSeconds(0.25);
    }
    /// Where the card lies and how it is turned, in the design units of the fan's parent.
    static std::pair<float, float> placeOf(const engine::GameObject& card)
    {
        const engine::GameObject* fan = object(kDeck + CardDeck::kAnimatedDeckParent);
        // Measured relative to the fan's parent, so neither the canvas scale nor the sliding of
        // the whole fan changes the result; only a card moving within the fan does.
        const engine::Vec3 at = fan->transform().inverseTransformPoint(card.transform().position());
        return {at.x, card.transform().rotation()};
    }
    static std::vector<C> typesOf(const std::vector<engine::GameObject*>& cards)
    {
        std::vector<C> types;
        for (const engine::GameObject* card : cards)
            types.push_back(card->getComponent<CraftingCardDisplay>()->card()->_type);
        return types;
    }
    static std::vector<engine::GameObject*> gridCards()
    {
        std::vector<engine::GameObject*> cards;
        engine::GameObject* grid = object(kDeck + CardDeck::kGridPath);
        // Without a grid the loop does not run and the list is empty, the same answer as for a
        // grid without cards.
        for (size_t i = 0; grid && i < grid->childCount(); ++i)
            cards.push_back(grid->child(i));
        return cards;
    }
    static std::vector<PosterCard> cigars(int count)
    {
        std::vector<PosterCard> cards;
        // Each card has its own value, so no two are equal and a deck of count cards has count
        // stacks.
        for (int value = 1; value <= count; ++value)
            cards.push_back(card(C::Cigar, K::OUTFIT, value));
        return cards;
    }

    StoryQuestAt quest;
};

TEST_F(CardDeckTest, TheFirstCommonSetIsFannedOutAndDrawnCardByCardIntoTheGrid)
{
    grant(CardSetRarity::COMMON);
    openCardSets();
    openPack();
    ASSERT_NE(deck(), nullptr);
    // Four different cards in display order (one rarity; types as first drawn). With the fan's
    // width 600 and angle 30, entry i lies at 300 - 150 i and is turned by -15 + 7.5 (i + 1).
    std::vector<engine::GameObject*> fan = deck()->cardsOnDeck();
    // The last entry is the top card and is drawn first, so the grid fills in the reverse of this
    // order.
    ASSERT_EQ(typesOf(fan), (std::vector<C>{C::Cigar, C::Slingshot, C::Horseshoe, C::Bills}));
    const std::vector<std::pair<float, float>> laidOut{{300.f, -7.5f}, {150.f, 0.f}, {0.f, 7.5f}, {-150.f, 15.f}};
    for (size_t i = 0; i < fan.size(); ++i)
    {
        EXPECT_NEAR(placeOf(*fan[i]).first, laidOut[i].first, 0.01f) << i;
        EXPECT_NEAR(placeOf(*fan[i]).second, laidOut[i].second, 0.01f) << i;
        EXPECT_FALSE(shown(fan[i]->path() + "/" + CraftingCardDisplay::kCounter)) << "single cards show no count";
    }

    // First tap: the top card (Bills) comes upright to the draw spot, the others turn on by
    // 30 / 4 x 0.5 = 3.75 degrees and the fan slides left by 600 / 4 x 0.5 = 75.
    tap(kDeck + CardDeck::kNextCardButton);
    gameSeconds(0.25);
    const engine::GameObject* spot = object(kDeck + CardDeck::kAnimatedCardParent);
    // The card changes its parent, so its position and rotation are now read relative to the draw
    // spot, where both must be zero.
    EXPECT_EQ(fan[3]->parent(), spot);
    EXPECT_NEAR(fan[3]->transform().localPosition().x, 0.f, 0.01f);
    EXPECT_NEAR(fan[3]->transform().rotation(), 0.f, 0.01f);
    // The angles count from the first layout: the first card goes from -7.5 to -3.75 and the third
    // from 7.5 to 11.25.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(placeOf(*fan[i]).second, laidOut[i].second + 3.75f, 0.01f) << i;
    EXPECT_NEAR(
        object(kDeck + CardDeck::kAnimatedDeckParent)->getComponent<engine::RectTransform>()->anchoredPosition().x,
        -75.f, 0.01f);
    EXPECT_TRUE(gridCards().empty());

    // Second tap: the card goes into the grid; a tap in the gap that follows does nothing.
    tap(kDeck + CardDeck::kNextCardButton);
    // The card is in the grid at once, without a wait, which is why the next tap falls into the
    // gap.
    EXPECT_EQ(typesOf(gridCards()), std::vector<C>{C::Bills});
    tap(kDeck + CardDeck::kNextCardButton);
    gameSeconds(0.25);
    EXPECT_EQ(deck()->cardsOnDeck().size(), 3u);
    EXPECT_EQ(deck()->drawnCards(), 1);
    // The top card is still in the fan at 11.25 degrees; had the tap counted, it would have left
    // the deck for the draw spot.
    EXPECT_NEAR(placeOf(*deck()->cardsOnDeck().back()).second, 7.5f + 3.75f, 0.01f) << "the next card is not drawn";

    // Three cards are left, each needing its two taps.
    for (int i = 0; i < 3; ++i)
        drawOne();
    EXPECT_EQ(typesOf(gridCards()), (std::vector<C>{C::Bills, C::Horseshoe, C::Slingshot, C::Cigar}));
    EXPECT_TRUE(deck()->cardsOnDeck().empty());
    EXPECT_FALSE(shown(kDeck + CardDeck::kNextCardButton));
    EXPECT_FALSE(shown(kDeck + CardDeck::kBackgroundPanel));
    EXPECT_TRUE(shown(kDeck + CardDeck::kCollectButton));
    EXPECT_TRUE(shown(kDeck + CardDeck::kCardCraftButton));
}

TEST_F(CardDeckTest, EqualCardsShareOneDeckCardWithTheirCountAndTheFanFollowsTheNumberOfStacks)
{
    grant(CardSetRarity::COMMON);
    openCardSets();
    // In the formulas below n is the number of stacks, not of cards: three equal cards lie exactly
    // like a single one. The last stack ends at 15 degrees for each n, since its share is the full
    // 30.
    struct Case
    {
        const char* name;
        std::vector<PosterCard> cards;
        std::vector<std::pair<float, float>> laidOut; // x = 300 - 600 / n x i, angle -15 + 30 / n x (i + 1)
        std::vector<std::string> counters;            // "" where no counter shows
    };
    const PosterCard cigar = card(C::Cigar, K::OUTFIT, 3);
    const PosterCard sling = card(C::Slingshot, K::TOOLS, 3);
    const std::vector<Case> cases{
        {"one card", {cigar}, {{300.f, 15.f}}, {""}},
        {"three equal cards", {cigar, cigar, cigar}, {{300.f, 15.f}}, {"x3"}},
        {"three equal and one other", {sling, cigar, cigar, cigar}, {{300.f, 0.f}, {0.f, 15.f}}, {"", "x3"}},
        {"five stacks",
         cigars(5),
         {{300.f, -9.f}, {180.f, -3.f}, {60.f, 3.f}, {-60.f, 9.f}, {-180.f, 15.f}},
         {"", "", "", "", ""}},
    };
    for (const Case& c : cases)
    {
        CardDeck& laid = deckOf(c.cards);
        const std::vector<engine::GameObject*> fan = laid.cardsOnDeck();
        ASSERT_EQ(fan.size(), c.laidOut.size()) << c.name;
        for (size_t i = 0; i < fan.size(); ++i)
        {
            EXPECT_NEAR(placeOf(*fan[i]).first, c.laidOut[i].first, 0.01f) << c.name << " " << i;
            EXPECT_NEAR(placeOf(*fan[i]).second, c.laidOut[i].second, 0.01f) << c.name << " " << i;
            const std::string counter = fan[i]->path() + "/" + CraftingCardDisplay::kCounter;
            // A hidden counter is compared as an empty text, so whatever its label still holds
            // does not matter.
            EXPECT_EQ(shown(counter) ? text(counter + "/Text") : "", c.counters[i]) << c.name << " " << i;
        }
        // The next deck takes the same path, so this one has to be gone before it is made; the
        // frame lets the removal happen.
        engine::GameObject::destroy(&laid.gameObject());
        frames(1);
    }
}

TEST_F(CardDeckTest, TheNinthDrawnCardScrollsTheGridToItself)
{
    grant(CardSetRarity::COMMON);
    openCardSets();
    // Ten stacks leave one card undrawn after the ninth, so the scrolling is seen while the deck
    // is still running and not at its end.
    deckOf(cigars(10));
    engine::RectTransform* grid = object(kDeck + CardDeck::kGridPath)->getComponent<engine::RectTransform>();
    for (int i = 0; i < 8; ++i)
        drawOne();
    // The grid has four cards in a row, so eight fill two rows. Exactly 0 means that it has not
    // scrolled at all.
    EXPECT_EQ(grid->anchoredPosition().y, 0.f) << "eight cards fit in view";
    drawOne();
    EXPECT_GT(grid->anchoredPosition().y, 0.f);
    // The ninth card (the first of the third row) lies wholly inside the view.
    const engine::Rect view = engine::test::screenRect(kDeck + CardDeck::kScrollView + "/Viewport");
    // Grid cards are numbered from 0, so the ninth is Card 8.
    const engine::Rect ninth = engine::test::screenRect(kDeck + CardDeck::kGridPath + "/Card 8");
    // The part shared with the view equals the card itself only if no edge sticks out.
    EXPECT_EQ(engine::Rect::intersect(ninth, view), ninth);
}

TEST_F(CardDeckTest, AnEmptyCardListGoesStraightToTheEnd)
{
    grant(CardSetRarity::COMMON);
    openCardSets();
    // Without a card there is no last tap to end the deck, so the end buttons must show right
    // after it is made.
    CardDeck& empty = deckOf({});
    EXPECT_TRUE(empty.cardsOnDeck().empty());
    EXPECT_FALSE(shown(kDeck + CardDeck::kNextCardButton));
    EXPECT_FALSE(shown(kDeck + CardDeck::kTapText));
    EXPECT_TRUE(shown(kDeck + CardDeck::kCollectButton));
    EXPECT_TRUE(shown(kDeck + CardDeck::kCardCraftButton));
}

TEST_F(CardDeckTest, TheCraftingButtonWaitsForTheFirstNewYorkQuestAndItsFloorUnlocks)
{
    Service<IQuestManager>::install(quest);
    grant(CardSetRarity::COMMON);
    openCardSets();
    using Step = IQuestManager::StoryQuestStep;
    // Usable needs a quest past 0 whose task is not unlocking a floor. Quest 0 blocks with either
    // task, and quest 3 blocks with the floor task but not with another one.
    const struct
    {
        std::optional<Step> quest;
        bool usable;
    } cases[] = {
        {std::nullopt, false},
        {Step{0, IQuestManager::EARN_CASH}, false},
        {Step{0, IQuestManager::UNLOCK_FLOOR}, false},
        {Step{3, IQuestManager::UNLOCK_FLOOR}, false},
        {Step{1, IQuestManager::EARN_CASH}, true},
        {Step{3, 5}, true},
    };
    for (const auto& c : cases)
    {
        quest.step = c.quest;
        // An empty deck is at its end at once, which brings up the button without drawing. It is
        // made after the step is set, so each case starts from a fresh deck.
        CardDeck& ended = deckOf({});
        EXPECT_TRUE(shown(kDeck + CardDeck::kCardCraftButton));
        EXPECT_EQ(interactable(kDeck + CardDeck::kCardCraftButton), c.usable)
            << (c.quest ? c.quest->questId : -1) << " " << (c.quest ? c.quest->taskType : -1);
        // -1 in the message above stands for no active quest; the deck goes before the next case
        // takes its path.
        engine::GameObject::destroy(&ended.gameObject());
        frames(1);
    }
}

TEST_F(CardDeckTest, CollectingFadesTheDeckOutAndTheNextSetOpensFromThePack)
{
    grant(CardSetRarity::COMMON, 2);
    openCardSets();
    openPack();
    for (int i = 0; i < 4; ++i)
        drawOne();
    tapOn(kDeck + CardDeck::kCollectButton);
    // Collecting starts a fade, and the deck object ends only after it.
    gameSeconds(0.5);
    EXPECT_EQ(object(kDeck), nullptr) << "the fade-out ends the deck";
    // The flag is static and outlives the deck, so a notice left standing would still be there
    // when the next set opens.
    EXPECT_FALSE(ChestInventoryController::cardDeckJustDestroyed()) << "the inventory took the notice";
    EXPECT_TRUE(shown(std::string(kInventory) + "CardPackPrefab"));
    EXPECT_EQ(text(std::string(kInventory) + "ChestCounter"), "x1");
    EXPECT_FALSE(log.contains("no parameter '" + std::string(InventoryItemModel::kReInitializeFlag) + "'"));

    // The first set has fixed cards, but the second draws at random, so the generator is scripted
    // before the pack is tapped.
    engine->random().script({80.0});
    openPack();
    ASSERT_NE(deck(), nullptr) << "the second set opens into a new deck";
    EXPECT_EQ(text(std::string(kInventory) + "ChestCounter"), "x0");
    // The cards join the collection when their set opens: none of the second set's three has been
    // drawn from the deck yet.
    EXPECT_EQ(posters().getAtllOwnedPosterCards().size(), 7u) << "four fixed cards and three drawn";
}

TEST_F(CardDeckTest, APackWithoutSetsShowsX0TintedAndIgnoresTaps)
{
    openCardSets();
    EXPECT_EQ(text(std::string(kInventory) + "ChestCounter"), "x0");
    const engine::Color tint =
        object(std::string(kInventory) + "CardPackPrefab/Rarity0")->getComponent<engine::Image>()->color();
    EXPECT_EQ(tint, InventoryItemModel::kInactiveTint);
    const std::string file = bytesOf(twinFile());
    // Waits as long as a real opening would take, so a deck that came late would still be noticed.
    openPack();
    EXPECT_EQ(deck(), nullptr);
    EXPECT_TRUE(shown(std::string(kInventory) + "LeftButton")) << "no opening started";
    EXPECT_EQ(bytesOf(twinFile()), file);
}

TEST_F(CardDeckTest, TapsWithinHalfASecondOrDuringTheOpeningOpenOneSet)
{
    grant(CardSetRarity::COMMON, 3);
    openCardSets();
    const std::string pack = std::string(kInventory) + "CardPackPrefab";
    // The taps come at 0, 0.2 and 0.7 seconds. The second is stopped by the debounce; the third is
    // past it and has to be stopped by the running opening.
    tapOn(pack);
    gameSeconds(0.2);
    tap(pack); // within the debounce
    gameSeconds(0.5);
    tap(pack); // past the debounce, while the set opens
    gameSeconds(1.0);
    ASSERT_NE(deck(), nullptr);
    // One deck, a counter down from 3 to 2 and one counted opening show together that the two
    // extra taps neither opened nor spent a set.
    EXPECT_EQ(object(kDeckParent)->childCount(), 1u);
    EXPECT_EQ(text(std::string(kInventory) + "ChestCounter"), "x2");
    EXPECT_EQ(PosterController::getCardPacksOpened(), 1);
}

TEST_F(CardDeckTest, TheScreenshotShowsTheDrawnCardAtItsSpotAndTheEndButtons)
{
    grant(CardSetRarity::COMMON);
    openCardSets();
    openPack();
    tap(kDeck + CardDeck::kNextCardButton);
    gameSeconds(0.25);
    // Fan cards are numbered from 0, so DeckCard 3 is the top one of four; it keeps its name under
    // the draw spot.
    const std::string drawn = kDeck + CardDeck::kAnimatedCardParent + "/DeckCard 3";
    interfacetest::Screenshot shot = screenshot("card-deck-drawn.png");
    EXPECT_TRUE(shot.shows(drawn + "/" + CraftingCardDisplay::kStat, "+ 3")) << "Bills WEALTH 3";
    EXPECT_TRUE(shot.shows(kDeck + CardDeck::kTapText, "Tap to draw"));

    tap(kDeck + CardDeck::kNextCardButton);
    gameSeconds(0.25);
    for (int i = 0; i < 3; ++i)
        drawOne();
    shot = screenshot("card-deck-end.png");
    EXPECT_TRUE(shot.shows(kDeck + CardDeck::kCollectButton, "Collect"));
    EXPECT_TRUE(shot.shows(kDeck + CardDeck::kCardCraftButton, "Craft"));
    // The grid holds Bills, Horseshoe, Slingshot and Cigar in the order drawn; the Horseshoe at
    // index 1 is the one with value 4.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(
            shot.shows(kDeck + CardDeck::kGridPath + "/Card " + std::to_string(i) + "/Stat", i == 1 ? "+ 4" : "+ 3"))
            << i;
    EXPECT_GT(shot.fill(kDeck + CardDeck::kScrollView), 0.1) << "the grid's panel covers the inventory";
}

// The opened deck lies over the whole inventory: the inventory's buttons below it take no tap
// while it shows, and the inventory stays open.
TEST_F(CardDeckTest, TheOpenedDeckTakesTheTapsOnTheInventorysButtonsBelowIt)
{
    grant(CardSetRarity::COMMON);
    openCardSets();
    openPack();
    ASSERT_NE(deck(), nullptr);
    for (const char* below : {ChestInventoryController::kExitButton, ChestInventoryController::kShopButton,
                              ChestInventoryController::kChestTab})
    {
        // The pause rules out that a button stayed silent only because the taps came too close
        // together.
        gameSeconds(0.6);
        const std::string path = std::string(kInventory) + below;
        const engine::TapResult result = tap(path);
        // The tap may land on the deck or on nothing; it only must not be handled by the button
        // that was aimed at.
        EXPECT_NE(result.handlerPath, path) << path << " took a tap through the deck";
    }
    // The exit button was tapped first, so the waits of the later rounds would have given the
    // inventory time to close.
    EXPECT_TRUE(sceneLoaded(ChestInventoryController::kSceneName));
}
} // namespace
