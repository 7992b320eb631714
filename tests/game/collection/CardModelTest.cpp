// The worker-card model: the factor and needed-copies tables, the chest draws with their guaranteed
// cards and rarity shares, the level-up of copies (also of a card whose copies are all spent), the
// active card of each stage, and the card file they are saved in.
#include "CardFixture.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace cardtest;

// Drives the CardManager singleton through card files written before its first use and through
// values scripted into the engine's generator, then checks both its answers and the file it saves.
// Scripted values are taken in order, so each test lines them up in the order the chest draws:
// guaranteed cards first, then random ones. A test that needs saved cards writes the file before
// it first calls cards().
class CardModelTest : public testsupport::EngineFixture
{
protected:
    CardManager& cards() { return CardManager::getInstance(); }
    // Asks the engine anew on each call, so what is scripted after restartEngine() goes to the
    // engine then running.
    engine::RandomSource& random() { return engine->random(); }
    // Looks through the spare copies only and keeps their order. A card whose copies are all spent
    // gives an empty list although it is still owned. The result holds copies, so a later chest
    // does not change it.
    std::vector<Card> copiesHeld(Kind kind, int cardId)
    {
        std::vector<Card> found;
        for (const Card& card : cards().getCardList())
            if (card.idleType == kind && card.cardId == cardId)
                found.push_back(card);
        return found;
    }
};

// Golden figures read off the tables: factors by level, and the copies from a level to the next.
TEST_F(CardModelTest, FactorsAndNeededCopiesFollowTheTables)
{
    struct Case
    {
        // A plain int, so that the last row can pass 7, which is no rarity.
        int rarity;
        int level;
        double factor;
        int needed;
    };
    const Case cases[] = {
        {0, 0, 1.100000023841858, 5}, // 1.1 in single precision, widened
        {0, 8, 4.5, 176},             // not 175
        {0, 14, 5.0, 2500},           // the factor table's last entry
        {0, 15, 5.0, 5000},           // past the factor table: its last entry
        {0, 18, 5.0, 17600},          // not 17500
        {0, 20, 5.0, 0},              // the highest level: nothing more is needed
        {1, 11, 5.0, 501},
        {1, 13, 5.0, 1172},
        {1, 17, 5.0, 0},
        {2, 9, 50.0, 100},
        {2, 13, 50.0, 704}, // not 700
        {3, 4, 100.0, 10},
        {3, 13, 500.0, 704},
        {3, 15, 500.0, 0},
        {7, 0, 0.0, 0}, // no such rarity
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("rarity " + std::to_string(c.rarity) + " level " + std::to_string(c.level));
        const auto rarity = static_cast<Rarity>(c.rarity);
        // The comparison is exact, so a factor that single precision cannot hold is written here
        // as the widened float: 1.1f becomes 1.100000023841858, not 1.1.
        EXPECT_EQ(static_cast<double>(Card::getFactor4RarityAndLevel(rarity, c.level)), c.factor);
        EXPECT_EQ(Card::getNeededCards4RarityAndLevel(rarity, c.level), c.needed);
    }
    // These agree with the rows above that need 0 copies: Common at 20, Rare at 17, Legendary at
    // 15.
    EXPECT_EQ(Card::getMaxLevel(Rarity::Common), 20);
    EXPECT_EQ(Card::getMaxLevel(Rarity::Rare), 17);
    EXPECT_EQ(Card::getMaxLevel(Rarity::Legendary), 15);
}

// The share of a chest's random cards: r at or below a partial sum of the column takes that rarity.
TEST_F(CardModelTest, TheRarityValueChoosesAlongTheChestsColumn)
{
    struct Case
    {
        int chest;
        // A float, because the limit cases depend on neighbouring floats: 94.5 is still Common and
        // the very next float is Rare. Widening it to script it loses nothing.
        float r;
        Rarity expected;
    };
    const Case cases[] = {
        {0, 0.f, Rarity::Common},
        {0, 94.5f, Rarity::Common},                      // Common 94.5 itself
        {0, std::nextafter(94.5f, 100.f), Rarity::Rare}, // the next float
        {0, 99.8f, Rarity::Epic},                        // 94.5 + 5.2 = 99.7 < r <= 99.9
        {0, 100.f, Rarity::Legendary},                   // the top end
        {1, 85.f, Rarity::Common},
        {1, 99.5f, Rarity::Epic}, // 85 + 14.4 = 99.4 < r <= 99.8
        {2, 96.5f, Rarity::Rare}, // 80 + 17 = 97
        {2, 97.5f, Rarity::Epic}, // 97 + 2.7 = 99.7
        {3, 99.4f, Rarity::Epic}, // 77 + 17 + 5.5 = 99.5
        {3, 99.6f, Rarity::Legendary},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("chest " + std::to_string(c.chest) + " r " + std::to_string(c.r));
        random().script({c.r});
        EXPECT_EQ(CardManager::getRandomCardRarityType(c.chest), c.expected);
    }
}

// Every column sums to 100 within 0.001, so a chest never falls back to Common without a draw: the
// top value is Legendary in all four. A chest value outside the four draws no value at all.
TEST_F(CardModelTest, EveryChestDrawsItsRarityAndOtherValuesFallBackToCommon)
{
    for (int chest = 0; chest < CardManager::kChestRarities; ++chest)
    {
        random().script({100.0});
        EXPECT_EQ(CardManager::getRandomCardRarityType(chest), Rarity::Legendary) << "chest " << chest;
    }
    for (int chest : {-1, 4, 7})
    {
        // Drops whatever is still scripted, so that the 100 read back below can only be the one
        // scripted in this round.
        random().clearScript();
        random().script({100.0});
        EXPECT_EQ(CardManager::getRandomCardRarityType(chest), Rarity::Common) << "chest " << chest;
        // Taking the value here shows that it was still waiting: had the chest drawn a rarity, the
        // 100 would be gone and this would be a fresh random number.
        EXPECT_EQ(engine::Random::range(0.f, 100.f), 100.f) << "the scripted value was not taken";
    }
}

TEST_F(CardModelTest, ChestsHoldTheirCardsWithTheGuaranteedOnesFirst)
{
    struct Case
    {
        int chest;
        size_t cards;
        std::vector<Rarity> first;
    };
    const Case cases[] = {
        {0, 20, {}},
        {1, 40, {Rarity::Rare, Rarity::Rare}},
        {2, 100, {Rarity::Rare, Rarity::Rare, Rarity::Rare, Rarity::Rare, Rarity::Rare, Rarity::Epic}},
        {3, 200, {}},
    };
    // The Legendary chest's 17 guaranteed cards, 14 Rare, 2 Epic and 1 Legendary, are built here
    // instead of being written out in the table; the empty list in row 3 is replaced by this one
    // below.
    std::vector<Rarity> legendaryFirst(14, Rarity::Rare);
    legendaryFirst.insert(legendaryFirst.end(), {Rarity::Epic, Rarity::Epic, Rarity::Legendary});
    for (const Case& c : cases)
    {
        SCOPED_TRACE("chest " + std::to_string(c.chest));
        // Nothing is scripted, so the checks must hold for any draw. The chests add to the same
        // collection, and a card whose copies are spent on levels must still count as unlocked.
        const std::vector<Card> drawn = cards().buyChest(c.chest, true);
        ASSERT_EQ(drawn.size(), c.cards);
        const std::vector<Rarity>& first = c.chest == 3 ? legendaryFirst : c.first;
        // For chest 0 the list is empty and the loop does nothing: it has no guaranteed cards to
        // compare.
        for (size_t i = 0; i < first.size(); ++i)
            EXPECT_EQ(drawn[i].rarity, first[i]) << "card " << i;
        for (const Card& card : drawn)
        {
            EXPECT_EQ(Card::rarityOfId(card.cardId), card.rarity) << card.ToString() << " is no catalogue card";
            EXPECT_TRUE(cards().IsCardUnlocked(card)) << card.ToString();
        }
    }
    EXPECT_TRUE(cards().buyChest(7, true).empty());
}

// A guaranteed card takes only a stage and an index; the drawn card is that catalogue card.
TEST_F(CardModelTest, AScriptedDrawAddsThatCatalogueCard)
{
    // Rare ids start at 8, so index 5 is 8 + 5 = 13. Only the two guaranteed draws are scripted;
    // the other 38 cards of the chest are left to chance and are not looked at one by one.
    scriptGuaranteedCard(random(), Kind::Elevator, 5); // the sixth Rare card: id 13
    scriptGuaranteedCard(random(), Kind::Base, 0);     // id 8
    const std::vector<Card> drawn = cards().buyChest(1, false);
    ASSERT_EQ(drawn.size(), 40u);
    EXPECT_EQ(drawn[0].ToString(), "Elevator;Rare;0;13;False");
    EXPECT_EQ(drawn[1].ToString(), "Base;Rare;0;8;False");
    EXPECT_EQ(cards().getCardList().size(), 40u) << "without the level-up every copy stays an entry";
}

// Copies pay for levels in order: 5 at level 0, 8 at level 1; what is left stays as spare copies.
TEST_F(CardModelTest, CopiesRaiseTheLevelAndTheRestStaySpare)
{
    struct Case
    {
        int copies;
        int level;
        int spare;
    };
    // Traced: 4 copies do not reach the 5 needed. 5 pay for level 1 exactly. 12 - 5 = 7 is one
    // short of the 8 for level 2. 13 - 5 - 8 = 0 reaches level 2 with nothing left.
    const Case cases[] = {{4, 0, 4}, {5, 1, 0}, {12, 1, 7}, {13, 2, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.copies) + " copies");
        // Without the reset, copies and levels from the case before would add to this one's.
        CardManager::Reset();
        // The rest of the 20 cards are different cards drawn once each, 7 of them when 13 copies
        // are scripted. One copy never pays for a level, so only Floor card 3 can change level.
        scriptCommonChest(random(), Kind::Floor, 3, c.copies);
        ASSERT_EQ(cards().buyChest(0, true).size(), 20u);
        const Card floor3(3, Kind::Floor, Rarity::Common);
        ASSERT_TRUE(cards().IsCardUnlocked(floor3)) << "owned also without spare copies";
        EXPECT_EQ(cards().cardToReturn->level, c.level);
        EXPECT_EQ(cards().getNumberOfSameCards(floor3), c.spare);
        // Runs zero times when no copy is left; the level is then covered by the check on
        // cardToReturn alone.
        for (const Card& copy : copiesHeld(Kind::Floor, 3))
            EXPECT_EQ(copy.level, c.level) << "every copy carries the card's level";
        const nlohmann::json file = cardFile(dataDir.path());
        ASSERT_TRUE(file.is_object()) << "saved after the chest";
        int saved = 0;
        // The comparison takes in all members, so a copy saved with an old level or a wrong active
        // flag is not counted.
        for (const nlohmann::json& e : file["savedCardList"])
            saved += e == entry(3, 1, 0, c.level) ? 1 : 0;
        EXPECT_EQ(saved, c.spare);
        // The size is tested first because indexing an empty const JSON array is undefined. One
        // record is the most there can be: each filler card keeps its single copy.
        const bool keptWithoutCopies = file["savedCardsWithoutCopies"].size() == 1 &&
                                       file["savedCardsWithoutCopies"][0] == entry(3, 1, 0, c.level);
        EXPECT_EQ(keptWithoutCopies, c.spare == 0);
    }
}

TEST_F(CardModelTest, ACardWithAllCopiesSpentStaysOwnedAndActiveAcrossARestart)
{
    writeCardFile(dataDir.path(), {{"savedCardList", {entry(3, 1, 0, 0, true)}}});
    ASSERT_EQ(cards().getFactor(Kind::Floor).getValue(), 1.100000023841858);
    scriptCommonChest(random(), Kind::Floor, 3, 4); // 1 + 4 = 5 copies: level 1, none left
    cards().buyChest(0, true);
    // The first round checks the manager that opened the chest, the second one that has read its
    // file. Each round ends in a restart, so the chest after the loop also meets a freshly loaded
    // manager.
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run == 0 ? "after the chest" : "after a restart");
        const Card floor3(3, Kind::Floor, Rarity::Common);
        EXPECT_TRUE(cards().IsCardUnlocked(floor3));
        EXPECT_EQ(cards().getNumberOfSameCards(floor3), 0);
        EXPECT_TRUE(cards().isBasicCardActive(floor3));
        EXPECT_EQ(cards().getFactor(Kind::Floor).getValue(), 1.5) << "level 1 of Common";
        ASSERT_TRUE(cards().getActiveCard(Kind::Floor).has_value());
        EXPECT_EQ(cards().getActiveCard(Kind::Floor)->ToString(), "Floor;Common;1;3;True");
        EXPECT_EQ(cardFile(dataDir.path())["savedCardsWithoutCopies"],
                  nlohmann::json::array({entry(3, 1, 0, 1, true)}));
        restartEngine();
    }
    // New copies join the kept record: its level and flag, not those of a new copy.
    scriptCommonChest(random(), Kind::Floor, 3, 3);
    cards().buyChest(0, true);
    // Level 1 asks for 8 copies, so these 3 are not spent and all stay in the list.
    ASSERT_EQ(copiesHeld(Kind::Floor, 3).size(), 3u);
    EXPECT_EQ(copiesHeld(Kind::Floor, 3).front().ToString(), "Floor;Common;1;3;True");
    // A card is held either by its copies or by a record without copies, so the record must go
    // once copies are back.
    EXPECT_FALSE(CardManager::isSameCardInList(Card(3, Kind::Floor, Rarity::Common), cards().getCardsWithoutCopies()));
}

TEST_F(CardModelTest, ACardAtItsHighestLevelKeepsFurtherCopies)
{
    writeCardFile(dataDir.path(), {{"savedCardList", nlohmann::json::array()},
                                   {"savedCardsWithoutCopies", {entry(3, 1, 0, 20, true)}}});
    scriptCommonChest(random(), Kind::Floor, 3, 4);
    cards().buyChest(0, true);
    const Card floor3(3, Kind::Floor, Rarity::Common);
    // At level 20 the needed count is 0, which means that no level follows, not that the next one
    // is free: the 4 copies are neither spent nor raised to level 21.
    EXPECT_EQ(cards().getNumberOfSameCards(floor3), 4);
    EXPECT_EQ(cards().getUnlockedCardInformation(floor3)->level, 20);
    EXPECT_EQ(cards().getFactor(Kind::Floor).getValue(), 5.0);
}

TEST_F(CardModelTest, AChestValueOutsideTheFourDrawsNothingYetLevelsAndSaves)
{
    // Five copies at level 0 are just enough for level 1. They stay as they are on loading, and
    // the chest call below spends them although it draws nothing.
    writeCardFile(dataDir.path(), {{"savedCardList", copiesOf(entry(3, 1, 0), 5)}});
    ASSERT_EQ(cards().getNumberOfSameCards(Card(3, Kind::Floor, Rarity::Common)), 5) << "loading levels nothing";
    EXPECT_TRUE(cards().buyChest(7, true).empty());
    EXPECT_EQ(cards().getUnlockedCardInformation(Card(3, Kind::Floor, Rarity::Common))->level, 1);
    const nlohmann::json file = cardFile(dataDir.path());
    EXPECT_TRUE(file["savedCardList"].empty());
    EXPECT_EQ(file["savedCardsWithoutCopies"], nlohmann::json::array({entry(3, 1, 0, 1)}));
}

TEST_F(CardModelTest, ActivatingACardChangesOnlyItsStage)
{
    writeCardFile(dataDir.path(),
                  {{"savedCardList",
                    {entry(0, 1, 0, 0, true), entry(3, 1, 0), entry(8, 2, 1, 2, true), entry(18, 3, 3, 0, true)}}});
    // Written as a widened float because 2.6f and the double 2.6 differ.
    EXPECT_EQ(cards().getFactor(Kind::Elevator).getValue(), static_cast<double>(2.6f)) << "Rare level 2";
    cards().activate(Card(3, Kind::Floor, Rarity::Common));
    EXPECT_EQ(cards().getActiveCard(Kind::Floor)->cardId, 3);
    EXPECT_FALSE(cards().isBasicCardActive(Card(0, Kind::Floor, Rarity::Common)));
    EXPECT_EQ(cards().getActiveCard(Kind::Elevator)->cardId, 8);
    EXPECT_EQ(cards().getActiveCard(Kind::Base)->cardId, 18);
    // The whole list is compared in order: only the flags of Floor cards 0 and 3 change places,
    // while entries keep their position and the other stages their active cards.
    EXPECT_EQ(cardFile(dataDir.path())["savedCardList"],
              nlohmann::json::array(
                  {entry(0, 1, 0), entry(3, 1, 0, 0, true), entry(8, 2, 1, 2, true), entry(18, 3, 3, 0, true)}))
        << "saved at once";

    cards().activate(Card(5, Kind::Base, Rarity::Common));
    EXPECT_EQ(cards().getActiveCard(Kind::Base)->cardId, 18) << "a card not owned cannot become active";
    CardManager::Reset();
    EXPECT_EQ(cards().getFactor(Kind::Base).getValue(), 1.0) << "no active card";
}

TEST_F(CardModelTest, OneCopyIsSavedAsItsRecordInMemberOrder)
{
    scriptCommonChest(random(), Kind::Floor, 3, 1);
    cards().buyChest(0, true);
    // With any count other than one, only() gives a placeholder with id -1, so the text check
    // below fails instead of reading an empty list.
    const Card copy = only(copiesHeld(Kind::Floor, 3));
    EXPECT_EQ(copy.ToString(), "Floor;Common;0;3;False");
    const nlohmann::json file = cardFile(dataDir.path());
    EXPECT_NE(std::find(file["savedCardList"].begin(), file["savedCardList"].end(), entry(3, 1, 0)),
              file["savedCardList"].end());
    // The order is checked in the raw text because parsing into nlohmann::json sorts the members
    // by name and would hide it.
    const std::string text = cardFileText(dataDir.path());
    // Finds the Floor card: it is drawn first, ahead of the Base and Elevator cards that also have
    // id 3.
    size_t at = text.find("\"cardId\": 3,");
    ASSERT_NE(at, std::string::npos) << text;
    for (const char* member : {"\"idleType\": 1,", "\"rarity\": 0,", "\"level\": 0,", "\"active\": false"})
    {
        const size_t next = text.find(member, at);
        EXPECT_NE(next, std::string::npos) << member;
        EXPECT_LT(next, text.find('}', at)) << member << " belongs to the same record";
        // Searching on from the last match is what enforces the order; a member that came earlier
        // would be found only in a later record, past the closing brace, or not at all.
        at = next;
    }
    EXPECT_LT(text.find("savedCardList"), text.find("savedCardsWithoutCopies"));
}

TEST_F(CardModelTest, AResetLeavesAnEmptyFileAndAFreshManager)
{
    cards().buyChest(2, true);
    ASSERT_TRUE(cards().ownsAnyCard());
    CardManager::Reset();
    // Read before cards() is called again, so the empty lists were written by Reset itself.
    const nlohmann::json file = cardFile(dataDir.path());
    EXPECT_TRUE(file["savedCardList"].empty());
    EXPECT_TRUE(file["savedCardsWithoutCopies"].empty());
    EXPECT_FALSE(cards().ownsAnyCard());
    // Shows that the 100 cards do not come back from disk.
    restartEngine();
    EXPECT_FALSE(cards().ownsAnyCard());
}
} // namespace
