// The shop's sales for boss money as the player buys them in "Scene_A1": each item's entry opens its
// confirm panel, its buy button grants it at exactly its price and spends that price with its kind,
// and the game save holds both; one boss money less opens the not-enough panel and changes nothing.
#include "tests/game/shop/ShopFixture.h"

#include "game/collection/PosterCardSets.h"
#include "game/foundation/IChestManager.h"
#include "game/rewards/BoostManager.h"
#include "game/rewards/InstantCashManager.h"
#include "support/CaseName.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

namespace
{
// Decides where owned() and saved() look for the bought item, and so which of a row's name,
// factor, seconds and rarity are read.
enum class Granted
{
    Boost,
    InstantCash,
    Chest,
    CardSet
};

// One row of the sales table. Fields that do not apply to the row's kind stay empty or zero: a
// chest row has factor 0 and seconds 0, and owned() never compares them.
struct SaleCase
{
    // The buy button's name inside the confirm panel. It also names the row's tests, and
    // googletest needs those names to be unique, so two rows cannot share a handler.
    const char* handler;
    /// The entry in the list that opens the confirm panel.
    const char* entry;
    // The confirm panel's path below the shop. buy() joins it with the handler, giving for example
    // "ConfirmPurchasePanel1h2x/BuyBoost1h2x".
    const char* panel;
    // In boss money. The tests hold exactly this amount and one less, so a wrong price in either
    // direction fails one of them.
    int price;
    BossMoneyPurchase kind;
    Granted granted;
    /// The boost's or instant cash's name; empty for chests and card sets.
    const char* name;
    // Compared for boosts alone, since instant cash has no factor to check.
    int factor;
    // Compared with == against the granted duration. That is exact here because every value is a
    // whole number a float can hold, such as 7 x 86400 = 604800.
    float seconds;
    /// Chests and card sets: 0 common to 3 legendary.
    int rarity;
};

// googletest finds this through the argument's namespace, so it has to stay in the same one as
// SaleCase; otherwise a failure would print the row as raw bytes.
void PrintTo(const SaleCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.handler, {{"price", c.price}});
}

using K = BossMoneyPurchase;
// Paths are written out in full because the names follow no single pattern: the three-day instant
// cash is opened by "Open3dICPanel", shown in "d3ICPanel" and bought with "BuyIC3t".
const SaleCase kSales[] = {
    {"BuyBoost1h2x", "Boosts/OpenPurchasePanel1h2x", "ConfirmPurchasePanel1h2x", 70, K::PowerUp1h2x, Granted::Boost,
     "1h2x", 2, 3600.f, 0},
    {"BuyBoost12h2x", "Boosts/OpenPurchasePanel12h2x", "ConfirmPurchasePanel12h2x", 400, K::PowerUp12h2x,
     Granted::Boost, "12h2x", 2, 43200.f, 0},
    {"BuyBoost7d5x", "Boosts/OpenPurchasePanel7d5x", "ConfirmPurchasePanel7d5x", 2700, K::PowerUp7d5x, Granted::Boost,
     "7d5x", 5, 604800.f, 0},
    {"BuyBoost1h10x", "Boosts/OpenPurchasePanel1h10x", "ConfirmPurchasePanel1h10x", 300, K::PowerUp1h10x,
     Granted::Boost, "1h10x", 10, 3600.f, 0},
    {"BuyBoost12h10x", "Boosts/OpenPurchasePanel12h10x", "ConfirmPurchasePanel12h10x", 1800, K::PowerUp12h10x,
     Granted::Boost, "12h10x", 10, 43200.f, 0},
    {"BuyBoost1h50x", "Boosts/OpenPurchasePanel1h50x", "ConfirmPurchasePanel1h50x", 3000, K::PowerUp1h50x,
     Granted::Boost, "1h50x", 50, 3600.f, 0},
    {"BuyIC12h", "instantCash/Open12hICPanel", "h12ICPanel", 500, K::InstantCash12h, Granted::InstantCash,
     "12h Instant Cash", 0, 43200.f, 0},
    {"BuyIC3t", "instantCash/Open3dICPanel", "d3ICPanel", 2000, K::InstantCash3d, Granted::InstantCash,
     "3d Instant Cash", 0, 259200.f, 0},
    {"BuyIC7t", "instantCash/Open7dICPanel", "d7ICPanel", 3500, K::InstantCash7d, Granted::InstantCash,
     "7d Instant Cash", 0, 604800.f, 0},
    {"BuyCommonChest", "Crates/OpenCommonChestPanel", "ConfirmPurchasePanelCommonChest", 150, K::CommonChest,
     Granted::Chest, "", 0, 0.f, 0},
    {"BuyRareChest", "Crates/OpenRareChestPanel", "ConfirmPurchasePanelRareChest", 300, K::RareChest, Granted::Chest,
     "", 0, 0.f, 1},
    {"BuyEpicChest", "Crates/OpenEpicChestPanel", "ConfirmPurchasePanelEpicChest", 1000, K::EpicChest, Granted::Chest,
     "", 0, 0.f, 2},
    {"BuyLegendaryChest", "Crates/OpenLegendaryChestPanel", "ConfirmPurchasePanelLegendaryChest", 2000,
     K::LegendaryChest, Granted::Chest, "", 0, 0.f, 3},
    {"BuyCommonCardPack", "CardPack/OpenCommonCardPackPanel", "ConfirmPurchasePanelCommonCardPack", 200,
     K::CommonCardSet, Granted::CardSet, "", 0, 0.f, 0},
    {"BuyRareCardPack", "CardPack/OpenRareCardPackPanel", "ConfirmPurchasePanelRareCardPack", 450, K::RareCardSet,
     Granted::CardSet, "", 0, 0.f, 1},
    {"BuyEpicCardPack", "CardPack/OpenEpicCardPackPanel", "ConfirmPurchasePanelEpicCardPack", 1100, K::EpicCardSet,
     Granted::CardSet, "", 0, 0.f, 2},
    {"BuyLegendaryCardPack", "CardPack/OpenLegendaryCardPackPanel", "ConfirmPurchasePanelLegendaryCardPack", 2200,
     K::LegendaryCardSet, Granted::CardSet, "", 0, 0.f, 3},
};

// WithParamInterface adds only the parameter. ShopFixture already brings the googletest base, and
// TestWithParam would add a second one.
class ShopSalesTest : public ShopFixture, public ::testing::WithParamInterface<SaleCase>
{
protected:
    // Runs anew for each row and each test, so no purchase carries over from one sale to the next.
    ShopSalesTest()
    {
        openBusinessWithStore();
        openShop();
    }

    /// How many of the case's item the player owns, in memory.
    int owned(const SaleCase& c)
    {
        switch (c.granted)
        {
        case Granted::Boost:
        {
            // The lookup is by name alone, so a boost found with the wrong factor or duration
            // counts as 0 and fails the test just as a missing one does. The null check comes
            // first in the condition, ahead of any field access.
            const BoostInfo* b = BoostManager::getInstance().getBoostInfoFromAvailableBoostsList(c.name);
            return b && b->factor == c.factor && b->durationInSeconds == c.seconds ? b->amount : 0;
        }
        case Granted::InstantCash:
        {
            // The same rule as for boosts, but with the duration as the only property to match.
            const InstantCash* i = InstantCashManager::getInstance().getInstantCashInfoFromAvailableBoostsList(c.name);
            return i && i->durationInSeconds == c.seconds ? i->amount : 0;
        }
        case Granted::Chest:
            return Service<IChestManager>::get().getChestInfo().countAt(c.rarity);
        case Granted::CardSet:
            // The row's 0 to 3 is cast straight to the enum, so the enum's values must keep the
            // order common to legendary.
            return PosterCardSets::getInstance().grantedCardSets(static_cast<CardSetRarity>(c.rarity));
        }
        // Reached only if granted holds a value outside the enum, as each case above returns.
        return 0;
    }

    /// Whether the saved files hold the item (boosts, instant cash and chests in the game save).
    bool saved(const SaleCase& c)
    {
        // Read from the files again on each call, so it has to come after the purchase. The object
        // is const, so indexing it cannot add a missing list: the key must already be in the save.
        const nlohmann::json save = gameSave();
        // Looks for an entry with the case's name and an amount of exactly 1. A missing name or
        // amount falls back to an empty string or 0 and so does not match.
        const auto listHolds = [&](const char* list)
        {
            for (const nlohmann::json& item : save[list])
                if (item.value("name", std::string()) == c.name && item.value("amount", 0) == 1)
                    return true;
            return false;
        };
        // Indexed by rarity, so the order matters: rarity 2 reads "EpicChests".
        static const char* const kChests[] = {"CommonChests", "RareChests", "EpicChests", "LegendaryChests"};
        switch (c.granted)
        {
        case Granted::Boost:
            return listHolds("savedAvailableBoostsList");
        case Granted::InstantCash:
            return listHolds("savedAvailableItemsList");
        case Granted::Chest:
            // An absent counter reads as 0, which makes the check fail instead of throwing.
            return save["chestInfo"].value(kChests[c.rarity], 0) == 1;
        case Granted::CardSet:
            // Card sets have a file of their own. The check counts the sets and does not look at
            // their rarity; owned() covers that.
            return savedFile("PosterCards.dat")["ownedPosterCardsetsToSave"].size() == 1;
        }
        return false;
    }

    // Buys through the interface as a player would. The assertion leaves only this helper when the
    // panel is missing, and the calling test carries on with its own checks.
    void buy(const SaleCase& c)
    {
        tapList(c.entry);
        ASSERT_TRUE(shownInShop(c.panel));
        tapShop(std::string(c.panel) + "/" + c.handler);
    }
};

TEST_P(ShopSalesTest, AtExactlyItsPriceTheItemIsGrantedSpentWithItsKindAndSaved)
{
    const SaleCase& c = GetParam();
    setBossMoney(c.price);
    buy(c);
    EXPECT_FALSE(shownInShop(c.panel)) << "the confirm panel closes";
    EXPECT_EQ(bossMoney(), 0);
    EXPECT_EQ(owned(c), 1);
    // Stops the test here unless there is exactly one record, because the next lines index the
    // first.
    ASSERT_EQ(tracking.spends.size(), 1u);
    EXPECT_EQ(tracking.spends[0].amount, c.price);
    EXPECT_EQ(tracking.spends[0].kind, c.kind);
    EXPECT_EQ(savedBossMoney(), 0.0);
    EXPECT_TRUE(saved(c));
    // Holding exactly the price must count as enough, so this catches a comparison that demands
    // more than the price.
    EXPECT_FALSE(shownInShop("NotEnoughBossMoneyPanel"));
}

TEST_P(ShopSalesTest, OneBossMoneyShortOpensTheNotEnoughPanelAndChangesNothing)
{
    const SaleCase& c = GetParam();
    setBossMoney(c.price - 1);
    // Taken before the tap, so the later check compares against what the player really had and
    // does not assume zero.
    const int before = owned(c);
    buy(c);
    // For the 70 sale the player holds 69, and the refusal must leave all 69.
    EXPECT_TRUE(shownInShop("NotEnoughBossMoneyPanel"));
    EXPECT_FALSE(shownInShop(c.panel));
    EXPECT_EQ(bossMoney(), c.price - 1);
    EXPECT_EQ(owned(c), before);
    EXPECT_TRUE(tracking.spends.empty());
    tapShop("NotEnoughBossMoneyPanel/CloseNotEnoughBMPanel");
    EXPECT_FALSE(shownInShop("NotEnoughBossMoneyPanel"));
}

// Each of the 17 rows runs through both tests above, giving 34 tests.
INSTANTIATE_TEST_SUITE_P(EverySale, ShopSalesTest, ::testing::ValuesIn(kSales),
                         [](const auto& c) { return testsupport::caseName(c.param.handler); });

// A plain fixture without a parameter, so its tests run once and not for every sale.
class ShopSaleResultsTest : public ShopFixture
{
protected:
    ShopSaleResultsTest()
    {
        openBusinessWithStore();
        openShop();
    }
};

TEST_F(ShopSaleResultsTest, TheThreeDayPreviewAtTenPerSecondShowsThirteenMillion)
{
    // The open business earns nothing yet; a second New York business earns 10 per second.
    game().getSceneInfo("B1", true)->IdleCash = IdleNumber(10.0);
    // Makes sure no other business adds to the income, as the expected text below holds only for a
    // total of 10.
    ASSERT_EQ(game().getTotalIdleCashOfCurrentLocation().getValue(), 10.0);
    tapList("instantCash/Open3dICPanel");
    ASSERT_TRUE(shownInShop("d3ICPanel"));
    // The label shortens 12.96 million to whole millions, rounding up.
    EXPECT_EQ(text(at("d3ICPanel/YouRecieveText2")), "13M") << "5 x 10 x 259200 = 12,960,000";
}

TEST_F(ShopSaleResultsTest, ASoldBoostShowsItsFactorAndAChestItsNameOnTheirResultPanels)
{
    // Pays for the boost and then the chest at 300 each, so the second purchase succeeds only if
    // the first took no more than its price.
    setBossMoney(300 + 300);
    tapList("Boosts/OpenPurchasePanel1h10x");
    tapShop("ConfirmPurchasePanel1h10x/BuyBoost1h10x");
    ASSERT_TRUE(shownInShop("BoostPanel"));
    EXPECT_EQ(text(at("BoostPanel/BoostTextLabel")), "x10");
    tapShop("BoostPanel/CloseBoostPanel");
    EXPECT_FALSE(shownInShop("BoostPanel"));
    tapList("Crates/OpenRareChestPanel");
    tapShop("ConfirmPurchasePanelRareChest/BuyRareChest");
    ASSERT_TRUE(shownInShop("ChestPanel"));
    EXPECT_EQ(text(at("ChestPanel/ChestText")), "Rare Chest");
}
} // namespace
