// The 20 poster element records of assets/collection/PosterElements.json.
#include "engine/core/Resources.h"
#include "game/collection/PosterCraftingDisplayData.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
using K = PosterCardBoostType;
using Type = PosterElementType;

// Checks the poster records from two sides. The first test reads the shared instance and holds its
// records against the id enum, the fixed order of kinds and the English texts. The second builds
// separate data with fromText and expects problems() to name something for each damaged text. An
// empty problems() list is thus the sign of good data in both.
class PosterElementRecordsTest : public testsupport::EngineFixture
{
};

TEST_F(PosterElementRecordsTest, TheTwentyRecordsStandInIdOrderWithAFullRecipeAndAnEnglishName)
{
    const PosterCraftingDisplayData& data = PosterCraftingDisplayData::instance();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(data.problems().empty()) << data.problems().front();
    const auto english = nlohmann::json::parse(engine::Resources::loadText("localization/English.json").value());
    const std::pair<std::string, Type> prefixes[] = {
        {"Car", Type::CAR}, {"Home", Type::HOUSE}, {"Mob", Type::MOB}, {"Bling", Type::BlingBling}};
    const std::vector<PosterElementCard>& records = data.getAllPosterElementCards();
    ASSERT_EQ(records.size(), 20u);
    for (size_t i = 0; i < records.size(); ++i)
    {
        const PosterElementCard& record = records[i];
        const std::string id = PosterTypes::name(record._cardIdentifier);
        SCOPED_TRACE(id);
        // The enum value of the id has to equal the index, so a swapped, repeated or misplaced
        // record fails here.
        EXPECT_EQ(static_cast<size_t>(record._cardIdentifier), i);
        for (const auto& [prefix, type] : prefixes)
        {
            // rfind with position 0 matches at the start of the id only: "Car01" fits "Car" and
            // must be of type CAR.
            if (id.rfind(prefix, 0) == 0)
            {
                EXPECT_EQ(record._posterElementType, type);
            }
        }
        EXPECT_TRUE(PosterTypes::isRarity(record._rarity));
        EXPECT_EQ(record._boostTypes, (std::vector<K>{K::OUTFIT, K::LUCK, K::TOOLS, K::WEALTH}));
        // An assertion, because the loop below indexes slots 0 to 3.
        ASSERT_EQ(record._cardRequirement.size(), 4u);
        for (size_t slot = 0; slot < 4; ++slot)
            EXPECT_EQ(record._cardRequirement[slot]._category, record._boostTypes[slot]);
        EXPECT_TRUE(english.contains(record._nameLocalizationKey)) << record._nameLocalizationKey;
    }
    ASSERT_EQ(data.getCardList().size(), 20u);
    for (size_t t = 0; t < 20; ++t)
        EXPECT_EQ(static_cast<size_t>(data.getCardList()[t]._type), t);
}

TEST_F(PosterElementRecordsTest, RecordsThatAreIncompleteOrOutOfOrderAreReported)
{
    const std::string car01 =
        R"({"id": "Car01", "type": "CAR", "rarity": "COMMON", "nameKey": "PosterCar01", "cards": ["Cigar", "Dice", "Slingshot", "Coins"]})";
    // Car01 is complete in itself, so the list holding just that record is wrong only in its
    // length. In the slot case, Dice stands first, where the outfit card Cigar belongs.
    const std::pair<std::string, std::string> cases[] = {
        {"not a list", "{}"},
        {"one record of twenty", "[" + car01 + "]"},
        {"a slot out of order",
         R"([{"id": "Car01", "type": "CAR", "rarity": "COMMON", "nameKey": "K", "cards": ["Dice", "Cigar", "Slingshot", "Coins"]}])"},
        {"an unknown card",
         R"([{"id": "Car01", "type": "CAR", "rarity": "COMMON", "nameKey": "K", "cards": ["Cigar", "Dice", "Slingshot", "Gold"]}])"},
        {"an unknown type",
         R"([{"id": "Car01", "type": "BOAT", "rarity": "COMMON", "nameKey": "K", "cards": ["Cigar", "Dice", "Slingshot", "Coins"]}])"}};
    for (const auto& [what, text] : cases)
        EXPECT_FALSE(PosterCraftingDisplayData::fromText(text).problems().empty()) << what;
}
} // namespace
