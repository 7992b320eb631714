// The poster collection in the business scene: granting and opening card sets, crafting and
// activating elements, and what of it the poster file holds when each call returns.
#include "PosterFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/rewards/ChestInventoryController.h"

#include <gtest/gtest.h>

namespace
{
using C = CARDTYPE;
using Id = POSTERELEMENTID;
using Type = PosterElementType;

// The text of a card holds its type, kind, value and rarity, so comparing these lists compares the
// cards in full and in order.
std::vector<std::string> names(const std::vector<PosterCard>& cards)
{
    std::vector<std::string> shown;
    for (const PosterCard& c : cards)
        shown.push_back(c.toString());
    return shown;
}

// Keeps the order of the active list, which is the order of activation while playing and the owned
// order after a reload.
std::vector<Id> activeIds()
{
    std::vector<Id> ids;
    for (const auto& element : PosterController::getActivePosterElements())
        ids.push_back(element->_posterElementId);
    return ids;
}

// Each test starts with the business scene open, so a collection is alive. Grants go through the
// service interface and not the controller, which lets them also be made while no scene is open.
class PosterCollectionTest : public PosterFixture
{
protected:
    PosterCollectionTest() { openBusiness(); }

    static void grant(CardSetRarity rarity) { Service<IPosterCardSets>::get().addNewPosterCardSet(rarity); }
    // Decodes the file anew on each call, so it shows what has been written and not what the
    // collection holds in memory.
    std::vector<PosterCardSet> setsInFile() { return recordOf(fileText()).ownedPosterCardsetsToSave; }
};

TEST_F(PosterCollectionTest, TheVeryFirstCommonSetDealsItsFourCardsAndTakesTheSetInOneSave)
{
    grant(CardSetRarity::COMMON);
    ASSERT_EQ(setsInFile().size(), 1u) << "a grant is on disk when the call returns";

    const std::vector<PosterCard> cards = catalogue().openCardSet(R::COMMON);
    const std::vector<std::string> fixed{"Cigar OUTFIT 3 COMMON", "Slingshot TOOLS 3 COMMON", "Horseshoe LUCK 4 COMMON",
                                         "Bills WEALTH 3 COMMON"};
    EXPECT_EQ(names(cards), fixed);
    // The opening itself uses up the first-set rule, so the next common set is drawn at random.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PosterCardSetManager::kFirstCardsetToOpenKey), 1);
    EXPECT_EQ(names(posters().getAtllOwnedPosterCards()), fixed);
    EXPECT_TRUE(posters().getAllOwnedPosterCardSets().empty());
    EXPECT_EQ(PosterController::getCardPacksOpened(), 1);

    const PosterSaveData now = recordOf(fileText());
    EXPECT_EQ(names(now.allOwnedPosterCardsToSave), fixed);
    EXPECT_TRUE(now.ownedPosterCardsetsToSave.empty());
    EXPECT_EQ(now.cardPacksOpenedToSave, 1);
    // One write: the generation it replaced is the one of the grant, the set still unopened.
    const PosterSaveData before = recordOf(previousFileText());
    // Had the opening saved in two steps, this generation would hold a half-done state, such as
    // the cards together with the unopened set.
    EXPECT_TRUE(before.allOwnedPosterCardsToSave.empty());
    EXPECT_EQ(before.ownedPosterCardsetsToSave.size(), 1u);
    EXPECT_EQ(before.cardPacksOpenedToSave, 0);

    grant(CardSetRarity::COMMON);
    engine->random().script({80.0});
    EXPECT_EQ(catalogue().openCardSet(R::COMMON).size(), 3u) << "the second common set is drawn";
    // The four fixed cards plus the three drawn at r = 80.
    EXPECT_EQ(posters().getAtllOwnedPosterCards().size(), 7u);
    EXPECT_EQ(recordOf(fileText()).cardPacksOpenedToSave, 2);
}

// Runs the opening through the screen instead of a direct call. As this is the first common set,
// it deals the four fixed cards, and no random value needs scripting.
TEST_F(PosterCollectionTest, TappingACardSetInTheChestInventoryDealsItsCardsIntoTheFile)
{
    grant(CardSetRarity::COMMON);
    ASSERT_TRUE(tap("Game_UI/ChestInventory").clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    ASSERT_TRUE(sceneLoaded(ChestInventoryController::kSceneName));
    const std::string inventory = "ChestUICanvas/SafeAreaPanel/";
    ASSERT_TRUE(tap(inventory + "CardSetTab").clicked());
    EXPECT_EQ(text(inventory + "ChestCounter"), "x1");
    // The pauses are part of the test: the inventory gets time after the tab change before the
    // pack is tapped, and again after the tap before the file is read.
    gameSeconds(0.6);
    ASSERT_TRUE(tap(inventory + "CardPackPrefab").clicked());
    gameSeconds(1.3);
    EXPECT_EQ(recordOf(fileText()).allOwnedPosterCardsToSave.size(), 4u);
    EXPECT_TRUE(setsInFile().empty());
    EXPECT_EQ(text(inventory + "ChestCounter"), "x0");
    EXPECT_EQ(Service<IPosterCardSets>::get().cardPacksOpened(), 1);
}

TEST_F(PosterCollectionTest, ARareSetOpenedBeforeAnyCommonOneIsDrawnAndKeepsTheFirstSetRule)
{
    grant(CardSetRarity::RARE);
    // 98.5 lies above 98, so the rare set gets two cards more than its basic 13.
    engine->random().script({98.5});
    const std::vector<PosterCard> cards = catalogue().openCardSet(R::RARE);
    EXPECT_EQ(cards.size(), 15u);
    // Only a common opening uses up the preference, so the fixed four cards still wait for the
    // first common set.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PosterCardSetManager::kFirstCardsetToOpenKey), 0);
    EXPECT_EQ(recordOf(fileText()).allOwnedPosterCardsToSave.size(), 15u);
}

// The owned set is common and the openings ask for other rarities, one of them unknown. Each
// returns no cards, and neither the opened count nor the owned set changes.
TEST_F(PosterCollectionTest, WithoutASetOfTheRarityAnOpeningChangesNothing)
{
    grant(CardSetRarity::COMMON);
    const std::string file = bytesOf(twinFile());
    for (R rarity : {R::EPIC, R::LEGENDARY, static_cast<R>(7)})
        EXPECT_TRUE(catalogue().openCardSet(rarity).empty()) << static_cast<int>(rarity);
    EXPECT_EQ(bytesOf(twinFile()), file);
    EXPECT_EQ(PosterController::getCardPacksOpened(), 0);
    EXPECT_EQ(posters().getAllOwnedPosterCardSets().size(), 1u);
}

TEST_F(PosterCollectionTest, AKillRightAfterAnOpeningKeepsTheCardsWithoutTheSet)
{
    grant(CardSetRarity::EPIC);
    grant(CardSetRarity::COMMON);
    engine->random().script({80.0});
    // The epic set is opened although a common one is owned too, so the set left after the restart
    // also shows that the right one was removed.
    ASSERT_EQ(catalogue().openCardSet(R::EPIC).size(), 33u);
    // On disk there only ever was the set without its cards, then the cards without the set.
    const PosterSaveData before = recordOf(previousFileText());
    EXPECT_TRUE(before.allOwnedPosterCardsToSave.empty());
    EXPECT_EQ(before.ownedPosterCardsetsToSave.size(), 2u);

    restartEngine(false); // killed: no quit, no save-all
    prepareEngine();
    openBusiness();
    // Nothing was saved on the way out, so these cards can only come from the write made by
    // openCardSet() before it returned.
    EXPECT_EQ(posters().getAtllOwnedPosterCards().size(), 33u);
    ASSERT_EQ(posters().getAllOwnedPosterCardSets().size(), 1u);
    EXPECT_EQ(posters().getAllOwnedPosterCardSets()[0].posterCardSetRarityType, R::COMMON);
    EXPECT_EQ(PosterController::getCardPacksOpened(), 1);
}

// Grants made without a collection are kept aside and taken over when one starts. The takeover
// must also clear what was kept, or the second opening of the scene would add the two sets again
// and give four.
TEST_F(PosterCollectionTest, SetsGrantedWhileNoCollectionLivedAreOwnedOnceOneStarts)
{
    // Quitting in order and starting again leaves the engine without a business scene;
    // prepareEngine() alone does not open one.
    engine->quit();
    restartEngine(false);
    prepareEngine();
    grant(CardSetRarity::RARE); // before any business scene is open
    grant(CardSetRarity::RARE);
    openBusiness();
    EXPECT_EQ(posters().getAllCardsetsForPosterType(R::RARE).size(), 2u);
    // The takeover is saved too, so the sets do not depend on a later save.
    EXPECT_EQ(setsInFile().size(), 2u);
    EXPECT_EQ(Service<IPosterCardSets>::get().grantedCardSets(CardSetRarity::RARE), 2);
    reopen(0.0);
    EXPECT_EQ(posters().getAllCardsetsForPosterType(R::RARE).size(), 2u) << "handed over once";
}

TEST_F(PosterCollectionTest, ActivatingReplacesTheActiveElementOfItsTypeAndSurvivesAReload)
{
    craft(Id::Car01, Type::CAR, statCards(1, 1, 1, 1));
    craft(Id::Car02, Type::CAR, statCards(2, 2, 2, 2));
    craft(Id::Home02, Type::HOUSE, statCards(3, 3, 3, 3));
    // An activated element goes to the end of the list, even if it was active already: Home02 in
    // the last step moves behind Car02. Car02 replaces Car01, as both are of type CAR, and leaves
    // the house alone.
    const std::pair<Id, std::vector<Id>> steps[] = {{Id::Car01, {Id::Car01}},
                                                    {Id::Home02, {Id::Car01, Id::Home02}},
                                                    {Id::Car02, {Id::Home02, Id::Car02}},
                                                    {Id::Car02, {Id::Home02, Id::Car02}},
                                                    {Id::Home02, {Id::Car02, Id::Home02}}};
    for (const auto& [id, active] : steps)
    {
        ASSERT_TRUE(posters().setActivePosterElement(id));
        EXPECT_EQ(activeIds(), active) << "after " << PosterTypes::name(id);
    }
    EXPECT_FALSE(posters().getPosterElementBasedOnElementId(Id::Car01)->_isActive);
    EXPECT_FALSE(posters().setActivePosterElement(Id::Mob05)) << "not owned";
    EXPECT_TRUE(log.contains("Didn't found posterelement with id = Mob05 in allOwnedPosterElements!"));

    const PosterSaveData file = recordOf(fileText());
    // The file keeps the owned elements in the order of crafting, Car01, Car02, Home02, whatever
    // the order of activation. Car01 was swapped out, so its flag has to be cleared in the file as
    // well, or a reload would find two active cars.
    ASSERT_EQ(file.allOwnedPosterElementsToSave.size(), 3u);
    EXPECT_FALSE(file.allOwnedPosterElementsToSave[0]._isActive);
    EXPECT_TRUE(file.allOwnedPosterElementsToSave[1]._isActive);
    EXPECT_TRUE(file.allOwnedPosterElementsToSave[2]._isActive);
    reopen(0.0);
    EXPECT_EQ(activeIds(), (std::vector<Id>{Id::Car02, Id::Home02})) << "rebuilt from the flags in owned order";
}

TEST_F(PosterCollectionTest, CraftingTakesTheFirstMatchingLooseCardsAndSavesTheNewElement)
{
    // Three equal dice lie among the other cards. The recipe takes two of them, and the order of
    // what remains tells which two.
    const PosterCard dice = card(C::Dice, K::LUCK, 4);
    for (const PosterCard& c : {dice, card(C::Cigar, K::OUTFIT, 3), dice, card(C::Bills, K::WEALTH, 3), dice,
                                card(C::Slingshot, K::TOOLS, 3)})
        posters().addNewPosterCard(c);
    const std::vector<PosterCard> recipe{card(C::Cigar, K::OUTFIT, 3), dice, dice, card(C::Slingshot, K::TOOLS, 3)};
    ASSERT_TRUE(posters().createNewPosterElement(Id::Home02, Type::HOUSE, recipe));

    // Dice stands behind Bills, so the third one is left and the two in front of it were taken.
    // The other cards keep their order.
    EXPECT_EQ(names(posters().getAtllOwnedPosterCards()),
              (std::vector<std::string>{"Bills WEALTH 3 COMMON", "Dice LUCK 4 COMMON"}));
    const PosterSaveData file = recordOf(fileText());
    ASSERT_EQ(file.allOwnedPosterElementsToSave.size(), 1u);
    EXPECT_EQ(names(file.allOwnedPosterElementsToSave[0]._elementCards), names(recipe));
    // Crafting does not activate: the new element gives no bonus until setActivePosterElement() is
    // called for it.
    EXPECT_FALSE(file.allOwnedPosterElementsToSave[0]._isActive);
    EXPECT_EQ(file.allOwnedPosterCardsToSave.size(), 2u);

    // The congratulation screen reads the newest element by its name text and its card values.
    std::optional<PosterElementSummary> shown = Service<IPosterOwner>::get().lastOwnedPosterElement();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name, "Brownstone");
    // The values follow the order of the recipe, Cigar 3, Dice 4, Dice 4, Slingshot 3, and equal
    // cards are listed one by one.
    EXPECT_EQ(shown->bonusValues, (std::vector<double>{3, 4, 4, 3}));
}

// A recipe is checked as a whole before a card is taken. In the first case the cigar and one dice
// could be found, but the second dice is missing; all four loose cards must still be there
// afterwards.
TEST_F(PosterCollectionTest, ARefusedCraftLeavesTheCollectionAndTheFileAsTheyWere)
{
    craft(Id::Home02, Type::HOUSE, statCards(3, 4, 3, 3));
    const PosterCard dice = card(C::Dice, K::LUCK, 4);
    const auto cigar = card(C::Cigar, K::OUTFIT, 3), slingshot = card(C::Slingshot, K::TOOLS, 3),
               bills = card(C::Bills, K::WEALTH, 3);
    for (const PosterCard& c : {dice, cigar, slingshot, bills})
        posters().addNewPosterCard(c);
    // Taken after the loose cards were added, since these additions are written to the file as
    // well.
    const std::string file = bytesOf(twinFile());
    const std::tuple<std::string, Id, std::vector<PosterCard>> refused[] = {
        {"two equal cards need two", Id::Car01, {cigar, dice, dice, slingshot}},
        {"a card never owned", Id::Car01, {cigar, dice, card(C::Coins, K::WEALTH, 5), slingshot}},
        {"three cards", Id::Car01, {cigar, dice, slingshot}},
        {"an id owned already", Id::Home02, {cigar, dice, slingshot, bills}},
        {"an id out of range", static_cast<Id>(20), {cigar, dice, slingshot, bills}}};
    for (const auto& [why, id, cards] : refused)
    {
        // Clears the messages of the case before, so that each refusal has to log its own error.
        log.clear();
        EXPECT_FALSE(posters().createNewPosterElement(id, Type::CAR, cards)) << why;
        EXPECT_TRUE(log.contains("createNewPosterElement", engine::LogLevel::Error))
            << why << ": the refusal is logged";
        EXPECT_EQ(posters().getAtllOwnedPosterCards().size(), 4u) << why;
        EXPECT_EQ(posters().getAllOwnedPosterElements().size(), 1u) << why;
    }
    EXPECT_EQ(bytesOf(twinFile()), file);
}

// Items have no id: removing looks for one with the same value and the same kind. {3, LUCK}
// therefore does not match the remaining {3, TOOLS}, and the call returns false, logs an error and
// removes nothing.
TEST_F(PosterCollectionTest, UpgradeItemsAreInTheFileWhenTheirCallReturns)
{
    posters().addPosterUpgradeItem({2, K::LUCK});
    posters().addPosterUpgradeItem({3, K::TOOLS});
    EXPECT_EQ(recordOf(fileText()).ownedPosterUpgradeItemsToSave.size(), 2u);
    EXPECT_TRUE(posters().removePosterUpgradeItem({2, K::LUCK}));
    const PosterSaveData file = recordOf(fileText());
    ASSERT_EQ(file.ownedPosterUpgradeItemsToSave.size(), 1u);
    EXPECT_EQ(file.ownedPosterUpgradeItemsToSave[0], (PosterUpgradeItem{3, K::TOOLS}));
    EXPECT_FALSE(posters().removePosterUpgradeItem({3, K::LUCK}));
    EXPECT_TRUE(log.contains("Didn't found posterUpgradeItem = 3 LUCK", engine::LogLevel::Error));
    EXPECT_EQ(posters().getAllPosterUpgradeItems().size(), 1u);
}

TEST_F(PosterCollectionTest, TheBonusTotalsSumEachKindOverTheActiveElements)
{
    // Without active elements the totals are empty; there are no entries of zero.
    EXPECT_TRUE(PosterController::getTotalBonusesFromCurrentlyActiveElements().empty());
    // The types differ, so both elements stay active and their sums add up: luck 4 + 10 = 14,
    // outfit 2 + 0, tools 0 + 5, wealth 1 + 0.
    craftAndActivate(Id::Car01, Type::CAR, statCards(2, 4, 0, 1));
    craftAndActivate(Id::Home01, Type::HOUSE, statCards(0, 10, 5, 0));
    const PosterController::BonusTotals expected{{K::OUTFIT, 2}, {K::LUCK, 14}, {K::TOOLS, 5}, {K::WEALTH, 1}};
    EXPECT_EQ(PosterController::getTotalBonusesFromCurrentlyActiveElements(), expected);
}
} // namespace
