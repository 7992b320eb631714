/*
 * Checks that the shop's flags, counters and boss money deliveries survive saving and restarting,
 * and that reading copes with negative counts and a damaged file. Most tests follow one path:
 * openBusiness loads the state, the manager or shop() changes that same state in memory,
 * SaveShopItemsToJSON or the quit writes it, and reopen starts the next run, which reads the file
 * again. A prepared file has to be in place before openBusiness, because the state is read once
 * per process. The calendar test needs neither scene nor file.
 */
#include "game/progression/ProgressionFixture.h"

#include "game/foundation/SaveFileStore.h"
#include "game/foundation/SaveLoadManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace
{

// Looks at the state from two sides, the manager in memory and the text of the file, so that a
// test can tell a value that was merely changed from one that was also written.
class ShopItemsManagerTest : public ProgressionFixture
{
protected:
    ShopItemsManagerTest() { firstSpendMade = false; } // the file as the game leaves it
    // Goes through the save manager, not straight to the disk, because the bytes on disk are
    // cipher text while the tests parse this result as JSON.
    std::string fileText() { return SaveLoadManager::find()->LoadJSon(SaveFileType::ShopItems).text; }
    // Looked up anew at each call, so no test carries a reference to the manager from one run over
    // a reopen into the next.
    IShopItemsManager& manager() { return Service<IShopItemsManager>::get(); }
    // Writes the content as it is, past the save manager, which is how a test gets an
    // undecipherable file into the data directory.
    void corrupt(const std::string& name, const std::string& content) { dataDir.write(name, content); }
};

// Both functions count calendar boundaries, not elapsed time. The first case spans two minutes,
// 23:59 to 00:01, yet gives one day and one month, while the second spans a day less one tick and
// gives 0 and 0.
TEST(LocalDateTest, DaysAndMonthsCountCalendarDates)
{
    constexpr int64_t kDay = LocalDate::kTicksPerDay;
    // A tick is 100 ns, so 60 s times 10,000,000 ticks make a minute.
    constexpr int64_t kMinute = 600'000'000;
    constexpr int64_t jan31 = 740'011LL * kDay; // 2027-01-31
    const struct
    {
        int64_t from;
        int64_t to;
        int days;
        int months; // month of `to` against month of `from`
    } cases[] = {
        {jan31 + 1439 * kMinute, jan31 + kDay + kMinute, 1, 1}, // 23:59 to 00:01 of February 1st
        {jan31, jan31 + kDay - 1, 0, 0},                        // the same day
        {jan31 + kDay, jan31, -1, -1},                          // a day back into January
        {jan31 - 30 * kDay, jan31 + 335 * kDay, 365, 12},       // 2027-01-01 to 2028-01-01
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(LocalDate::daysBetween(c.from, c.to), c.days);
        // The two functions take their arguments in opposite order: daysBetween wants the earlier
        // date first, MonthDifference the later one. Swapping them turns the sign, as the case
        // with -1 and -1 would show.
        EXPECT_EQ(LocalDate::MonthDifference(c.to, c.from), c.months);
    }
}

// The list fixes the names and their order in the file. A member added to the state, renamed or
// moved makes this test fail until the list follows.
TEST_F(ShopItemsManagerTest, AFirstStartWritesAFreshFileOfTheTwentySixMembersInOrder)
{
    openBusiness();
    // The ordered variant keeps the keys as they stand in the file; plain nlohmann::json would
    // sort them by name and hide a change of order.
    const nlohmann::ordered_json file = nlohmann::ordered_json::parse(fileText());
    const std::vector<std::string> expected{"welcomePackage",
                                            "chocolatePackage",
                                            "boostPackage",
                                            "diamondPackage",
                                            "allTimeIdleCashBoost",
                                            "allTimeCashBoost",
                                            "removeAds",
                                            "blockadeRemover",
                                            "oneTimeOffer",
                                            "boxOfDiamonds",
                                            "basketOfDiamonds",
                                            "bucketOfDiamonds",
                                            "sundaeOfDiamonds",
                                            "carOfDiamonds",
                                            "freeGift",
                                            "freeBoost",
                                            "allTimeCityBoost",
                                            "cardPackOffer",
                                            "bossMoneyDeliveries",
                                            "revolverTickets",
                                            "timeSinceLastLoginCorvasoClub",
                                            "corvasoClubActive",
                                            "blockadeBashers",
                                            "chestOffer",
                                            "oneTimeOfferActivated",
                                            "oneTimeOfferPack"};
    std::vector<std::string> keys;
    for (const auto& [key, value] : file.items())
    {
        keys.push_back(key);
        // Whatever is neither a boolean nor a number must be an empty array, so a null or a string
        // as a first value fails here.
        if (value.is_boolean())
            EXPECT_FALSE(value.get<bool>()) << key;
        else if (value.is_number())
            EXPECT_EQ(value.get<int64_t>(), 0) << key;
        else
            EXPECT_EQ(value, nlohmann::ordered_json::array()) << key;
    }
    EXPECT_EQ(keys, expected);
}

TEST_F(ShopItemsManagerTest, EveryMemberSurvivesASaveAndTheNextStart)
{
    openBusiness();
    ShopItemsData& s = shop();
    s.welcomePackage = s.boostPackage = s.allTimeCashBoost = s.removeAds = s.oneTimeOffer = true;
    s.freeBoost = s.cardPackOffer = s.corvasoClubActive = s.oneTimeOfferPack = true;
    // The counts differ from one another, so two members exchanged while writing or reading would
    // not go unnoticed.
    s.boxOfDiamonds = 1;
    s.basketOfDiamonds = 2;
    s.bucketOfDiamonds = 3;
    s.sundaeOfDiamonds = 4;
    s.carOfDiamonds = 5;
    s.revolverTickets = 6;
    s.blockadeBashers = 7;
    s.timeSinceLastLoginCorvasoClub = day0(77);
    // The last argument is false because the scene start of the next run removes the first
    // delivery that has it set, and the comparison below would then fail.
    s.bossMoneyDeliveries = {BossMoneyDelivery(day0(9 * kDay), day0(-kDay), 100, true, false)};
    // The whole state is kept as text before the restart, so members this test leaves at their
    // defaults are compared as well.
    const std::string saved = platform::JsonRecord::write(s);
    manager().SaveShopItemsToJSON();
    reopen(60.0);
    EXPECT_EQ(platform::JsonRecord::write(shop()), saved);
    EXPECT_TRUE(manager().getRemoveAds());
    EXPECT_TRUE(manager().getCorvasoClubStatus());
}

// Counts of things owned are never negative: each is read as 0 with one line, and saved so.
TEST_F(ShopItemsManagerTest, NegativeCountsReadAsNoneWithOneLineEach)
{
    ShopItemsData data;
    data.revolverTickets = data.blockadeBashers = data.boxOfDiamonds = -5;
    // The file has to exist before the business opens, since that is when the state is read.
    craftShopFile(data);
    openBusiness();
    EXPECT_EQ(manager().getRevolverTickets(), 0);
    EXPECT_EQ(manager().getBlockadeBashers(), 0);
    EXPECT_EQ(shop().boxOfDiamonds, 0);
    for (const char* member : {"revolverTickets", "blockadeBashers", "boxOfDiamonds"})
        EXPECT_EQ(log.linesWith(std::string("ShopItems: ") + member + " was -5, is now 0"), 1u) << member;

    manager().SaveShopItemsToJSON();
    // The log is emptied after the save, so a line found below can only come from the second read:
    // it would mean that -5 was still in the file.
    log.clear();
    reopen(60.0);
    EXPECT_EQ(log.linesWith("ShopItems: "), 0u) << "saved in range";
    EXPECT_EQ(manager().getRevolverTickets(), 0);
}

// The unsaved 7 tells memory from disk: had the second scene read the file again, the count would
// be back at 0.
TEST_F(ShopItemsManagerTest, TheStateIsReadOncePerProcess)
{
    openBusiness();
    manager().addRevolverTickets(7); // not saved
    openBusiness();                  // the next business scene of the same run
    EXPECT_EQ(manager().getRevolverTickets(), 7);
    reopen(0.0); // the quit's save-all wrote it, and the next run reads the file
    EXPECT_EQ(manager().getRevolverTickets(), 7);
}

// The steps of reopen are spelled out here because the damage has to fall between the quit, which
// writes the state itself, and the next start.
TEST_F(ShopItemsManagerTest, ADamagedFileIsKeptAsideAndAFreshStateWritten)
{
    openBusiness();
    manager().addRevolverTickets(5);
    manager().SaveShopItemsToJSON();
    engine->quit();
    corrupt("ShopItems.dat", "this is no cipher text");
    // With this generation still there, the loss of the main file alone would not prove that a
    // fresh state is made.
    std::filesystem::remove(dataDir.path() / "ShopItems.dat.prev"); // no good generation is left either
    restartEngine(false);
    prepareEngine();
    openBusiness();
    EXPECT_EQ(manager().getRevolverTickets(), 0);
    EXPECT_TRUE(log.contains("ShopItems.dat cannot be read", engine::LogLevel::Error));
    // Read as plain bytes, since the file kept aside must hold exactly what was found.
    std::ifstream bad(dataDir.path() / "ShopItems.dat.bad");
    std::string kept((std::istreambuf_iterator<char>(bad)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "this is no cipher text");
    EXPECT_TRUE(nlohmann::json::accept(fileText())) << "a fresh file replaced it";
}

// The amounts 1, 2 and 3 serve as names. Deliveries 2 and 3 both have the last flag set; 2 comes
// first and goes, 3 stays, and 1 is passed over because its flag is not set.
TEST_F(ShopItemsManagerTest, TheSceneStartDropsTheFirstSubscriptionDeliveryOnly)
{
    ShopItemsData data;
    data.bossMoneyDeliveries = {BossMoneyDelivery(day0(5 * kDay), day0(), 1, false, false),
                                BossMoneyDelivery(day0(5 * kDay), day0(), 2, false, true),
                                BossMoneyDelivery(day0(5 * kDay), day0(), 3, false, true)};
    craftShopFile(data);
    openBusiness();
    const std::vector<BossMoneyDelivery>& left = manager().getAllBossMoneyDelivieries();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].bmToAdd, 1);
    EXPECT_EQ(left[1].bmToAdd, 3);
}

TEST_F(ShopItemsManagerTest, ThePaymentBookkeepingMovesDueDatesAndDropsEndedDeliveries)
{
    // Ten hours into the day, so day0() is an earlier time than now but the same calendar date.
    setNow(day0(10 * 60 * kMinute));
    openBusiness();
    const int64_t t = now();
    const struct
    {
        std::vector<BossMoneyDelivery> before;
        // Compared as a whole list, so a delivery wrongly dropped or kept shows as a different
        // length.
        std::vector<int64_t> lastDates; // after, of the deliveries kept
    } cases[] = {
        // paid yesterday: moved to now; paid earlier today: kept
        {{{t + kDay, t - kDay, 1, false, false}, {t + kDay, day0(), 1, false, false}}, {t, day0()}},
        // of two, only the second has ended: one pass drops it
        {{{t + kDay, t - 2 * kDay, 1, false, false}, {t, t - kDay, 1, false, false}}, {t}},
        // the first paid in a later month than today: every running one moves
        {{{t + 40 * kDay, t + 20 * kDay, 1, false, false}, {t + kDay, day0(), 1, false, false}}, {t, t}},
    };
    for (const auto& c : cases)
    {
        // Replaces the list in memory, so no case inherits deliveries from the one before.
        shop().bossMoneyDeliveries = c.before;
        manager().handleBossMoneyDeliveries();
        std::vector<int64_t> lastDates;
        for (const BossMoneyDelivery& d : shop().bossMoneyDeliveries)
            lastDates.push_back(d.lastDate);
        EXPECT_EQ(lastDates, c.lastDates);
    }
    // Both deliveries end a day from now and would survive the bookkeeping, yet handleCheater
    // removes them.
    shop().bossMoneyDeliveries = cases[0].before;
    manager().handleCheater();
    EXPECT_TRUE(manager().getAllBossMoneyDelivieries().empty());
}

} // namespace

namespace
{

// Each accessor pair against the file member it owns: set through the manager, saved, read back
// by the next run.
struct FlagAccessor
{
    // The key in the file, which need not match the accessor's name: setOneTimeOffer writes
    // oneTimeOfferPack, not the separate member oneTimeOffer.
    const char* member;
    void (IShopItemsManager::*set)(bool);
    bool (IShopItemsManager::*get)() const;
};

TEST_F(ShopItemsManagerTest, EveryFlagAccessorOwnsItsOwnMemberOfTheFile)
{
    using M = IShopItemsManager;
    const FlagAccessor flags[] = {
        {"removeAds", &M::setRemoveAds, &M::getRemoveAds},
        {"blockadeRemover", &M::setBlockadeRemover, &M::getBlockadeRemover},
        {"freeBoost", &M::setFreeBoost, &M::getFreeBoostState},
        {"freeGift", &M::setFreeGift, &M::getFreeGift},
        {"cardPackOffer", &M::setCardPackOffer, &M::getCardPackOffer},
        {"chestOffer", &M::setChestOffer, &M::getChestOffer},
        {"oneTimeOfferPack", &M::setOneTimeOffer, &M::getOneTimeOffer},
        {"corvasoClubActive", &M::setCorvasoClubStatus, &M::getCorvasoClubStatus},
        {"allTimeCashBoost", &M::setAllTimeCashBoost, &M::getAllTimeCashBoost},
        {"allTimeIdleCashBoost", &M::setAllTimeIdleCashBoost, &M::getAllTimeIdleCashBoost},
        {"allTimeCityBoost", &M::setAllTimeCityBoost, &M::getAllTimeCityBoost},
        {"welcomePackage", &M::setWelcomePackage, &M::getWelcomePackage},
        {"boostPackage", &M::setBoostPackage, &M::getBoostPackage},
        {"diamondPackage", &M::setDiamondsPackage, &M::getDiamondsPackage},
        {"chocolatePackage", &M::setChocolatePackage, &M::getChocolatePackage},
    };
    openBusiness();
    // Each round has one flag set and expects the other booleans of the file to be false. An
    // accessor wired to a neighbour's member therefore fails twice, at its own key and at the
    // neighbour's.
    for (const FlagAccessor& flag : flags)
    {
        SCOPED_TRACE(flag.member);
        (manager().*flag.set)(true);
        manager().SaveShopItemsToJSON();
        reopen(0.0);
        EXPECT_TRUE((manager().*flag.get)());
        const nlohmann::json file = nlohmann::json::parse(fileText());
        for (const auto& [key, value] : file.items())
        {
            if (value.is_boolean())
            {
                EXPECT_EQ(value.get<bool>(), key == flag.member) << key;
            }
        }
        (manager().*flag.set)(false);
        EXPECT_FALSE((manager().*flag.get)());
        // The flag is cleared and written before the next round, which would otherwise find two
        // flags set.
        manager().SaveShopItemsToJSON();
    }
}

// The counters are not held at 0 while the game runs: 5 - 2 leaves 3 tickets, and 0 - 1 leaves -1
// bashers. The correction to 0 happens on reading, so it appears after the restart.
TEST_F(ShopItemsManagerTest, CountersDeliveriesAndTheClubTimeRoundTripWithoutBounds)
{
    openBusiness();
    manager().addRevolverTickets(5);
    manager().removeTicket(2);
    manager().removeBlockadeBasher(); // none held: the counter goes below 0
    EXPECT_EQ(manager().getBlockadeBashers(), -1);
    manager().setTimeSinceLastCorvasoClubLogin(day0(3 * kMinute));
    manager().addBossMoneyDelivery(BossMoneyDelivery(day0(7 * kDay), day0(), 40, true, false));
    manager().SaveShopItemsToJSON();
    reopen(0.0);
    EXPECT_EQ(manager().getRevolverTickets(), 3);
    EXPECT_EQ(manager().getBlockadeBashers(), 0) << "a negative count is read as 0";
    EXPECT_EQ(manager().getTimeSinceLastCorvasoClubLogin(), day0(3 * kMinute));
    // The restart corrected the count in memory alone; the file still has -1 until the next save.
    const nlohmann::json file = nlohmann::json::parse(fileText());
    EXPECT_EQ(file["revolverTickets"], 3);
    EXPECT_EQ(file["blockadeBashers"], -1) << "as saved";
    ASSERT_EQ(file["bossMoneyDeliveries"].size(), 1u);
    EXPECT_EQ(file["bossMoneyDeliveries"][0]["bmToAdd"], 40);
    EXPECT_EQ(file["bossMoneyDeliveries"][0]["endDate"], day0(7 * kDay));
}

// Availability needs the activation and no purchase: false before activateOneTimeOffer, true after
// it, and false again once setOneTimeOffer(true) has set oneTimeOfferPack.
TEST_F(ShopItemsManagerTest, TheOneTimeOfferIsAvailableOnlyBetweenActivationAndPurchase)
{
    ShopItemsData data;
    data.oneTimeOffer = true; // the unused flag of the same name says nothing about the purchase
    craftShopFile(data);
    openBusiness();
    EXPECT_FALSE(manager().getOneTimeOffer());
    EXPECT_FALSE(manager().oneTimeOfferAvailable()) << "not activated yet";
    manager().activateOneTimeOffer();
    EXPECT_TRUE(manager().getOneTimeOfferActivationState());
    EXPECT_TRUE(manager().oneTimeOfferAvailable());
    manager().setOneTimeOffer(true);
    EXPECT_FALSE(manager().oneTimeOfferAvailable()) << "bought";
    EXPECT_TRUE(shop().oneTimeOfferPack);
    EXPECT_TRUE(shop().oneTimeOffer) << "left as read";
}

} // namespace
