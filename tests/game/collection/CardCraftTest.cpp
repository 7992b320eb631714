// The crafting scene "CardCraftScene" over the business: choosing an element, filling its slots
// from the card list, crafting it into the collection, and how the screen moves on afterwards.
#include "PosterScreensFixture.h"

#include "engine/anim/Animator.h"
#include "game/collection/CardDeck.h"
#include "game/collection/CraftCardSceneManager.h"
#include "game/collection/CraftingCardDisplay.h"
#include "game/collection/PosterElementCraftingManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/foundation/IQuestManager.h"
#include "game/rewards/ChestInventoryController.h"

#include <gtest/gtest.h>

namespace
{
using C = CARDTYPE;
using Id = POSTERELEMENTID;
using Type = PosterElementType;
// Both prefixes end in a slash, so a child's name can be appended to them directly.
constexpr const char* kUi = "CraftCanvas/SafeAreaPanel/UIPanel/";
constexpr const char* kList = "CraftCanvas/SafeAreaPanel/AvailableCardsPanel/";

// Keeps each reported record in call order, so a test can tell that one craft was reported exactly
// once and that a refused or blocked craft reported nothing.
class RecordingTracking : public IEventTrackingBase
{
public:
    void startCreatePosterElementEventRequest(const PosterElementsDataForm& record) override
    {
        records.push_back(record);
    }
    std::vector<PosterElementsDataForm> records;
};

// Answers with whatever the test last wrote into step; left alone it is empty, which means no
// active New York story quest.
class StoryQuestAt : public IQuestManager
{
public:
    std::optional<StoryQuestStep> activeStoryQuestNewYork() const override { return step; }
    std::optional<StoryQuestStep> step;
};

// The tracking double is installed for each test, the quest double only by the tests that go
// through a button depending on the quest. Both are members that the services refer to, so the
// destructor has to take them out before the members end.
class CardCraftTest : public PosterScreensFixture
{
protected:
    CardCraftTest() { Service<IEventTrackingBase>::install(tracking); }
    ~CardCraftTest() override
    {
        Service<IEventTrackingBase>::uninstall(tracking);
        // This also runs in tests that never installed the quest double, so it must stay harmless
        // for them.
        Service<IQuestManager>::uninstall(quest);
    }

    // Equal cards are not merged in the collection: passing the same card twice gives two owned
    // cards, which the list then shows as one stack with the counter x2.
    void own(const std::vector<PosterCard>& cards)
    {
        for (const PosterCard& c : cards)
            posters().addNewPosterCard(c);
    }
    // The scene is loaded on top of the business, which stays loaded below it. Most tests give
    // their cards with own() first, because the list is filled from the collection when the screen
    // starts.
    void openCraft() { openAdditive(CraftCardSceneManager::kSceneName); }
    static PosterElementCraftingManager& screen()
    {
        // The component sits on the panel object itself, so the slash at the end of the prefix is
        // cut off. The result is dereferenced unchecked, so the scene has to be open.
        return *object(std::string(kUi).substr(0, std::string(kUi).size() - 1))
                    ->getComponent<PosterElementCraftingManager>();
    }
    // The index follows kSlotNames: 0 is the outfit slot, 1 luck, 2 tools and 3 wealth. The
    // recipes and expected arrays of the tests are written in this order.
    static std::string slotPath(int i) { return kUi + std::string(PosterElementCraftingManager::kSlotNames[i]); }
    static CraftingCardDisplay& slot(int i) { return *object(slotPath(i))->getComponent<CraftingCardDisplay>(); }
    // Reads the flag the animator was given, while isGreyedOut() asks the display component. The
    // first test checks both, since the look and the logic could drift apart.
    static bool greyed(const std::string& path)
    {
        return object(path)->getComponent<engine::Animator>()->getBool(CraftingCardDisplay::kGreyedOutFlag);
    }
    static std::string viewOf(K kind)
    {
        // The table is indexed by the numeric value of the kind, with an empty entry for 0.
        // Reordering that enum without this table would send the lookups to the wrong list.
        const char* views[] = {"", "LuckScrollView", "OutfitScrollView", "WealthScrollView", "ToolsScrollView"};
        return kList + std::string(views[static_cast<int>(kind)]);
    }
    /// The path of the list widget showing a card equal to `c`; empty when there is none.
    static std::string widgetFor(const PosterCard& c)
    {
        // Only the list of the card's own kind is searched, so a card sorted into another kind's
        // list counts as not found.
        const std::string grid = viewOf(c.posterBonus.boostType) + "/Viewport/AvailableCardsGrid";
        for (const std::string& name : childNames(grid))
        {
            const std::string path = grid + "/" + name;
            // A widget may show no poster card at all, so the optional is tested before it is
            // compared. The first equal card wins, which is enough because equal cards share one
            // widget.
            std::optional<PosterCard> shown = object(path)->getComponent<CraftingCardDisplay>()->shownPosterCard();
            if (name != "(removed)" && shown && PosterController::isCardTheSame(*shown, c))
                return path;
        }
        return "";
    }
    /// The counter a list widget shows ("" when hidden), also while the list is closed.
    static std::string counterOf(const std::string& widget)
    {
        const std::string counter = widget + "/" + CraftingCardDisplay::kCounter;
        // activeSelf looks at the counter's own flag and ignores inactive parents. A check of the
        // whole hierarchy would report each counter as hidden while the list is closed.
        return object(counter)->activeSelf() ? object(counter + "/Text")->getComponent<engine::Text>()->text() : "";
    }
    /// Taps the slot, then the list widget of the card, and waits for the list to close.
    void pick(int slotIndex, const PosterCard& c)
    {
        tapOn(slotPath(slotIndex));
        ASSERT_TRUE(shown(kList)) << "the card list opens";
        const std::string widget = widgetFor(c);
        ASSERT_FALSE(widget.empty()) << c.toString();
        tapOn(widget);
        // The list closes over a short time; the next slot can only be tapped once it is out of
        // the way.
        gameSeconds(0.4);
    }
    std::string bonus(const char* number) { return text(kUi + std::string("BonusPanel/") + number); }
    std::string elementName() { return text(kUi + std::string("Banner/Text")); }
    // Cards not bound in a crafted element. A card lying in a slot still counts here, since
    // filling a slot does not take it out of the collection.
    std::vector<PosterCard> looseCards() { return posters().getAtllOwnedPosterCards(); }

    RecordingTracking tracking;
    StoryQuestAt quest;
};

/// A card with the rarity its type has.
PosterCard cardOf(C type, PosterCardBoostType kind, int value)
{
    return PosterCard(type, PosterBonus{kind, value}, PosterCard::rarityOfType(type));
}

// Home01's recipe: Fedora (outfit), Dice (luck), BrassKnuckle (tools), Coins (wealth).
const PosterCard kFedora2 = cardOf(C::Fedora, PosterCardBoostType::OUTFIT, 2);
// Same type as kFedora2 but another value, so it fits the same slot yet forms a stack of its own.
const PosterCard kFedora5 = cardOf(C::Fedora, PosterCardBoostType::OUTFIT, 5);
// An outfit card of a type Home01 does not ask for: it appears in the same list as the Fedoras,
// but cannot fill the slot.
const PosterCard kCigar3 = cardOf(C::Cigar, PosterCardBoostType::OUTFIT, 3);
const PosterCard kDice3 = cardOf(C::Dice, PosterCardBoostType::LUCK, 3);
const PosterCard kKnuckle4 = cardOf(C::BrassKnuckle, PosterCardBoostType::TOOLS, 4);
const PosterCard kCoins5 = cardOf(C::Coins, PosterCardBoostType::WEALTH, 5);

TEST_F(CardCraftTest, ItOpensOnTheFirstHouseElementWithSlotsGlowingForOwnedTypes)
{
    // The Cigar is an outfit card too, but not the type asked for, so the outfit slot glows
    // because of the Fedora alone.
    own({kFedora2, kDice3, kCigar3});
    reopen(0); // the cards come from the poster file
    openCraft();
    EXPECT_EQ(screen().shownElement()->_cardIdentifier, Id::Home01);
    EXPECT_EQ(elementName(), "Tenement");
    EXPECT_EQ(object(kUi + std::string("Categories/HouseBox"))->getComponent<engine::Image>()->color(),
              PosterElementCraftingManager::highlightedColor);
    EXPECT_EQ(object(kUi + std::string("Categories/CarBox"))->getComponent<engine::Image>()->color(),
              PosterElementCraftingManager::normalColor);
    const bool glows[] = {true, true, false, false}; // Fedora and Dice owned, no BrassKnuckle or Coins
    for (int i = 0; i < 4; ++i)
    {
        // The glow only says that a fitting card is owned. The slot stays greyed out until a card
        // is picked, so both are expected together for the first two slots.
        EXPECT_EQ(shown(slotPath(i) + "/CardGlow"), glows[i]) << i;
        EXPECT_TRUE(slot(i).isGreyedOut()) << i;
        EXPECT_TRUE(greyed(slotPath(i))) << i;
    }
    for (const char* number : {"OutfitNumber", "LuckNumber", "ToolsNumber", "WealthNumber"})
        EXPECT_EQ(bonus(number), "+0") << number;
    EXPECT_FALSE(shown(kList)) << "the card list waits for a slot";
    EXPECT_FALSE(shown(std::string(kList) + "NoCardsPanel"));
}

// Five cards in four stacks: a pair that fits, a single that fits, one of the right kind but the
// wrong type, and one of another kind that belongs in a list which must stay closed.
TEST_F(CardCraftTest, ASlotOpensItsKindWithOtherTypesGreyedAndAPickFillsSlotAndBonus)
{
    own({kFedora2, kFedora2, kFedora5, kCigar3, kDice3});
    openCraft();
    tapOn(slotPath(0));
    EXPECT_TRUE(shown(viewOf(K::OUTFIT)));
    EXPECT_FALSE(shown(viewOf(K::LUCK)));
    EXPECT_TRUE(greyed(widgetFor(kCigar3))) << "another type than the slot's";
    EXPECT_FALSE(greyed(widgetFor(kFedora2)));
    EXPECT_EQ(counterOf(widgetFor(kFedora2)), "x2");
    tapOn(widgetFor(kCigar3));
    // The refused tap must leave the list open, because the next tap picks from it without
    // touching the slot again.
    EXPECT_TRUE(shown(kList)) << "a tap on another type does nothing";
    EXPECT_TRUE(slot(0).isGreyedOut());

    tapOn(widgetFor(kFedora2));
    gameSeconds(0.4);
    EXPECT_FALSE(shown(kList)) << "the list closes after a pick";
    EXPECT_FALSE(slot(0).isGreyedOut());
    EXPECT_EQ(slot(0).shownBoostValue(), 2);
    EXPECT_EQ(bonus("OutfitNumber"), "+2");
    EXPECT_EQ(bonus("LuckNumber"), "+0");
    // Two cards less the one in the slot leave one, and a stack of one shows no counter.
    EXPECT_EQ(counterOf(widgetFor(kFedora2)), "") << "x2 less the card in the slot";
}

TEST_F(CardCraftTest, StacksFollowWhatSitsInTheSlots)
{
    own({kFedora2, kFedora2, kFedora2, kFedora5, kDice3});
    openCraft();
    // The widget paths are taken once and reused after each pick. This works because a pick only
    // changes counters and visibility; the list is not rebuilt, and a hidden widget keeps its
    // place.
    const std::string three = widgetFor(kFedora2);
    const std::string single = widgetFor(kFedora5);
    EXPECT_EQ(counterOf(three), "x3");
    EXPECT_EQ(counterOf(single), "");

    pick(0, kFedora2);
    EXPECT_EQ(counterOf(three), "x2");
    EXPECT_TRUE(object(three)->activeSelf());
    // The card in the slot goes back before the new one is taken, so the count runs 2, 3, 2 and
    // not down to 1.
    pick(0, kFedora2);
    EXPECT_EQ(counterOf(three), "x2") << "the same stack again changes nothing";

    // Replacing the card moves both stacks at once: the Fedoras of value 2 return from 2 to 3, and
    // the single of value 5 drops to 0 and is hidden.
    pick(0, kFedora5);
    EXPECT_EQ(counterOf(three), "x3") << "the first stack gets its card back";
    EXPECT_FALSE(object(single)->activeSelf()) << "a stack of one is hidden while its card sits in a slot";
    EXPECT_EQ(slot(0).shownBoostValue(), 5);
    EXPECT_EQ(bonus("OutfitNumber"), "+5");

    pick(0, kFedora2);
    EXPECT_TRUE(object(single)->activeSelf()) << "another card in that slot brings it back";
    EXPECT_EQ(counterOf(three), "x2");
}

// Follows one craft through each place it must reach: the collection, the save file, the
// congratulation scene, the tracking and the screen itself, which moves on to another element.
TEST_F(CardCraftTest, CraftingPutsTheElementIntoTheFileAndShowsTheThirdElementNext)
{
    // The four cards of the recipe, a second equal Fedora to show that only one of the pair is
    // spent, and a Cigar that the recipe does not use.
    own({kFedora2, kFedora2, kDice3, kKnuckle4, kCoins5, kCigar3});
    openCraft();
    pick(0, kFedora2);
    pick(1, kDice3);
    pick(2, kKnuckle4);
    pick(3, kCoins5);
    gameSeconds(0.7); // the craft button follows the slots within 0.6 s
    EXPECT_TRUE(interactable(kUi + std::string("CraftButton")));
    tapOn(kUi + std::string("CraftButton"));
    // Scenes are loaded over several frames, so the congratulation can only be expected after this
    // wait.
    frames(engine::SceneManager::kPrepareFrames + 3);

    const PosterElement* crafted = posters().getPosterElementBasedOnElementId(Id::Home01);
    ASSERT_NE(crafted, nullptr);
    // A newly crafted element is owned but not yet active.
    EXPECT_FALSE(crafted->_isActive);
    const std::vector<PosterCard>& used = crafted->_elementCards;
    ASSERT_EQ(used.size(), 4u);
    // The element keeps its cards in slot order, whatever order the collection held them in.
    const PosterCard expected[] = {kFedora2, kDice3, kKnuckle4, kCoins5};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(used[i].toString(), expected[i].toString()) << i;
    std::vector<std::string> left;
    for (const PosterCard& c : looseCards())
        left.push_back(c.toString());
    EXPECT_EQ(left, (std::vector<std::string>{kFedora2.toString(), kCigar3.toString()}));
    // The file is read back without an explicit save in the test, so the craft itself must have
    // written it.
    const PosterSaveData file = recordOf(fileText());
    ASSERT_EQ(file.allOwnedPosterElementsToSave.size(), 1u);
    EXPECT_EQ(file.allOwnedPosterCardsToSave.size(), 2u);
    EXPECT_TRUE(sceneLoaded(SceneChangeManager::kCongratulationsScene));
    ASSERT_EQ(tracking.records.size(), 1u);
    // Rarity and element are compared with plain numbers, so renumbering either enum fails here.
    // The type goes through its enum and would not notice.
    EXPECT_EQ(tracking.records[0].rarity, 1);          // COMMON
    EXPECT_EQ(tracking.records[0].posterElementId, 5); // Home01
    EXPECT_EQ(tracking.records[0].posterElementType, static_cast<int>(Type::HOUSE));

    // Home01 was shown at position 0 of Home01..05; the rebuilt list is Home02..05, position 1.
    EXPECT_EQ(screen().shownElement()->_cardIdentifier, Id::Home03);
    EXPECT_EQ(counterOf(widgetFor(kFedora2)), "") << "one Fedora left";
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(slot(i).isGreyedOut()) << i;
}

TEST_F(CardCraftTest, TheLastElementOfATypeMovesOnToTheNextTypeAndEveryTypeEndsInTheAllCraftedPanel)
{
    // Four of the five houses are crafted before the screen opens, which leaves Home05 as its only
    // house.
    for (Id id : {Id::Home01, Id::Home02, Id::Home03, Id::Home04})
        craft(id, Type::HOUSE, statCards(1, 1, 1, 1));
    // Home05's recipe in slot order, so that card i goes into slot i below.
    const std::vector<PosterCard> home05{cardOf(C::ViolinCase, K::OUTFIT, 9), cardOf(C::Clover, K::LUCK, 8),
                                         cardOf(C::TommyGun, K::TOOLS, 7), cardOf(C::Ruby, K::WEALTH, 6)};
    own(home05);
    openCraft();
    EXPECT_EQ(screen().shownElement()->_cardIdentifier, Id::Home05);
    for (int i = 0; i < 4; ++i)
        pick(i, home05[static_cast<size_t>(i)]);
    tapOn(kUi + std::string("CraftButton"));
    frames(engine::SceneManager::kPrepareFrames + 3);
    // Crafting Home05 leaves no house to show, so the screen takes the next type in its order and
    // starts at that type's first element.
    EXPECT_EQ(screen().activeType(), Type::CAR) << "HOUSE, CAR, MOB, BlingBling";
    EXPECT_EQ(screen().shownElement()->_cardIdentifier, Id::Car01);
    // The congratulation lies over the crafting screen, so it has to be closed before the category
    // buttons can be tapped.
    SceneChangeManager::find()->UnloadScene(); // the congratulation over the screen
    frames(engine::SceneManager::kPrepareFrames + 3);
    tapOn(kUi + std::string("Categories/HouseBox"));
    EXPECT_EQ(screen().activeType(), Type::CAR) << "a type without elements gives way to the next";
    // The panel is for the case that no type has an element left; the cars are still open.
    EXPECT_FALSE(shown(kUi + std::string(PosterElementCraftingManager::kAllElementsCraftedPanel)));
}

TEST_F(CardCraftTest, WithEveryElementOwnedOnlyTheAllCraftedPanelShows)
{
    // The ids run from 0 to 19 across all types. Each type is looked up from the display data, so
    // the crafted element carries the type the game gives it.
    for (int id = 0; id < 20; ++id)
        craft(static_cast<Id>(id),
              PosterCraftingDisplayData::instance().elementCard(static_cast<Id>(id))->_posterElementType,
              statCards(1, 1, 1, 1));
    // One loose card is owned, so a craft that wrongly went through would have something to spend
    // and would show in the file.
    own({kFedora2});
    openCraft();
    EXPECT_TRUE(shown(kUi + std::string(PosterElementCraftingManager::kAllElementsCraftedPanel)));
    // The bytes are taken once the screen is open, so a later difference can only come from the
    // taps below.
    const std::string file = bytesOf(twinFile());
    for (const char* button : {"CraftButton", "ScrollArrowRight", "Categories/CarBox"})
    {
        // The pause keeps a tap from being dropped merely because it follows another too closely,
        // which would hide a button that still works.
        gameSeconds(0.6);
        tap(kUi + std::string(button));
    }
    EXPECT_EQ(bytesOf(twinFile()), file);
    EXPECT_FALSE(sceneLoaded(SceneChangeManager::kCongratulationsScene));
    EXPECT_TRUE(tracking.records.empty());
    // The poster button on the panel is the way on from here.
    tapOn(kUi + std::string(PosterElementCraftingManager::kAllElementsCraftedPanel) + "/PosterButton");
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_TRUE(sceneLoaded(PosterElementCraftingManager::kPosterScene));
}

TEST_F(CardCraftTest, ArrowsWrapAndATypeButtonKeepsThePosition)
{
    openCraft();
    // The steps run one after another on the same screen, so each expectation depends on all the
    // steps before it.
    struct Step
    {
        const char* button;
        Id shown;
    };
    // From position 0 the left arrow wraps to 4, Home05. The type button at position 2 shows
    // Car01, the first car, but the position stays 2: the next arrow goes to 3, Car04, then 4,
    // Car05, and wraps to 0, Car01.
    const Step steps[] = {
        {"ScrollArrowLeft", Id::Home05},  {"ScrollArrowRight", Id::Home01}, {"ScrollArrowRight", Id::Home02},
        {"ScrollArrowRight", Id::Home03}, {"Categories/CarBox", Id::Car01}, {"ScrollArrowRight", Id::Car04},
        {"ScrollArrowRight", Id::Car05},  {"ScrollArrowRight", Id::Car01},
    };
    for (const Step& step : steps)
    {
        tapOn(kUi + std::string(step.button));
        EXPECT_EQ(screen().shownElement()->_cardIdentifier, step.shown) << step.button;
    }
}

TEST_F(CardCraftTest, CraftWithAnEmptySlotShowsTheNoCardPanel)
{
    // Two of the four types are owned, but no card is picked, so all four slots are empty when the
    // button is tapped.
    own({kFedora2, kDice3});
    openCraft();
    // Before the button first follows the slots (0.3 to 0.6 s after the start) it takes the tap,
    // which checks the slots itself.
    ASSERT_TRUE(tap(kUi + std::string("CraftButton")).clicked());
    EXPECT_TRUE(shown(kUi + std::string(PosterElementCraftingManager::kNoCardPanel)));
    gameSeconds(0.7);
    EXPECT_FALSE(interactable(kUi + std::string("CraftButton"))) << "then it waits for four filled slots";
    // The refused craft creates no element, spends no card and reports nothing.
    EXPECT_TRUE(posters().getAllOwnedPosterElements().empty());
    EXPECT_EQ(looseCards().size(), 2u);
    EXPECT_TRUE(tracking.records.empty());
}

TEST_F(CardCraftTest, ACardSpentInTheForgeLeavesSlotAndListWhenTheScreenIsBackOnTop)
{
    own({kFedora2, kDice3, kKnuckle4, kCoins5});
    openCraft();
    for (int i = 0; i < 4; ++i)
        pick(i, std::vector<PosterCard>{kFedora2, kDice3, kKnuckle4, kCoins5}[static_cast<size_t>(i)]);
    tapOn(kUi + std::string("ForgeButton"));
    frames(engine::SceneManager::kPrepareFrames + 3);
    ASSERT_TRUE(sceneLoaded(PosterElementCraftingManager::kForgeScene));
    // The collection is changed directly while the forge covers the crafting screen, whose slots
    // still hold the Fedora at this point.
    ASSERT_TRUE(posters().removePosterCard(kFedora2)); // what forging it away does to the collection
    SceneChangeManager::find()->UnloadScene();
    frames(engine::SceneManager::kPrepareFrames + 3);
    ASSERT_FALSE(sceneLoaded(PosterElementCraftingManager::kForgeScene));

    EXPECT_EQ(widgetFor(kFedora2), "") << "the list follows the collection";
    // The dice was only lying in a slot and is still owned, so it is back in the list.
    EXPECT_FALSE(widgetFor(kDice3).empty());
    // One card is gone, yet all four slots are emptied; the remaining three do not stay in place.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(slot(i).isGreyedOut()) << "the slots are emptied: " << i;
    gameSeconds(0.7);
    EXPECT_FALSE(interactable(kUi + std::string("CraftButton")));
    // The button is not interactable, so this tap must pass without crafting anything.
    tap(kUi + std::string("CraftButton"));
    EXPECT_TRUE(posters().getAllOwnedPosterElements().empty());
}

TEST_F(CardCraftTest, ACraftTheCollectionRefusesOpensNothingAndRefillsThePanel)
{
    own({kFedora2, kDice3, kKnuckle4, kCoins5});
    openCraft();
    for (int i = 0; i < 4; ++i)
        pick(i, std::vector<PosterCard>{kFedora2, kDice3, kKnuckle4, kCoins5}[static_cast<size_t>(i)]);
    // The screen is not told, so its four slots stay filled and its button stays usable. The craft
    // gets as far as the collection, which finds one card missing.
    ASSERT_TRUE(posters().removePosterCard(kCoins5)); // gone behind the open screen's back
    // Taken after the removal, which changes the file itself, so that only the craft attempt is
    // measured.
    const std::string file = bytesOf(twinFile());
    tapOn(kUi + std::string("CraftButton"));
    frames(engine::SceneManager::kPrepareFrames + 3);
    // An error line that no check reads fails the test by itself, so this check is needed as well
    // as wanted.
    EXPECT_TRUE(log.contains("createNewPosterElement Home01 refused", engine::LogLevel::Error));
    EXPECT_TRUE(posters().getAllOwnedPosterElements().empty());
    EXPECT_EQ(bytesOf(twinFile()), file);
    EXPECT_FALSE(sceneLoaded(SceneChangeManager::kCongratulationsScene));
    EXPECT_TRUE(tracking.records.empty());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(slot(i).isGreyedOut()) << i;
    EXPECT_EQ(widgetFor(kCoins5), "");
    // A refused craft does not move on: the same element is shown again with empty slots.
    EXPECT_EQ(screen().shownElement()->_cardIdentifier, Id::Home01);
}

TEST_F(CardCraftTest, TheHudButtonOpensTheSceneOnceTheFirstNewYorkQuestIsDone)
{
    // Quest 1 is the lowest id past quest 0. The double has to be in place before the tap, since
    // the button depends on the active quest.
    quest.step = IQuestManager::StoryQuestStep{1, IQuestManager::EARN_CASH};
    Service<IQuestManager>::install(quest);
    ASSERT_TRUE(tap("Game_UI/CardCraftButton").clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_TRUE(sceneLoaded(CraftCardSceneManager::kSceneName));
    EXPECT_EQ(screen().shownElement()->_cardIdentifier, Id::Home01);
    tapOn("CraftCanvas/SafeAreaPanel/TopNavbar/ExitButton");
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_FALSE(sceneLoaded(CraftCardSceneManager::kSceneName));
}

// Walks from an unopened card set through the whole deck to the crafting scene; the button used
// here only appears once each card of the deck has been drawn.
TEST_F(CardCraftTest, TheDecksCraftingButtonReplacesTheInventoryByTheCraftingScene)
{
    quest.step = IQuestManager::StoryQuestStep{2, IQuestManager::EARN_CASH};
    Service<IQuestManager>::install(quest);
    Service<IPosterCardSets>::get().addNewPosterCardSet(CardSetRarity::COMMON);
    ASSERT_TRUE(tap("Game_UI/ChestInventory").clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    tapOn("ChestUICanvas/SafeAreaPanel/CardSetTab");
    tapOn("ChestUICanvas/SafeAreaPanel/CardPackPrefab");
    gameSeconds(1.3);
    const std::string deck = "ChestUICanvas/SafeAreaPanel/CardDeckParent/CardDeck/";
    // Four cards with two taps each, and a pause after each tap because the deck ignores taps
    // while a card moves.
    for (int i = 0; i < 8; ++i)
    {
        tap(deck + CardDeck::kNextCardButton);
        gameSeconds(0.25);
    }
    tapOn(deck + CardDeck::kCardCraftButton);
    // Two scene changes take place, the inventory closing and the crafting scene loading, so the
    // wait covers twice the usual frames and some spare.
    frames(2 * engine::SceneManager::kPrepareFrames + 10);
    EXPECT_FALSE(sceneLoaded(ChestInventoryController::kSceneName));
    EXPECT_TRUE(sceneLoaded(CraftCardSceneManager::kSceneName));
    // The opened set's four cards are in the list: Home02 asks for three of them.
    EXPECT_EQ(screen().shownElement()->_cardIdentifier, Id::Home01);
    tapOn(kUi + std::string("ScrollArrowRight"));
    const bool glows[] = {true, true, true, true}; // Home02: Cigar, Horseshoe, Slingshot, Bills
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shown(slotPath(i) + "/CardGlow"), glows[i]) << i;
}

TEST_F(CardCraftTest, TheScreenshotShowsSlotsBonusPanelAndNameWhereTheirRectanglesSay)
{
    own({kFedora2, kDice3});
    openCraft();
    pick(0, kFedora2);
    const interfacetest::Screenshot shot = screenshot("craft.png");
    EXPECT_TRUE(shot.shows(kUi + std::string("Banner/Text"), "Tenement"));
    EXPECT_TRUE(shot.shows(kUi + std::string("BonusPanel/OutfitNumber"), "+2"));
    EXPECT_TRUE(shot.shows(kUi + std::string("BonusPanel/LuckNumber"), "+0"));
    // The card writes its value with a space after the sign, the bonus panel without one, so the
    // two texts are told apart.
    EXPECT_TRUE(shot.shows(slotPath(0) + "/Stat", "+ 2"));
    EXPECT_TRUE(shot.shows(kUi + std::string("CraftButton"), "Craft"));
    EXPECT_GT(shot.fill(kUi + std::string("Banner")), 0.3);
    EXPECT_EQ(shot.overlaps(), "");
}

} // namespace
