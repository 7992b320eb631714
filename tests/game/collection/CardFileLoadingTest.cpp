// Reading the card file: files that do not read leave the player without cards and are kept aside;
// entries out of range are mended or dropped as they are read, logged, and the file as it was is
// kept aside before the mended one replaces it. Files of one entry per copy (older ones) read as
// written.
#include "CardFixture.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace cardtest;

class CardFileLoadingTest : public testsupport::EngineFixture
{
protected:
    CardManager& cards() { return CardManager::getInstance(); }
    bool keptAside() const { return std::filesystem::exists(dataDir / "CardList.dat.bad"); }
    std::vector<std::string> owned()
    {
        std::vector<std::string> texts;
        for (const Card& card : cards().getCardList())
            texts.push_back(card.ToString());
        for (const Card& card : cards().getCardsWithoutCopies())
            texts.push_back("no copies: " + card.ToString());
        return texts;
    }
};

TEST_F(CardFileLoadingTest, AFileThatDoesNotReadLeavesNoCardsAndIsKeptAside)
{
    struct Case
    {
        const char* what;
        bool encipher;
        const char* content;
    };
    const Case cases[] = {{"bad Base64", false, "%%% no base64 %%%"},
                          {"not JSON", true, "savedCardList: everything"},
                          {"a list of the wrong type", true, R"({"savedCardList": 5})"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dataDir / "CardList.dat.bad");
        if (c.encipher)
            writeEnciphered(dataDir / kCardFile, c.content);
        else
            dataDir.write(kCardFile, c.content);
        log.clear();
        restartEngine();
        EXPECT_FALSE(cards().ownsAnyCard());
        EXPECT_TRUE(keptAside());
        EXPECT_TRUE(log.contains("CardList.dat", engine::LogLevel::Error));
        cards().buyChest(0, true);
        EXPECT_TRUE(cardFile(dataDir.path()).is_object()) << "the next chest writes a good file";
    }
}

TEST_F(CardFileLoadingTest, EntriesOutOfRangeAreMendedOrDroppedAndLogged)
{
    const nlohmann::json good = entry(3, 1, 0, 1);
    struct Case
    {
        const char* what;
        nlohmann::json copies;
        nlohmann::json withoutCopies;
        std::vector<std::string> owned;
    };
    const Case cases[] = {
        {"stage kind 9", {good, entry(3, 9, 0)}, {}, {"Floor;Common;1;3;False"}},
        {"card id 25", {good, entry(25, 2, 3)}, {}, {"Floor;Common;1;3;False"}},
        {"rarity 3 on card id 2", {good, entry(2, 1, 3)}, {}, {"Floor;Common;1;3;False"}},
        {"level -4", {entry(3, 1, 0, -4)}, {}, {"Floor;Common;0;3;False"}},
        {"level 99 of a Common card", {}, {entry(3, 1, 0, 99)}, {"no copies: Floor;Common;20;3;False"}},
        {"level 99 of a Legendary card", {entry(19, 3, 3, 99)}, {}, {"Base;Legendary;15;19;False"}},
        {"copies of one card at two levels",
         {good, entry(5, 2, 0), entry(3, 1, 0, 4, true)},
         {},
         {"Floor;Common;1;3;False", "Elevator;Common;0;5;False", "Floor;Common;1;3;False"}},
        {"a second active card of a stage",
         {entry(3, 1, 0, 0, true), entry(8, 2, 1, 0, true), entry(4, 1, 0, 0, true)},
         {entry(6, 1, 0, 2, true)},
         {"Floor;Common;0;3;True", "Elevator;Rare;0;8;True", "Floor;Common;0;4;False",
          "no copies: Floor;Common;2;6;False"}},
        {"a card kept without copies that has copies",
         {good},
         {entry(3, 1, 0, 5), entry(7, 3, 0, 2), entry(7, 3, 0, 3)},
         {"Floor;Common;1;3;False", "no copies: Base;Common;2;7;False"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dataDir / "CardList.dat.bad");
        nlohmann::json file = {{"savedCardList", c.copies.is_null() ? nlohmann::json::array() : c.copies}};
        if (!c.withoutCopies.is_null())
            file["savedCardsWithoutCopies"] = c.withoutCopies;
        writeCardFile(dataDir.path(), file);
        log.clear();
        restartEngine();
        EXPECT_EQ(owned(), c.owned);
        EXPECT_TRUE(log.contains("CardList: saved", engine::LogLevel::Warning));
        ASSERT_TRUE(keptAside()) << "the file as it was";
        // The mended lists replace the file at once; the next start reads them without a change.
        log.clear();
        restartEngine();
        EXPECT_EQ(owned(), c.owned);
        EXPECT_FALSE(log.contains("CardList:", engine::LogLevel::Warning));
    }
}

// A file repeating the same faults thousands of times logs one line per kind of change, each
// with its count, and is read as mended as a small one.
TEST_F(CardFileLoadingTest, AFloodOfOneFaultLogsOneLineForItsKind)
{
    constexpr int kTimes = 2000;
    nlohmann::json copies = copiesOf(entry(3, 1, 0, 99), kTimes);            // levels past the highest
    copies.insert(copies.end(), {entry(5, 2, 0, 1)});                        // the first copy of a card
    for (const nlohmann::json& more : {copiesOf(entry(25, 2, 3), kTimes),    // no such card
                                       copiesOf(entry(5, 2, 0, 2), kTimes)}) // copies at another level
        copies.insert(copies.end(), more.begin(), more.end());
    const nlohmann::json withoutCopies = copiesOf(entry(7, 3, 0, 2), kTimes + 1); // one record is kept
    writeCardFile(dataDir.path(), {{"savedCardList", copies}, {"savedCardsWithoutCopies", withoutCopies}});
    log.clear();
    restartEngine();
    EXPECT_EQ(cards().getCardList().size(), 2u * kTimes + 1);
    EXPECT_EQ(cards().getCardsWithoutCopies().size(), 1u);

    std::vector<std::string> lines;
    for (const testsupport::LogCapture::Line& line : log.lines())
        if (line.text.starts_with("CardList: "))
            lines.push_back(line.text);
    const std::string counted = " (" + std::to_string(kTimes) + " changes of it in all)";
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "CardList: savedCardList level was holding Floor;Common;99;3;False, is now level 20" + counted,
                         "CardList: savedCardList entry was holding Elevator;Legendary;0;25;False, is now without "
                         "it (no such card)" +
                             counted,
                         "CardList: savedCardList copy was holding Elevator;Common;2;5;False, is now its first "
                         "copy's Elevator;Common;1;5;False" +
                             counted,
                         "CardList: savedCardsWithoutCopies entry was holding Base;Common;2;7;False, is now without "
                         "it (the card is listed already)" +
                             counted}));
    EXPECT_TRUE(keptAside());
}

// A file of the older form (one entry per copy, no list of cards without copies) reads as written,
// in its order, also when a card's copies would pay for a level: levels change only after a chest.
TEST_F(CardFileLoadingTest, AnOlderFileReadsAsWritten)
{
    writeCardFile(dataDir.path(), {{"savedCardList",
                                    {entry(9, 3, 1, 2), entry(0, 1, 0), entry(0, 1, 0), entry(0, 1, 0), entry(0, 1, 0),
                                     entry(0, 1, 0), entry(9, 3, 1, 2)}}});
    EXPECT_EQ(owned(),
              (std::vector<std::string>{"Base;Rare;2;9;False", "Floor;Common;0;0;False", "Floor;Common;0;0;False",
                                        "Floor;Common;0;0;False", "Floor;Common;0;0;False", "Floor;Common;0;0;False",
                                        "Base;Rare;2;9;False"}));
    EXPECT_FALSE(keptAside());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
}

TEST_F(CardFileLoadingTest, WithoutAFileThePlayerOwnsNoCard)
{
    EXPECT_FALSE(cards().ownsAnyCard());
    EXPECT_EQ(cards().getCardList4IdleTypeIncludingLockedCards(Kind::Elevator).size(), 20u);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
    cards().Reload();
    EXPECT_FALSE(cards().ownsAnyCard()) << "a restore that left no card file";
}
} // namespace
