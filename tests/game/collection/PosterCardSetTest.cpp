// The catalogue of poster cards and the drawing of card sets, on a scripted random source.
#include "engine/core/PlayerPrefs.h"
#include "game/collection/PosterCardSetManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{
using R = PosterCardRarityType;
using K = PosterCardBoostType;
using C = CARDTYPE;

// The catalogue draws its card values while it is constructed, here from the unscripted source.
// Tests that need known values script the source first and build a catalogue of their own; the
// others compare with catalogueCard() instead of fixed numbers.
class PosterCardSetTest : public testsupport::EngineFixture
{
protected:
    // Values queue up and are used one per draw, so a value left over by one call is taken by the
    // next one that draws.
    void script(std::initializer_list<double> values) { engine->random().script(values); }
    /// A catalogue bound to no collection: it draws, and adds nowhere.
    PosterCardSetManager catalogue{nullptr};
};

// Returns fewer than count entries when the cards run out, so a set that is too short shows up as
// a mismatch and not as a read past the end.
std::vector<R> raritiesOf(const std::vector<PosterCard>& cards, size_t count)
{
    std::vector<R> rarities;
    for (size_t i = 0; i < count && i < cards.size(); ++i)
        rarities.push_back(cards[i]._rarityType);
    return rarities;
}

TEST_F(PosterCardSetTest, TheCatalogueHoldsTheTwentyCardsOfTheTableWithValuesAtBothEndsOfTheirRarity)
{
    struct Row
    {
        C type;
        R rarity;
        K kind;
    };
    const Row table[] = {{C::Slingshot, R::COMMON, K::TOOLS}, {C::BrassKnuckle, R::COMMON, K::TOOLS},
                         {C::SwitchBlade, R::RARE, K::TOOLS}, {C::Revolver, R::RARE, K::TOOLS},
                         {C::TNT, R::EPIC, K::TOOLS},         {C::TommyGun, R::LEGENDARY, K::TOOLS},
                         {C::Dice, R::COMMON, K::LUCK},       {C::Horseshoe, R::COMMON, K::LUCK},
                         {C::Talisman, R::RARE, K::LUCK},     {C::RabbitPaw, R::RARE, K::LUCK},
                         {C::Clover, R::EPIC, K::LUCK},       {C::Coins, R::COMMON, K::WEALTH},
                         {C::Bills, R::COMMON, K::WEALTH},    {C::GoldCoins, R::RARE, K::WEALTH},
                         {C::GoldIngot, R::EPIC, K::WEALTH},  {C::Ruby, R::LEGENDARY, K::WEALTH},
                         {C::Cigar, R::COMMON, K::OUTFIT},    {C::ViolinCase, R::RARE, K::OUTFIT},
                         {C::Shades, R::EPIC, K::OUTFIT},     {C::Fedora, R::COMMON, K::OUTFIT}};
    // Scripted draws are clamped into the asked range: -1 gives each range's low end, 99 its high end.
    const std::pair<double, std::map<R, int>> ends[] = {
        {-1, {{R::COMMON, 3}, {R::RARE, 6}, {R::EPIC, 11}, {R::LEGENDARY, 16}}},
        {99, {{R::COMMON, 5}, {R::RARE, 10}, {R::EPIC, 15}, {R::LEGENDARY, 19}}}};
    for (const auto& [draw, values] : ends)
    {
        // Removes what the previous round left over, so that the 20 values queued next, one for
        // each card, are the ones the new catalogue uses.
        engine->random().clearScript();
        for (int i = 0; i < 20; ++i)
            script({draw});
        // Built after the script is filled, because the values are drawn in the constructor.
        PosterCardSetManager drawn(nullptr);
        for (const Row& row : table)
        {
            const PosterCard* c = drawn.catalogueCard(row.type);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->_rarityType, row.rarity) << PosterTypes::name(row.type);
            EXPECT_EQ(c->posterBonus.boostType, row.kind) << PosterTypes::name(row.type);
            EXPECT_EQ(c->posterBonus.value, values.at(row.rarity)) << PosterTypes::name(row.type) << " at " << draw;
        }
    }
    // Random is no card of the catalogue, so the lookup gives null, while the lookup of its boost
    // type falls back to TOOLS.
    EXPECT_EQ(catalogue.catalogueCard(C::Random), nullptr);
    EXPECT_EQ(PosterCardSetManager::getPosterCardBoostTypeByCardType(C::Random), K::TOOLS);
}

// The upper bound belongs to its band: 80.0 still gives the basic count and 80.01 the next one.
// From the basic counts 3, 13, 33 and 66 the bands go one down, one up and two up, so a rare set
// at 98.01 holds 13 + 2 = 15 cards.
TEST_F(PosterCardSetTest, TheCardCountOfASetFollowsTheBandOfTheDrawnNumber)
{
    // Columns COMMON, RARE, EPIC, LEGENDARY.
    const std::pair<double, std::array<int, 4>> bands[] = {
        {1.0, {3, 13, 33, 66}},   {80.0, {3, 13, 33, 66}}, {80.01, {2, 12, 32, 65}}, {89.0, {2, 12, 32, 65}},
        {89.01, {4, 14, 34, 67}}, {98.0, {4, 14, 34, 67}}, {98.01, {5, 15, 35, 68}}, {101.0, {5, 15, 35, 68}}};
    for (const auto& [r, counts] : bands)
        for (int rarity = 1; rarity <= 4; ++rarity)
        {
            script({r});
            EXPECT_EQ(PosterCardSetManager::getRandomCardNumber(static_cast<R>(rarity)), counts[rarity - 1])
                << "r = " << r << ", rarity " << rarity;
        }
    // One value serves both calls: an unknown rarity returns 0 before drawing, so the 80.0 is
    // still there for the common set and gives 3.
    script({80.0});
    EXPECT_EQ(PosterCardSetManager::getRandomCardNumber(static_cast<R>(7)), 0);
    EXPECT_EQ(PosterCardSetManager::getRandomCardNumber(R::COMMON), 3) << "rarity 7 drew nothing";
}

TEST_F(PosterCardSetTest, RareEpicAndLegendarySetsBeginWithTheirGuaranteedCards)
{
    struct Case
    {
        R set;
        size_t count;
        std::vector<R> first;
    };
    // The common set is missing here because its first opening deals fixed cards, which has a test
    // of its own. The guaranteed cards are part of the count: a legendary set has 5 rare, 2 epic
    // and 1 legendary in front and 58 random cards after them, 66 in all.
    const Case cases[] = {
        {R::RARE, 13, {R::RARE, R::RARE}},
        {R::EPIC, 33, {R::RARE, R::RARE, R::RARE, R::EPIC}},
        {R::LEGENDARY, 66, {R::RARE, R::RARE, R::RARE, R::RARE, R::RARE, R::EPIC, R::EPIC, R::LEGENDARY}}};
    for (const Case& c : cases)
    {
        // Only the count is scripted, and it is the first draw of a set. The cards after it come
        // from the unscripted source, so just the guaranteed front is checked by rarity.
        script({80.0});
        const std::vector<PosterCard> cards = catalogue.drawCardSet(c.set);
        ASSERT_EQ(cards.size(), c.count) << PosterTypes::name(c.set);
        EXPECT_EQ(raritiesOf(cards, c.first.size()), c.first) << PosterTypes::name(c.set);
        // Drawing a card does not roll its value again. The value was fixed when the catalogue was
        // built, so two cards of one type from the same catalogue are equal and can be counted
        // together.
        for (const PosterCard& drawn : cards)
            EXPECT_TRUE(PosterCard::areCardsExactlyTheSame(drawn, *catalogue.catalogueCard(drawn.cardtype)))
                << "a drawn card is its catalogue card: " << drawn.toString();
    }
    script({80.0});
    EXPECT_TRUE(catalogue.drawCardSet(static_cast<R>(7)).empty());
}

// The column is summed up until it reaches the drawn number, and each limit is inclusive. The
// common set has its limits at 945, 997 and 999, which is 945, 52, 2 and 1 per mille: 945.0 is
// still common, 945.5 is rare, and only numbers above 999 are legendary.
TEST_F(PosterCardSetTest, TheRarityOfARandomCardFollowsThePerMilleColumnOfTheSet)
{
    const std::tuple<R, double, R> cases[] = {
        {R::COMMON, 945.0, R::COMMON},    {R::COMMON, 945.5, R::RARE},    {R::COMMON, 997.0, R::RARE},
        {R::COMMON, 997.5, R::EPIC},      {R::COMMON, 999.0, R::EPIC},    {R::COMMON, 999.5, R::LEGENDARY},
        {R::RARE, 850.0, R::COMMON},      {R::RARE, 994.0, R::RARE},      {R::RARE, 998.0, R::EPIC},
        {R::RARE, 998.5, R::LEGENDARY},   {R::EPIC, 970.0, R::RARE},      {R::EPIC, 997.0, R::EPIC},
        {R::LEGENDARY, 770.0, R::COMMON}, {R::LEGENDARY, 995.0, R::EPIC}, {R::LEGENDARY, 995.5, R::LEGENDARY}};
    for (auto [set, r, rarity] : cases)
    {
        script({r});
        EXPECT_EQ(catalogue.getRandomPosterCardRarityType(set), rarity) << PosterTypes::name(set) << " at " << r;
    }
    // The column of an unknown set adds up to 0, which is logged and answered with COMMON before
    // anything is drawn. The 999.5 therefore remains for the common set, where it means legendary.
    script({999.5});
    EXPECT_EQ(catalogue.getRandomPosterCardRarityType(static_cast<R>(7)), R::COMMON);
    EXPECT_TRUE(log.contains("Wrong total Percentage (0"));
    EXPECT_EQ(catalogue.getRandomPosterCardRarityType(R::COMMON), R::LEGENDARY) << "the wrong column drew nothing";
}

TEST_F(PosterCardSetTest, ACardOfARarityIsDrawnFromItsBlockOfTheMaterialList)
{
    // Scripted indexes are clamped into the rarity's block, so 0 and 99 give its two ends.
    const std::tuple<R, double, C> cases[] = {
        {R::COMMON, 0, C::Cigar},       {R::COMMON, 99, C::Bills},   {R::RARE, 0, C::ViolinCase},
        {R::RARE, 99, C::RabbitPaw},    {R::EPIC, 0, C::Shades},     {R::EPIC, 99, C::GoldIngot},
        {R::LEGENDARY, 0, C::TommyGun}, {R::LEGENDARY, 99, C::Ruby}, {R::COMMON, 4, C::Slingshot},
        {R::RARE, 10, C::SwitchBlade},  {R::EPIC, 16, C::TNT}};
    for (auto [rarity, index, type] : cases)
    {
        script({index});
        EXPECT_EQ(catalogue.PosterCardMaterialByRarity(rarity), type) << PosterTypes::name(rarity) << " " << index;
    }
}

// Rarity decides first, then type, then value. Fedora 5 comes before Cigar 3 because the type
// outranks the value, and Fedora precedes Cigar because types are not sorted by their names.
// Values compare as numbers, so GoldCoins 6 comes before GoldCoins 10.
TEST_F(PosterCardSetTest, CardListsAreOrderedForDisplayByRarityTypeAndValue)
{
    const auto c = [](C type, K kind, int value, R rarity) { return PosterCard(type, {kind, value}, rarity); };
    struct Case
    {
        std::vector<PosterCard> cards;
        std::vector<std::pair<std::string, int>> shown;
    };
    const Case cases[] = {{{c(C::Talisman, K::LUCK, 7, R::RARE), c(C::Dice, K::LUCK, 4, R::COMMON),
                            c(C::Dice, K::LUCK, 3, R::COMMON), c(C::Dice, K::LUCK, 4, R::COMMON)},
                           {{"Dice LUCK 3 COMMON", 1}, {"Dice LUCK 4 COMMON", 2}, {"Talisman LUCK 7 RARE", 1}}},
                          {{c(C::GoldCoins, K::WEALTH, 10, R::RARE), c(C::GoldCoins, K::WEALTH, 6, R::RARE)},
                           {{"GoldCoins WEALTH 6 RARE", 1}, {"GoldCoins WEALTH 10 RARE", 1}}},
                          {{c(C::Ruby, K::WEALTH, 17, R::LEGENDARY), c(C::Shades, K::OUTFIT, 12, R::EPIC),
                            c(C::Fedora, K::OUTFIT, 5, R::COMMON), c(C::Cigar, K::OUTFIT, 3, R::COMMON),
                            c(C::Fedora, K::OUTFIT, 4, R::COMMON)},
                           {{"Fedora OUTFIT 4 COMMON", 1},
                            {"Fedora OUTFIT 5 COMMON", 1},
                            {"Cigar OUTFIT 3 COMMON", 1},
                            {"Shades OUTFIT 12 EPIC", 1},
                            {"Ruby WEALTH 17 LEGENDARY", 1}}},
                          {{}, {}}};
    for (const Case& test : cases)
    {
        std::vector<std::pair<std::string, int>> shown;
        // Equal cards fall together under one key with their count: the two Dice of value 4 become
        // one entry with 2, while the Dice of value 3 keeps an entry of its own.
        for (const auto& [key, count] : PosterCard::sortCraftingCards(test.cards))
            shown.emplace_back(key.toString(), count);
        EXPECT_EQ(shown, test.shown);
    }
}

TEST_F(PosterCardSetTest, TheVeryFirstCommonSetHoldsItsFourFixedCardsUntilThePreferenceIsSet)
{
    const std::vector<std::string> fixed{"Cigar OUTFIT 3 COMMON", "Slingshot TOOLS 3 COMMON", "Horseshoe LUCK 4 COMMON",
                                         "Bills WEALTH 3 COMMON"};
    const auto names = [](const std::vector<PosterCard>& cards)
    {
        std::vector<std::string> shown;
        for (const PosterCard& c : cards)
            shown.push_back(c.toString());
        return shown;
    };
    // Nothing is scripted, as the fixed cards need no draw. Their values are fixed as well and do
    // not follow the values of this catalogue.
    EXPECT_EQ(names(catalogue.drawCardSet(R::COMMON)), fixed);
    // Set by hand, because this test only draws; openCardSet() is the call after which the
    // preference reads 1. The fixed set has four cards and r = 80 gives three, so the size tells
    // the two apart.
    engine::PlayerPrefs::SetInt(PosterCardSetManager::kFirstCardsetToOpenKey, 1);
    script({80.0});
    EXPECT_EQ(catalogue.drawCardSet(R::COMMON).size(), 3u) << "drawn by the count of r = 80";
}
} // namespace
