// The poster file: its form, reading it at every scene load, and what a damaged or wrong file does.
#include "PosterFixture.h"

#include "game/foundation/IPosterCardSets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
using Json = nlohmann::ordered_json;

// Writes one card as JSON text. The numbers go in unchecked, so a test can also write a card the
// game must refuse, such as type 25 or kind 5. cardObject(16, 2, 3, 1) gives cardtype 16,
// boostType 2, value 3 and rarity 1.
std::string cardObject(int type, int kind, int value, int rarity)
{
    return R"({"cardtype": )" + std::to_string(type) + R"(, "posterBonus": {"boostType": )" + std::to_string(kind) +
           R"(, "value": )" + std::to_string(value) + R"(}, "_rarityType": )" + std::to_string(rarity) + "}";
}

/// One active Mob01 (Cigar 3, Dice 4, Slingshot 3, Coins 3), one loose Horseshoe LUCK 4, one RARE
/// set, no upgrade items, 3 sets opened.
std::string exampleFile(const std::string& fourCards = cardObject(16, 2, 3, 1) + ", " + cardObject(6, 1, 4, 1) + ", " +
                                                       cardObject(0, 4, 3, 1) + ", " + cardObject(11, 3, 3, 1))
{
    // Only the cards of the element can be replaced by the caller. The loose card, the set and the
    // opened count stay the same, so a test can tell a dropped element from a dropped file.
    return R"({"allOwnedPosterElementsToSave": [{"_posterElementId": 10, "_posterElementType": 0, "_elementCards": [)" +
           fourCards + R"(], "_isActive": true}], "allOwnedPosterCardsToSave": [)" + cardObject(7, 1, 4, 1) +
           R"(], "ownedPosterCardsetsToSave": [{"posterCardSetRarityType": 2}], "ownedPosterUpgradeItemsToSave": [],)"
           R"( "cardPacksOpenedToSave": 3, "upgradeType": 0})";
}

// Each test puts a file in the data directory, opens the business scene, which reads it, and
// compares the collection with what the file held. Saves are checked through fileText(), which
// deciphers the .dat file, while openWith supplies the input as plain .json.
class PosterFileTest : public PosterFixture
{
protected:
    // The file has to be in place before openBusiness, since the collection is read while the
    // scene loads.
    void openWith(const std::string& text)
    {
        dataDir.write("PosterCards.json", text);
        openBusiness();
    }
    // Gives the bytes of the copy kept beside the plain file, or an empty text when there is no
    // such copy.
    std::string badCopy() const { return bytesOf(plainFile().string() + ".bad"); }
};

TEST_F(PosterFileTest, TheExampleFileIsReadAndWrittenBackWithItsMembersInOrder)
{
    openWith(exampleFile());
    ASSERT_EQ(posters().getAllOwnedPosterElements().size(), 1u);
    ASSERT_EQ(PosterController::getActivePosterElements().size(), 1u);
    // Compares addresses, not contents: both lists must lead to one object, or a change made
    // through one would be missing from the other.
    EXPECT_EQ(PosterController::getActivePosterElements()[0].get(), posters().getAllOwnedPosterElements()[0].get())
        << "the active element is the owned one";
    EXPECT_EQ(posters().getAtllOwnedPosterCards().size(), 1u);
    EXPECT_EQ(posters().getAllCardsetsForPosterType(R::RARE).size(), 1u);
    EXPECT_EQ(PosterController::getCardPacksOpened(), 3);

    ASSERT_TRUE(posters().save());
    // ordered_json keeps members in the order they were written and compares them in that order,
    // so a moved member fails although spaces and line breaks do not count.
    EXPECT_EQ(Json::parse(fileText()), Json::parse(exampleFile())) << fileText();
    EXPECT_FALSE(std::filesystem::exists(plainFile().string() + ".bad"));

    // The active elements and the opened count are reached through static calls and outlive the
    // scene. A load that added to them would give 6 opened sets and two active elements here.
    openBusiness(); // a second scene load of the same run reads the file again
    EXPECT_EQ(PosterController::getCardPacksOpened(), 3) << "a second load sets the count, it does not add";
    ASSERT_EQ(PosterController::getActivePosterElements().size(), 1u);
    EXPECT_EQ(PosterController::getActivePosterElements()[0].get(), posters().getAllOwnedPosterElements()[0].get())
        << "the active element is the new collection's own";
}

TEST_F(PosterFileTest, AStartWithoutAPosterFileEmptiesTheActiveElementsAndTheOpenedCount)
{
    openWith(exampleFile());
    // Makes sure there is something to lose: the 3 is the Cigar of the active Mob01, and the loose
    // card adds nothing to the factors.
    ASSERT_DOUBLE_EQ(PosterBoostHandler::getInstance().getOutfitBonusFactor(), 1.13375); // 1.1 + 3 / 80 x 0.9
    // The plain file, the enciphered one and their earlier generations all go, so the next load
    // finds none of them to read.
    for (const char* name : {"PosterCards.json", "PosterCards.dat", "PosterCards.dat.prev", "PosterCards.json.prev"})
        std::filesystem::remove(dataDir / name);
    // The engine is not restarted, so state of the first load is still in memory unless this load
    // resets it.
    openBusiness(); // the next scene load of the same run
    EXPECT_TRUE(posters().getAllOwnedPosterElements().empty());
    EXPECT_TRUE(PosterController::getActivePosterElements().empty());
    EXPECT_EQ(PosterController::getCardPacksOpened(), 0);
    // With no active element the factor is exactly 1.0, not the 1.1 from which the outfit scale
    // starts.
    EXPECT_EQ(PosterBoostHandler::getInstance().getOutfitBonusFactor(), 1.0);
}

TEST_F(PosterFileTest, WrongEntriesAreDroppedOnReadingAndTheFileIsFirstCopiedAside)
{
    // Three valid cards that lack the one of kind 3. Alone they make an element too short; the
    // next cases add a fourth card that is wrong in one respect.
    const std::string good = cardObject(16, 2, 3, 1) + ", " + cardObject(6, 1, 4, 1) + ", " + cardObject(0, 4, 3, 1);
    struct Case
    {
        std::string what;
        std::string file;
        size_t elements, cards, sets;
    };
    // The numbers are what must be left. A bad card costs the whole element but not the loose card
    // or the set (0, 1, 1). A bad loose card, repeated element or bad set costs only itself, so
    // the entries of the example stay (1, 1, 1).
    const Case cases[] = {
        {"an element of three cards", exampleFile(good), 0, 1, 1},
        {"an element card of type 25", exampleFile(good + ", " + cardObject(25, 3, 3, 1)), 0, 1, 1},
        {"an element card of kind 5", exampleFile(good + ", " + cardObject(11, 5, 3, 1)), 0, 1, 1},
        {"an element card of another rarity", exampleFile(good + ", " + cardObject(11, 3, 3, 4)), 0, 1, 1},
        {"a loose card of type 25",
         [&]
         {
             Json j = Json::parse(exampleFile());
             // The text is parsed first, as pushing the string itself would add a JSON string
             // instead of a card object.
             j["allOwnedPosterCardsToSave"].push_back(Json::parse(cardObject(25, 1, 4, 1)));
             return j.dump();
         }(),
         1, 1, 1},
        {"a second element of an id",
         [&]
         {
             Json j = Json::parse(exampleFile());
             j["allOwnedPosterElementsToSave"].push_back(j["allOwnedPosterElementsToSave"][0]);
             return j.dump();
         }(),
         1, 1, 1},
        {"a set of rarity 9",
         [&]
         {
             Json j = Json::parse(exampleFile());
             j["ownedPosterCardsetsToSave"].push_back(Json{{"posterCardSetRarityType", 9}});
             return j.dump();
         }(),
         1, 1, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every case gets a new engine and a directory without the files of the case before. A
        // .bad copy left over would otherwise be taken for this case's own.
        restartEngine();
        prepareEngine();
        for (const char* name : {"PosterCards.json", "PosterCards.dat", "PosterCards.dat.prev", "PosterCards.json.bad"})
            std::filesystem::remove(dataDir / name);
        openWith(c.file);
        EXPECT_EQ(posters().getAllOwnedPosterElements().size(), c.elements);
        EXPECT_EQ(posters().getAtllOwnedPosterCards().size(), c.cards);
        EXPECT_EQ(posters().getAllOwnedPosterCardSets().size(), c.sets);
        // The copy holds the file as it was, wrong entries included, byte for byte.
        EXPECT_EQ(badCopy(), c.file);
        Service<IPosterCardSets>::get().addNewPosterCardSet(CardSetRarity::EPIC); // a change saves the file
        // The saved file holds the surviving sets and the new one. For the set of rarity 9 that is
        // 1 + 1 = 2; had the wrong set been written back, it would be 3.
        EXPECT_EQ(recordOf(fileText()).ownedPosterCardsetsToSave.size(), c.sets + 1);
        EXPECT_EQ(badCopy(), c.file) << "the copy outlives the next save";
    }
}

TEST_F(PosterFileTest, OfTwoActiveElementsOfATypeTheFirstStaysActive)
{
    Json j = Json::parse(exampleFile());
    Json second = j["allOwnedPosterElementsToSave"][0];
    // The second element differs from the first in its id alone, so both are valid and both claim
    // to be the active one of the same type.
    second["_posterElementId"] = 11;
    j["allOwnedPosterElementsToSave"].push_back(second);
    openWith(j.dump());
    ASSERT_EQ(posters().getAllOwnedPosterElements().size(), 2u);
    ASSERT_EQ(PosterController::getActivePosterElements().size(), 1u);
    EXPECT_EQ(PosterController::getActivePosterElements()[0]->_posterElementId, POSTERELEMENTID::Mob01);
    // The later element stays owned and loses only its active flag.
    EXPECT_FALSE(posters().getAllOwnedPosterElements()[1]->_isActive);
}

TEST_F(PosterFileTest, AFileThatIsNoBase64StartsAnEmptyCollectionAndIsKeptAside)
{
    const std::string garbage = "%%% this is no Base64 %%%";
    // Here the enciphered file is the damaged one, so the copy is expected beside PosterCards.dat
    // and not beside the plain file.
    dataDir.write("PosterCards.dat", garbage);
    openBusiness();
    EXPECT_TRUE(posters().getAllOwnedPosterElements().empty());
    EXPECT_TRUE(posters().getAllOwnedPosterCardSets().empty());
    EXPECT_TRUE(log.contains("PosterCards: the file did not read"));
    EXPECT_TRUE(log.contains("PosterCards.dat cannot be read", engine::LogLevel::Error));
    ASSERT_EQ(bytesOf(twinFile().string() + ".bad"), garbage);

    Service<IPosterCardSets>::get().addNewPosterCardSet(CardSetRarity::COMMON);
    // The save after the failed read gives a file that deciphers and parses again, holding just
    // the new set.
    EXPECT_EQ(recordOf(fileText()).ownedPosterCardsetsToSave.size(), 1u);
    EXPECT_EQ(bytesOf(twinFile().string() + ".bad"), garbage) << "the copy outlives the next save";
}
} // namespace
