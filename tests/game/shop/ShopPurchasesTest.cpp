// Real-money purchases as the player makes them in "Scene_A1": the shop's buy button opens the store
// sheet, the store completes it, and the shop grants the product, sets its flags, writes the game
// save, the shop state and the tutorial settings, and sends one payment record.
#include "tests/game/shop/ShopFixture.h"

#include "game/collection/PosterCardSets.h"
#include "game/foundation/IChestManager.h"
#include "game/rewards/BoostManager.h"
#include "game/rewards/InstantCashManager.h"
#include "game/shop/ShopCatalogue.h"
#include "platform/device/AdvertisingIdService.h"
#include "platform/json/JsonRecord.h"
#include "platform/sdk/Attribution.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"
#include "support/CaseName.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using C = ShopCatalogue;
// The rate behind the cash expected from the packages: the welcome package gives 5 x 10 x 43200 =
// 2,160,000, where 43200 s are 12 hours.
constexpr double kIdleCashPerSecond = 10.0;
constexpr const char* kRevenueToken = "pu7chs";

// Declared early because PurchaseCase holds a function taking this class, which is defined further
// down.
class PurchaseChecks;

// One product of the table: the way to its buy button, the panel that must follow, and the check
// of what was granted. The paths are empty strings, never null, where a step does not apply,
// because the tests look at their first character.
struct PurchaseCase
{
    const char* id;
    /// "PanelToOpen" when the shop opens; the product's panel is then opened by the shop itself.
    const char* panelToOpen;
    /// The list entry the player taps first (empty: the shop opened on the panel, or no entry).
    const char* entry;
    /// The buy button, below the window; empty: the product's own dialog buys through BuyProductID.
    const char* buyButton;
    // Must be visible after the purchase, below the window; empty for products bought from their
    // own dialogs, where no panel is checked.
    const char* resultPanel;
    // Called once the store has answered; it reads gains and counts through the fixture it is
    // given.
    std::function<void(PurchaseChecks&)> expectGrant;
    bool paymentRecord = true;
};

void PrintTo(const PurchaseCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.id, {{"panelToOpen", std::string(c.panelToOpen)}});
}

// The checks in the table are lambdas outside the class hierarchy and cannot reach protected
// members. The using declarations make the fixture helpers they need public.
class PurchaseChecks : public ShopFixture
{
public:
    using BusinessSceneFixture::gameSave;
    using BusinessSceneFixture::text;
    using ShopFixture::at;
    using ShopFixture::setting;
    using ShopFixture::shownInShop;

    // Returns how many of the named boost are held and checks its factor and duration on the way.
    // In "7d5x" that is factor 5 and 7 x 86400 = 604800 s.
    int boosts(const std::string& name, int factor, float seconds)
    {
        const BoostInfo* b = BoostManager::getInstance().getBoostInfoFromAvailableBoostsList(name);
        EXPECT_TRUE(b) << name;
        // The expectation above does not end the function, so a missing boost has to return here
        // before it is dereferenced.
        if (!b)
            return 0;
        EXPECT_EQ(b->factor, factor) << name;
        EXPECT_EQ(b->durationInSeconds, seconds) << name;
        return b->amount;
    }
    int instantCash(const std::string& name, float seconds)
    {
        const InstantCash* i = InstantCashManager::getInstance().getInstantCashInfoFromAvailableBoostsList(name);
        // The pointer is tested first, so a missing entry fails the expectation without being
        // read, and the count returned is then 0.
        EXPECT_TRUE(i && i->durationInSeconds == seconds) << name;
        return i ? i->amount : 0;
    }
    int chests(int rarity) { return Service<IChestManager>::get().getChestInfo().countAt(rarity); }
    int cardSets(CardSetRarity rarity) { return PosterCardSets::getInstance().grantedCardSets(rarity); }

    // Gains are differences from the values the test constructor stores once the shop is open, so
    // boss money and cash the game already had do not count.
    int bossMoneyGained() const { return bossMoney() - bossMoneyBefore; }
    double cashGained() { return cash() - cashBefore; }

    int bossMoneyBefore = 0;
    double cashBefore = 0.0;
};

// For products that grant boss money and nothing else. The boost list must be empty altogether,
// which holds because the game had no boosts before the purchase.
void expectBossMoneyOnly(PurchaseChecks& t, int amount)
{
    EXPECT_EQ(t.bossMoneyGained(), amount);
    EXPECT_EQ(t.cashGained(), 0.0);
    EXPECT_TRUE(BoostManager::getInstance().availableBoostsList().empty());
}

// The rows follow three routes: an entry in the list opens the product's panel, the shop opens on
// the panel named by panelToOpen, or BuyProductID is called directly. The boss money products need
// no panel, as their buy buttons stand in the list itself.
const std::vector<PurchaseCase>& cases()
{
    static const std::vector<PurchaseCase> all = {
        {C::bossMoney300, "", "", "Diamonds/BuyBossMoney300", "BossMoneyPanel",
         [](PurchaseChecks& t) { expectBossMoneyOnly(t, 300); }},
        {C::bossMoney600, "", "", "Diamonds/BuyBossMoney600", "BossMoneyPanel",
         [](PurchaseChecks& t) { expectBossMoneyOnly(t, 600); }},
        {C::bossMoney1500, "", "", "Diamonds/BuyBossMoney1500", "BossMoneyPanel",
         [](PurchaseChecks& t)
         {
             expectBossMoneyOnly(t, 1500);
             EXPECT_EQ(t.text(t.at("BossMoneyPanel/BossMoneyTextLabel")), "1500");
         }},
        {C::bossMoney3000, "", "", "Diamonds/BuyBossMoney3000", "BossMoneyPanel",
         [](PurchaseChecks& t) { expectBossMoneyOnly(t, 3000); }},
        {C::bossMoney9000, "", "", "Diamonds/BuyBossMoney9000", "BossMoneyPanel",
         [](PurchaseChecks& t) { expectBossMoneyOnly(t, 9000); }},
        {C::bossMoney18000, "", "", "Diamonds/BuyBossMoney18000", "BossMoneyPanel",
         [](PurchaseChecks& t) { expectBossMoneyOnly(t, 18000); }},
        {C::welcomepack, "", "Packages/WelcomePackButton/OpenWelcomePackPanel", "WelcomePackPanel/BuyWelcomePack",
         "ConfirmWelcomePack",
         [](PurchaseChecks& t)
         {
             // Exact equality requires that nothing else pays out between the snapshot and this
             // check.
             EXPECT_EQ(t.cashGained(), 2'160'000.0) << "5 x 10 x 43200";
             EXPECT_EQ(t.bossMoneyGained(), 1000);
             EXPECT_EQ(t.boosts("7d5x", 5, 604800.f), 1);
             EXPECT_EQ(t.boosts("1h10x", 10, 3600.f), 1);
             EXPECT_EQ(t.boosts("1h2x", 2, 3600.f), 2);
             EXPECT_EQ(t.setting("NumberOfBoughtPackages"), 1);
             EXPECT_TRUE(ShopItemsManager::state().welcomePackage);
             EXPECT_EQ(t.text(t.at("ConfirmWelcomePack/PackageTextLabel")), "Welcome Package");
         }},
        {C::bosspack, "", "Packages/BossPackButton/OpenBossPackPanel", "BossPackPanel/BuyBossPack", "ConfirmBossPack",
         [](PurchaseChecks& t)
         {
             // 259200 s are three days.
             EXPECT_EQ(t.cashGained(), 12'960'000.0) << "5 x 10 x 259200";
             EXPECT_EQ(t.bossMoneyGained(), 2400);
             EXPECT_EQ(t.boosts("1h50x", 50, 3600.f), 1);
             EXPECT_EQ(t.boosts("12h10x", 10, 43200.f), 2);
             EXPECT_EQ(t.boosts("12h2x", 2, 43200.f), 2);
             // The test constructor sets this count to 1 for this product, so 2 means that the
             // purchase was added to an earlier one.
             EXPECT_EQ(t.setting("NumberOfBoughtPackages"), 2);
         }},
        {C::chicagopack, C::chicagopack, "", "ChicagoPackPanel/BuyChicagoPack", "ConfirmChicagoPack",
         [](PurchaseChecks& t)
         {
             // 57600 s are 16 hours.
             EXPECT_EQ(t.cashGained(), 2'880'000.0) << "5 x 10 x 57600";
             EXPECT_EQ(t.bossMoneyGained(), 1500);
             EXPECT_EQ(t.boosts("12h10x", 10, 43200.f), 1);
             EXPECT_EQ(t.boosts("1h10x", 10, 3600.f), 2);
             EXPECT_EQ(t.boosts("12h2x", 2, 43200.f), 2);
             EXPECT_EQ(t.setting("ChicagoBought"), 1);
         }},
        {C::hollywoodpack, C::hollywoodpack, "", "HollywoodPackagePanel/BuyHollywoodPack", "ConfirmHollywoodPackage",
         [](PurchaseChecks& t)
         {
             EXPECT_EQ(t.bossMoneyGained(), 5000);
             EXPECT_EQ(t.boosts("5m100x", 100, 300.f), 5);
             EXPECT_EQ(t.boosts("5m20x", 20, 300.f), 5);
             EXPECT_EQ(t.boosts("5m10x", 10, 300.f), 5);
             // This package gives its cash as items to be used later, so the inventory is checked
             // and not the balance: three items of one day, 86400 s each.
             EXPECT_EQ(t.instantCash("1d", 86400.f), 3);
             EXPECT_EQ(t.setting("HollywoodBought"), 1);
         }},
        {C::lasvegaspack, C::lasvegaspack, "", "LasVegasPackagePanel/BuyLasVegasPack", "ConfirmLasVegasPackage",
         [](PurchaseChecks& t)
         {
             EXPECT_EQ(t.bossMoneyGained(), 5000);
             EXPECT_EQ(t.boosts("1h100x", 100, 3600.f), 2);
             EXPECT_EQ(t.boosts("1h50x", 50, 3600.f), 3);
             EXPECT_EQ(t.boosts("1h10x", 10, 3600.f), 5);
             EXPECT_EQ(t.instantCash("5d", 432000.f), 1);
             EXPECT_EQ(t.setting("LasVegasBought"), 1);
         }},
        {C::doubleincome, C::doubleincome, "", "DoubleIncomePanel/BuyDoubleIncome", "ConfirmPurchase2xIncome",
         [](PurchaseChecks& t)
         {
             EXPECT_TRUE(GameManager::getAllTimeCashBoost());
             EXPECT_TRUE(GameManager::getAllTimeIdleCashBoost());
             EXPECT_EQ(t.setting("BoughtDoubleINC"), 1);
             // Read from the save file, with false standing in for a missing key, so a boost set
             // only in memory fails.
             EXPECT_TRUE(t.gameSave().value("savedAllTimeCashBoost", false));
             // The offer's button must be gone from the list once the product is owned.
             EXPECT_FALSE(t.shownInShop(std::string(ShopScene::kContentPath) + "/DoubleIncome/doubleINCButton"));
         }},
        {C::removeads, "", "SpecialDeals/removeAdsGO/OpenRemoveAdsPanel", "RemoveAdsPanel/BuyRemoveAds",
         "ConfirmPurchasePanelRemoveAds",
         [](PurchaseChecks& t)
         {
             EXPECT_TRUE(ShopItemsManager::state().removeAds);
             EXPECT_EQ(t.setting("BoughtRemoveAds"), 1);
         }},
        {C::removebarriers, "", "BlockadeRemover/removeBlockadesGO/OpenRemoveBarrriersPanel",
         "RemoveBarrierPanel/BuyRemoveBarriers", "ConfirmPurchasePanelRemoveBarrier",
         [](PurchaseChecks& t)
         {
             EXPECT_TRUE(ShopItemsManager::state().blockadeRemover);
             EXPECT_EQ(t.setting("BoughtRemoveBarriers"), 1);
         }},
        {C::chestoffer, "", "SpecialDeals/chestOfferGO/OpenChestOfferPanel", "ChestOfferPanel/BuyChestOffer",
         "ConfirmPurchasePanelChestOffer",
         [](PurchaseChecks& t)
         {
             // Absolute counts, not differences: they match because the game starts without
             // chests. The zero for Common shows that no rarity got another's share.
             EXPECT_EQ(t.chests(ChestInfo::Legendary), 1);
             EXPECT_EQ(t.chests(ChestInfo::Epic), 3);
             EXPECT_EQ(t.chests(ChestInfo::Rare), 5);
             EXPECT_EQ(t.chests(ChestInfo::Common), 0);
             EXPECT_EQ(t.setting("BoughtChestOffer"), 1);
             EXPECT_TRUE(ShopItemsManager::state().chestOffer);
         }},
        {C::cardpackoffer, "", "SpecialDeals/cardPackOfferGO/OpenCardPackOfferPanel",
         "CardPackOfferPanel/BuyCardPackOffer", "ConfirmPurchasePanelCardPackOffer",
         [](PurchaseChecks& t)
         {
             // As with the chests, these are totals since the start of the game, and the set
             // granted for one rarity must not turn up under another.
             EXPECT_EQ(t.cardSets(CardSetRarity::LEGENDARY), 1);
             EXPECT_EQ(t.cardSets(CardSetRarity::EPIC), 3);
             EXPECT_EQ(t.cardSets(CardSetRarity::RARE), 5);
             EXPECT_EQ(t.cardSets(CardSetRarity::COMMON), 0);
             EXPECT_TRUE(ShopItemsManager::state().cardPackOffer);
         }},
        // Bought from their own dialogs, which call BuyProductID.
        {C::oneTimeOffer, "", "", "", "",
         [](PurchaseChecks& t)
         {
             EXPECT_EQ(t.bossMoneyGained(), 1200);
             EXPECT_EQ(t.boosts("5m50x", 50, 300.f), 1);
             EXPECT_EQ(t.boosts("1h5x", 5, 3600.f), 10);
             // The purchase sets oneTimeOfferPack, the flag that ends the offer's availability;
             // oneTimeOffer is a different member.
             EXPECT_TRUE(ShopItemsManager::state().oneTimeOfferPack);
         }},
        {C::ticketOffer, "", "", "", "",
         [](PurchaseChecks&) { EXPECT_EQ(ShopItemsManager::state().revolverTickets, 10); }},
    };
    return all;
}

// Brings the game to the point just before the purchase in its constructor, so the test body
// begins with the buying itself.
class ShopPurchasesTest : public PurchaseChecks, public ::testing::WithParamInterface<PurchaseCase>
{
protected:
    // The order matters: price, token and panel preference are set before the scene and the store
    // start, the earnings before the shop opens, and the snapshots come last.
    ShopPurchasesTest()
    {
        // This price and currency differ from the 0.99 EUR the fixture writes for pending
        // purchases, and must come back unchanged in the payment record and the revenue event.
        platform::PurchaseStore::instance().scriptPrice(GetParam().id, 4.99, "USD");
        platform::Settings::current().setString(platform::SettingKey::kAttributionTokenPurchase, kRevenueToken);
        // The shop reads the preference as it opens, so it has to be written before openShop.
        // Products without a panel leave it alone.
        if (*GetParam().panelToOpen)
            engine::PlayerPrefs::SetString(ShopManager::kPanelToOpenPref, GetParam().panelToOpen);
        openBusinessWithStore();
        if (std::string(GetParam().id) == C::bosspack)
            TutorialSettings::getInstance().SetInt("NumberOfBoughtPackages", 1);
        // The open business earns nothing yet; a second New York business earns 10 per second.
        game().getSceneInfo("B1", true)->IdleCash = IdleNumber(kIdleCashPerSecond);
        openShop();
        // Taken after the shop has opened, so anything that opening it changed is not counted as
        // part of the purchase.
        bossMoneyBefore = bossMoney();
        cashBefore = cash();
    }

    void buy(const PurchaseCase& c)
    {
        // The entry in the list opens the product's panel, and the buy button can be tapped only
        // after that.
        if (*c.entry)
            tapList(c.entry);
        if (*c.buyButton)
        {
            const std::string button = c.buyButton;
            // Buttons under Diamonds are part of the scrolling list, so they must be scrolled into
            // view first; the others sit on panels directly below the window.
            if (button.starts_with("Diamonds/"))
                tapList(button);
            else
                tapShop(button);
        }
        else
            ShopManager::BuyProductID(c.id);
        // Has to be checked before waitForStore, which runs until the purchase has been handled
        // and the flag is down again.
        EXPECT_TRUE(ShopManager::getInstance()->startedInAppPurchase()) << "while the store sheet is up";
        waitForStore();
    }

    /// The events the attribution stand-in tracked, one per line of its file.
    std::vector<nlohmann::json> attributionEvents() const
    {
        std::vector<nlohmann::json> events;
        std::ifstream in(dataDir.path() / platform::Attribution::kFileName);
        for (std::string line; std::getline(in, line);)
            events.push_back(nlohmann::json::parse(line, nullptr, false));
        return events;
    }

    /// The saved files hold what memory holds: boss money in the game save, the shop state,
    /// and the tutorial settings.
    void expectSaved()
    {
        EXPECT_EQ(savedBossMoney(), bossMoney());
        // Both sides are compared as parsed JSON, so spacing and key order do not matter.
        EXPECT_EQ(savedFile("ShopItems.dat"), nlohmann::json::parse(platform::JsonRecord::write(shop())));
        // A key missing from the file reads as -1 and fails against any other value held in
        // memory.
        for (const auto& [key, value] : TutorialSettings::getInstance().entries())
            EXPECT_EQ(savedFile("TutorialSettings.dat").value(key, -1), value) << key;
    }
};

// Follows one purchase to its end: the grant, the saved files, one payment record, the
// confirmation to the store and one revenue event.
TEST_P(ShopPurchasesTest, ACompletedPurchaseIsGrantedSavedReportedOnceAndConfirmed)
{
    const PurchaseCase& c = GetParam();
    buy(c);
    c.expectGrant(*this);
    if (*c.resultPanel)
    {
        EXPECT_TRUE(shownInShop(c.resultPanel));
    }
    expectSaved();
    // An assertion that ends the test, because the next line takes the first record; it also rules
    // out a purchase reported twice.
    ASSERT_EQ(tracking.payments.size(), 1u);
    const PaymentsDataForm& payment = tracking.payments[0];
    EXPECT_EQ(payment.purchase.item, c.id);
    EXPECT_EQ(payment.purchase.price, 4.99);
    EXPECT_EQ(payment.purchase.currency, "USD");
    EXPECT_EQ(payment.purchase.cartType, "Shop");
    EXPECT_EQ(payment.offered, *c.panelToOpen != '\0') << "offered only when the shop opened on its panel";
    EXPECT_FALSE(payment.transactionId.empty());
    EXPECT_TRUE(platform::AdvertisingIdService::isUuid(payment.paymentId));
    EXPECT_FALSE(ShopManager::getInstance()->startedInAppPurchase());
    EXPECT_TRUE(ShopManager::purchaseComplete());
    // The store answers false for a purchase it no longer holds as pending, so this shows that the
    // confirmation has already taken place.
    EXPECT_TRUE(platform::PurchaseStore::instance().confirmPurchase(payment.transactionId) == false)
        << "the shop confirmed it already";
    // After the confirmation no entry about this purchase may remain in the preference.
    EXPECT_EQ(SecurePlayerPrefs::GetString(ShopManager::kGrantedPurchasesPref), "");
    const std::vector<nlohmann::json> revenue = attributionEvents();
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0].value("token", ""), kRevenueToken);
    EXPECT_EQ(revenue[0].value("revenue", 0.0), 4.99);
    EXPECT_EQ(revenue[0].value("currency", ""), "USD");
    // The same transaction appears in the payment record and the revenue event, which ties the two
    // reports to one purchase.
    EXPECT_EQ(revenue[0].value("transactionId", ""), payment.transactionId);
}

// Product ids go through caseName because gtest accepts only letters, digits and underscores in a
// test name.
INSTANTIATE_TEST_SUITE_P(EveryProduct, ShopPurchasesTest, ::testing::ValuesIn(cases()),
                         [](const auto& c) { return testsupport::caseName(c.param.id); });
} // namespace
