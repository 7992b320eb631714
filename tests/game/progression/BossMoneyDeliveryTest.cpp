/*
 * Crafts a shop file with boss money deliveries, opens the business and checks the dialog that
 * pays them. Amounts follow from the calendar days between a delivery's last payment and the
 * device clock, so each test first fixes the clock, then writes the file and only then starts the
 * game. Opening the dialog merely shows what is due; collecting pays, moves the dates to today and
 * saves. Later starts in the same test show whether payment, dropped deliveries and the cheater
 * flag were kept.
 */
#include "ProgressionFixture.h"

#include "game/progression/BossMoneyDeliveryController.h"
#include "game/progression/BossMoneyDeliveryPanelController.h"
#include "game/rewards/AnimateRewardsScript.h"

#include <gtest/gtest.h>

namespace
{
using Panel = BossMoneyDeliveryPanelController;
constexpr const char* kPanel = "BossMoneyDeliveryCanvas/SafeAreaPanel/BossMoneyDeliveryPanel";

std::string part(const char* child)
{
    return std::string(kPanel) + "/" + child;
}

class BossMoneyDeliveryTest : public ProgressionFixture
{
protected:
    // Ten in the morning leaves room on both sides: the reopenings after a minute or an hour stay
    // on the same calendar day and make no further payment due. The constructor runs before SetUp,
    // so the clock is set before the engine starts.
    BossMoneyDeliveryTest() { setNow(day0(10 * 3600LL * engine::DeviceClock::kTicksPerSecond)); }

    /// A delivery of 100 a day, last paid `paidDaysAgo` calendar days ago, ending `endsInDays` from now.
    BossMoneyDelivery delivery(int paidDaysAgo, int endsInDays, int perDay = 100) const
    {
        // The end date comes first and the last payment second. Zero or negative endsInDays makes
        // a delivery that has already ended; a negative paidDaysAgo puts the last payment in the
        // future.
        return BossMoneyDelivery(now() + endsInDays * kDay, now() - paidDaysAgo * kDay, perDay, false, false);
    }
    void startWith(std::vector<BossMoneyDelivery> deliveries)
    {
        ShopItemsData data;
        data.bossMoneyDeliveries = std::move(deliveries);
        // The file must be there before the business opens, because the start of the business
        // decides whether the dialog appears. Settling the scenes gives the dialog's own scene
        // time to load.
        craftShopFile(data);
        openBusiness();
        settleScenes();
    }
    bool dialogOpen() const { return sceneLoaded(Panel::kSceneName); }
    void collect() { ASSERT_TRUE(tap(part(Panel::kCollectButtonObject)).clicked()); }
};

TEST_F(BossMoneyDeliveryTest, ThreeDaysOfOneDeliveryPayOnceWithTheDateMovedToToday)
{
    startWith({delivery(3, 7)});
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(text(part(Panel::kAmountObject)), "300 BossMoney"); // 100 a day x 3 days
    EXPECT_EQ(text(part(Panel::kTimeLeftObject)), "7 Days left");
    snapshot("delivery-dialog");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BossMoneyDeliveryController::kDaysSinceLastDeliveryPref), 3);
    EXPECT_EQ(shop().bossMoneyDeliveries.at(0).lastDate, now() - 3 * kDay) << "opening moves no date";

    const int before = GameManager::getBossMoney();
    collect();
    // The boss money flies to its counter: 100 -> ten icons of 10 (some may be on their way).
    {
        auto* premium =
            engine::GameObject::find("Game_UI/Top/SUPERCASH BACKGROUND")->getComponent<AnimateRewardsScript>();
        ASSERT_NE(premium, nullptr);
        EXPECT_GE(premium->prefabsLeftToSpawn(), 8);
        EXPECT_EQ(premium->cashLeftToSpawn(), 10.0 * premium->prefabsLeftToSpawn());
    }
    // Invoking the click event directly skips the tap path, and the real tap further down comes
    // after the debounce time. Neither may pay again, so the balance grows by 300 once. The result
    // of that tap is left unchecked, as the button need not accept it.
    button(part(Panel::kCollectButtonObject))->onClick.invoke(); // a second tap, past no debounce
    gameSeconds(0.6);
    tap(part(Panel::kCollectButtonObject));
    EXPECT_EQ(GameManager::getBossMoney(), before + 300);
    ASSERT_EQ(shop().bossMoneyDeliveries.size(), 1u);
    EXPECT_EQ(shop().bossMoneyDeliveries[0].lastDate, now());
    EXPECT_TRUE(dialogOpen()) << "it closes 2.5 s after the collect";
    // With the 0.6 s already played this makes 3.2 s since the collect, past the 2.5 s after which
    // the dialog closes.
    gameSeconds(2.6);
    settleScenes();
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(activeScene(), "Scene_A1");

    reopen(3600.0); // the same day
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(GameManager::getBossMoney(), before + 300) << "the payment was saved";
}

TEST_F(BossMoneyDeliveryTest, ADialogClosedUnpaidOffersTheSameAmountAtTheNextStart)
{
    startWith({delivery(3, 7)});
    ASSERT_TRUE(dialogOpen());
    const int before = GameManager::getBossMoney();
    // Leaving with the back key must not move the last payment date. A minute later it is still
    // the same day, so the same three days are offered.
    pressBack();
    settleScenes();
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(GameManager::getBossMoney(), before);

    reopen(60.0);
    settleScenes();
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(text(part(Panel::kAmountObject)), "300 BossMoney");
}

TEST_F(BossMoneyDeliveryTest, TwoDeliveriesPayTogetherAsOnePremiumDeliveryWithTickets)
{
    startWith({delivery(3, 7), delivery(1, 20, 250)});
    ASSERT_TRUE(dialogOpen());
    // The two daily amounts add up to 350, and the pair earns 100 more a day, which makes 450. The
    // first delivery sets the number of days: 3, not the second one's 1. That gives 450 x 3 =
    // 1350, and one ticket for each of the 3 days.
    EXPECT_EQ(text(part(Panel::kAmountObject)), "1350 BossMoney"); // 450 a day x 3 days of the first
    EXPECT_EQ(shop().revolverTickets, 0) << "tickets come with the payment";
    const int before = GameManager::getBossMoney();
    collect();
    EXPECT_EQ(GameManager::getBossMoney(), before + 1350);
    EXPECT_EQ(shop().revolverTickets, 3);
    ASSERT_EQ(shop().bossMoneyDeliveries.size(), 2u);
    EXPECT_EQ(shop().bossMoneyDeliveries[0].lastDate, now());
    EXPECT_EQ(shop().bossMoneyDeliveries[1].lastDate, now());
}

TEST_F(BossMoneyDeliveryTest, AnEndedDeliveryIsDroppedWithoutADialogAndNoLongerBlocksARunningOne)
{
    // The first delivery ends exactly now, which already counts as ended. It is removed before the
    // amount is worked out, so the days come from the running one: 2 x 100 = 200.
    startWith({delivery(3, 0), delivery(2, 5)});
    ASSERT_TRUE(dialogOpen()) << "the running one pays";
    EXPECT_EQ(text(part(Panel::kAmountObject)), "200 BossMoney");
    ASSERT_EQ(shop().bossMoneyDeliveries.size(), 1u);
    EXPECT_EQ(shop().bossMoneyDeliveries[0].endDate, now() + 5 * kDay);

    pressBack();
    reopen(60.0);
    settleScenes();
    ASSERT_EQ(shop().bossMoneyDeliveries.size(), 1u) << "the drop was saved";
}

TEST_F(BossMoneyDeliveryTest, OnlyEndedDeliveriesShowNothing)
{
    // One delivery ends at this very moment and the other ended yesterday, so both sides of the
    // limit are covered.
    startWith({delivery(3, 0), delivery(2, -1)});
    EXPECT_FALSE(dialogOpen());
    EXPECT_TRUE(shop().bossMoneyDeliveries.empty());
}

TEST_F(BossMoneyDeliveryTest, AClockSetBackADayAccusesTheCheaterForGood)
{
    startWith({delivery(-1, 7)}); // last paid tomorrow: the clock was set back a day
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(text(part(Panel::kTimeLeftObject)), "0 Days left");
    EXPECT_EQ(text(part(Panel::kDescriptionObject)), Panel::kCheaterText);
    snapshot("delivery-cheater");
    EXPECT_FALSE(engine::GameObject::find(part(Panel::kAmountObject))) << "no amount is shown";
    EXPECT_TRUE(shop().bossMoneyDeliveries.empty());
    // The flag lives in the player preferences, apart from the shop file, so replacing the shop
    // does not clear it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BossMoneyDeliveryController::kCheaterFlagPref), 1);
    const int before = GameManager::getBossMoney();
    collect();
    settleScenes();
    EXPECT_FALSE(dialogOpen()) << "a cheater's dialog closes at once";
    EXPECT_EQ(GameManager::getBossMoney(), before);

    // A delivery bought later still pays nothing.
    engine->quit();
    ShopItemsData data;
    data.bossMoneyDeliveries = {delivery(2, 9)};
    // The restart with false keeps the preferences and with them the flag. Removing the encrypted
    // shop file makes the game take the newly written record instead of the save of the first run.
    restartEngine(false);
    prepareEngine();
    dataDir.write("ShopItems.json", platform::JsonRecord::write(data));
    std::filesystem::remove(dataDir.path() / "ShopItems.dat");
    openBusiness();
    settleScenes();
    ASSERT_TRUE(dialogOpen());
    EXPECT_EQ(text(part(Panel::kDescriptionObject)), Panel::kCheaterText);
    collect();
    EXPECT_EQ(GameManager::getBossMoney(), before);
}

// A daily amount out of range is brought into range as the shop file is read, and the amount due
// is a 64-bit product: no wrap to a negative balance, no signed overflow.
TEST_F(BossMoneyDeliveryTest, AHostileDailyAmountPaysWhatItsRangeAllowsWithoutOverflow)
{
    constexpr int kMost = BossMoneyDelivery::kMostPerDay;
    struct Case
    {
        const char* what;
        int32_t perDay;
        int paidDaysAgo;
        // The amount as the dialog shows it, uncapped. It can be higher than what the balance can
        // hold: 3000 days x 1000000 is shown as 3000000000, while the balance stops at 2147483647.
        const char* shown;
        int64_t paid;
        const char* logged; ///< Empty: the amount was in range.
    };
    const Case cases[] = {
        {"1e9 a day for 3 days", 1'000'000'000, 3, "3000000 BossMoney", 3LL * kMost,
         "ShopItems: bossMoneyDeliveries bmToAdd was 1000000000, is now 1000000"},
        {"2^31-1 a day", INT32_MAX, 2, "2000000 BossMoney", 2LL * kMost,
         "ShopItems: bossMoneyDeliveries bmToAdd was 2147483647, is now 1000000"},
        {"the most a day for 3000 days", kMost, 3000, "3000000000 BossMoney", INT32_MAX, ""},
        {"-5 a day", -5, 3, "0 BossMoney", 0, "ShopItems: bossMoneyDeliveries bmToAdd was -5, is now 0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The first case uses the engine that SetUp prepared. Later ones start anew and remove
        // both the shop file and its previous copy, so that no delivery from the case before is
        // read.
        if (&c != cases)
        {
            engine->quit();
            restartEngine(false);
            prepareEngine();
            std::filesystem::remove(dataDir.path() / "ShopItems.dat");
            std::filesystem::remove(dataDir.path() / "ShopItems.dat.prev");
        }
        log.clear();
        startWith({delivery(c.paidDaysAgo, 7, c.perDay)});
        ASSERT_TRUE(dialogOpen());
        EXPECT_EQ(text(part(Panel::kAmountObject)), c.shown);
        if (*c.logged)
            EXPECT_TRUE(log.contains(c.logged, engine::LogLevel::Warning));
        else
            EXPECT_FALSE(log.contains("bmToAdd", engine::LogLevel::Warning));
        const int before = GameManager::getBossMoney();
        collect();
        // The sum is done in 64 bits because paid is an int64_t, and is then capped at INT32_MAX,
        // as the balance is an int.
        EXPECT_EQ(GameManager::getBossMoney(), std::min<int64_t>(before + c.paid, INT32_MAX));

        // Clearing the log here leaves only the messages of the second read, so a warning found
        // below cannot come from the first.
        log.clear();
        reopen(60.0);
        ASSERT_EQ(shop().bossMoneyDeliveries.size(), 1u);
        EXPECT_EQ(shop().bossMoneyDeliveries[0].bmToAdd, std::clamp(c.perDay, 0, kMost)) << "saved in range";
        EXPECT_FALSE(log.contains("bmToAdd", engine::LogLevel::Warning)) << "nothing to change at the next read";
    }
}

} // namespace
