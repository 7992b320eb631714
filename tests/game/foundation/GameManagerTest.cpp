/*
 * Checks GameManager's rules for city lookup, city cash, boss money, scene records and what
 * survives a scene reload. Tests call the manager directly, then compare its balances with the log
 * lines and broadcasts the fixture collected. Where the manager talks to other systems, small
 * fakes are installed through Service and either record the calls or supply fixed answers. Boss
 * money and several flags are static, so tests that depend on a starting balance set it themselves
 * or build on the values of earlier calls in the same test.
 */
#include "FoundationFixture.h"

#include "engine/core/Bus.h"
#include "engine/core/GameObject.h"
#include "game/foundation/IDailyQuestManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IGameSceneManager.h"
#include "game/foundation/IIdleManager.h"
#include "game/foundation/IQuestManager.h"
#include "game/foundation/ISceneChangeManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/InvalidOperation.h"
#include "game/foundation/Service.h"
#include "support/CasePrinter.h"

#include <limits>

namespace
{
using Location = GameManager::Location;

class GameManagerTest : public FoundationFixture
{
};

// getLocation.

TEST_F(GameManagerTest, EveryBusinessIdMapsToTheCityOfItsDigit)
{
    // C is left out because it is no business letter; C1 is among the rejected ids below. The
    // digit is cast straight to Location, so the enum values 1 to 4 have to match the city digits:
    // "D3" must give static_cast<Location>(3).
    for (char letter : std::string("ABDEF"))
        for (int city = 1; city <= 4; ++city)
        {
            std::string id{letter, static_cast<char>('0' + city)};
            EXPECT_EQ(GameManager::getLocation(id), static_cast<Location>(city)) << id;
        }
    EXPECT_EQ(linesContaining("Cannot retrieve Location"), 0);
}

TEST_F(GameManagerTest, OtherIdsAreUnknownWithOneErrorLineEach)
{
    // A0 and A5 lie just outside the digit range 1 to 4, a1 shows that case matters, and A12 and
    // the id with a leading space show that the whole string must match, not just a part of it.
    const std::vector<std::string> bad{"C1", "A5", "a1", "", "A", "A12", "G2", "A0", " A1"};
    for (const std::string& id : bad)
    {
        size_t before = logged.size();
        EXPECT_EQ(GameManager::getLocation(id), Location::UnknownLocation) << "'" << id << "'";
        // Stops the test here if no line was added, since the checks below read logged.back(),
        // which is undefined on an empty vector.
        ASSERT_EQ(logged.size(), before + 1) << "'" << id << "'";
        EXPECT_EQ(logged.back().first, engine::LogLevel::Error);
        EXPECT_NE(logged.back().second.find("Cannot retrieve Location for sceneId " + id + "</color>"),
                  std::string::npos);
    }
}

// Spending cash.

struct SpendCase
{
    const char* name;
    double cash;
    double amount;
    double cashAfter;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SpendCase; otherwise a failing case would be shown as raw bytes.
void PrintTo(const SpendCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"cash", c.cash}, {"amount", c.amount}, {"cash after", c.cashAfter}});
}

class SpendingPerCity : public GameManagerTest, public ::testing::WithParamInterface<SpendCase>
{
};

// A price slightly above the cash is accepted when both print the same: 1240 against 1234 leaves
// 0, not -6. A price of 1300 against 1000 is refused and the 1000 stays. One broadcast is expected
// in both outcomes, so listeners can't take the event as proof that a payment went through. The
// count of one also shows that setCashMoney itself sends nothing.
TEST_P(SpendingPerCity, SpendsPaysInFullWhenPrintedAlikeOrKeepsTheCashAndAlwaysBroadcasts)
{
    const SpendCase& c = GetParam();
    gm().setActiveSceneId("B2");
    gm().setCashMoney(Location::Location2, c.cash);
    gm().removeCashMoney(c.amount);
    EXPECT_EQ(gm().getCashMoney(Location::Location2).getValue(), c.cashAfter);
    EXPECT_EQ(gm().getCashMoney().getValue(), c.cashAfter);
    ASSERT_EQ(broadcasts.size(), 1u);
    EXPECT_EQ(broadcasts[0].getValue(), c.cashAfter);
}

// The last argument turns each row's name into part of the test name, so names must be unique and
// hold only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Table, SpendingPerCity,
                         ::testing::Values(SpendCase{"Exact", 100, 100, 0}, SpendCase{"Less", 1000, 250, 750},
                                           SpendCase{"AbovePrintsSame", 1234, 1240, 0},
                                           SpendCase{"AbovePrintsDifferently", 1000, 1300, 1000},
                                           SpendCase{"SlightlyAboveSmall", 0.5, 0.501, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(GameManagerTest, SpendingInAnotherCityLeavesTheOpenCitysCashAsTheCurrentValue)
{
    gm().setActiveSceneId("A1");
    gm().setCashMoney(Location::Location1, 500);
    gm().setCashMoney(Location::Location2, 300);
    std::vector<double> broadcast;
    engine::Bus::instance().subscribe<IdleNumber>(GameManager::kCashChangedEvent, [&](const IdleNumber& cash)
                                                  { broadcast.push_back(cash.getValue()); });
    // Location2 drops from 300 to 200, yet the event carries the 500 of Location1, because A1 is
    // the open scene. Listeners may therefore treat the payload as the current cash, whichever
    // city paid.
    gm().removeCashMoneyInLocation(100, Location::Location2);
    EXPECT_EQ(gm().getCashMoney(Location::Location2).getValue(), 200);
    EXPECT_EQ(gm().getCashMoney().getValue(), 500) << "the HUD and the prices read the open city's cash";
    EXPECT_EQ(broadcast, std::vector<double>{500});
}

TEST_F(GameManagerTest, EnoughMoneyCountsAPriceThatPrintsLikeTheCash)
{
    struct Case
    {
        double needed, available;
        bool enough;
    };
    // The first number is the price, the second the cash. 1240 of 1234 passes because the two
    // print alike, while 11 of 10 is only one apart but prints differently and fails.
    for (Case c : {Case{100, 100, true}, Case{1240, 1234, true}, Case{1300, 1000, false}, Case{5, 10, true},
                   Case{11, 10, false}})
        EXPECT_EQ(GameManager::isEnoughMoneyToRemove(c.needed, c.available), c.enough)
            << c.needed << " of " << c.available;
    // The first query uses the city of the active scene, here Location3 through A3. The second
    // names its city: Location4 was given no cash, so even a price of 1 is too much.
    gm().setActiveSceneId("A3");
    gm().setCashMoney(Location::Location3, 1234);
    EXPECT_TRUE(gm().hasEnoughCashMoneyToRemove(1240));
    EXPECT_FALSE(gm().hasEnoughCashMoneyInLocationToRemove(1, Location::Location4));
}

// Adding cash.

class EarnCashQuest : public IQuestManager
{
public:
    // Reporting this task is what makes addCashMoney count its amounts as recently earned.
    int getActiveQuestTask() const override { return EARN_CASH; }
};

// The digit of D4 selects Location4, and Location1 must stay at 0. Each addition broadcasts the
// new total rather than the amount added, so the second event carries 250.5 and not 0.5.
TEST_F(GameManagerTest, AddingCashGoesToTheActiveCityAndBroadcasts)
{
    gm().setActiveSceneId("D4");
    gm().addCashMoney(250);
    gm().addCashMoney(0.5);
    EXPECT_EQ(gm().getCashMoney(Location::Location4).getValue(), 250.5);
    EXPECT_EQ(gm().getCashMoney(Location::Location1).getValue(), 0);
    ASSERT_EQ(broadcasts.size(), 2u);
    EXPECT_EQ(broadcasts[1].getValue(), 250.5);
    EXPECT_EQ(gm().getRecentlyEarnedCash().getValue(), 0) << "no earn-cash quest is active";
}

// With the quest installed, 100 and 50 add up to 150. Once it is uninstalled, the next addition
// gives 0, not 150 or 160: earning under another task clears the counter instead of pausing it.
TEST_F(GameManagerTest, EarnedCashCountsWhileTheStoryQuestAsksToEarnCash)
{
    EarnCashQuest quest;
    Service<IQuestManager>::install(quest);
    gm().setActiveSceneId("A1");
    gm().addCashMoney(100);
    gm().addCashMoney(50);
    EXPECT_EQ(gm().getRecentlyEarnedCash().getValue(), 150);
    Service<IQuestManager>::uninstall(quest);
    gm().addCashMoney(10);
    EXPECT_EQ(gm().getRecentlyEarnedCash().getValue(), 0) << "another task resets the counter";
}

// Z9 maps to no city, so the 1000 is dropped with one log line and no broadcast. Reading the cash
// of UnknownLocation must still work and give 0, and the loop makes sure the amount did not land
// in one of the four real cities.
TEST_F(GameManagerTest, CashAddedWithoutACityIsLoggedAndNotKept)
{
    gm().setActiveSceneId("Z9");
    gm().addCashMoney(1000);
    EXPECT_EQ(gm().getCashMoney(Location::UnknownLocation).getValue(), 0);
    EXPECT_EQ(gm().getCashMoney().getValue(), 0);
    EXPECT_TRUE(broadcasts.empty());
    EXPECT_EQ(linesContaining("Cash of no city is not kept"), 1);
    for (int city = 1; city <= 4; ++city)
        EXPECT_EQ(gm().getCashMoney(static_cast<Location>(city)).getValue(), 0);
}

// A city's balance and the current value returned by getCashMoney without arguments are kept
// apart. Setting the balance changes only the former, so the current value is still 0 here,
// whereas the spending tests find it matching the open city after a removal.
TEST_F(GameManagerTest, LoadingAndTheCashCeilingDoNotBroadcast)
{
    gm().setActiveSceneId("E1");
    gm().setCashMoney(Location::Location1, 42);
    gm().setCashToMaxValue();
    EXPECT_EQ(gm().getCashMoney(Location::Location1).getValue(), std::numeric_limits<double>::max());
    EXPECT_EQ(gm().getCashMoney().getValue(), 0) << "the current-cash value is not touched";
    EXPECT_TRUE(broadcasts.empty());
}

// Boss money.

TEST_F(GameManagerTest, BossMoneyRoundsHalvesToEven)
{
    struct Case
    {
        double amount;
        bool enough;
        int left; // after removeBossMoney, -1: refused
    };
    // The price is rounded before it is compared with the 100 available. 100.5 becomes 100 and is
    // affordable, 99.5 also becomes 100 and leaves 0, while 101.5 becomes 102 and 100.6 becomes
    // 101, which are refused. NaN has to be refused as well.
    for (Case c : {Case{100.4, true, 0}, Case{100.5, true, 0}, Case{99.5, true, 0}, Case{101, false, -1},
                   Case{101.5, false, -1}, Case{100.6, false, -1}, Case{IdleNumber::NaN, false, -1}})
    {
        // Accepted rows spend the balance, so it is restored for each row.
        GameManager::statics().newBossMoney = 100;
        EXPECT_EQ(GameManager::hasEnoughBossMoneyToRemove(c.amount), c.enough) << c.amount;
        if (c.left >= 0)
        {
            GameManager::removeBossMoney(c.amount, BossMoneyPurchase::Skillpoints, false);
            EXPECT_EQ(GameManager::getBossMoney(), c.left) << c.amount;
            continue;
        }
        try
        {
            // A refused spend throws before the balance changes, which the check after the catch
            // confirms.
            GameManager::removeBossMoney(c.amount, BossMoneyPurchase::Skillpoints, true);
            ADD_FAILURE() << "spending " << c.amount << " of 100 must throw";
        }
        catch (const InvalidOperation& e)
        {
            EXPECT_STREQ(e.what(), "Not enough CashMoney");
        }
        EXPECT_EQ(GameManager::getBossMoney(), 100) << c.amount;
    }
}

// Each amount is rounded before it is added: 2.5 gives 2, then 3.5 gives 4, for a total of 6.
// addSuperCash feeds the same balance as addBossMoney. 1e300 doesn't fit an int32_t, so the
// balance must stop at the maximum instead of wrapping.
TEST_F(GameManagerTest, AddingBossMoneyRoundsHalvesToEvenAndSaturates)
{
    GameManager::addBossMoney(2.5);
    EXPECT_EQ(GameManager::getBossMoney(), 2);
    GameManager::addSuperCash(3.5);
    EXPECT_EQ(GameManager::getBossMoney(), 6);
    GameManager::addBossMoney(1e300);
    EXPECT_EQ(GameManager::getBossMoney(), std::numeric_limits<int32_t>::max());
}

class RecordingTracking : public IEventTrackingBase
{
public:
    void startBossMoneyPurchaseEventRequest(int amount, BossMoneyPurchase kind, const std::string& sceneId) override
    {
        sent.push_back({amount, kind, sceneId});
    }
    struct Sent
    {
        int amount;
        BossMoneyPurchase kind;
        std::string sceneId;
    };
    std::vector<Sent> sent;
};

// Activation feeds back into oneTimeOfferActivated, so a second spend sees the offer as already
// opened.
class FreshShop : public IShopItemsManager
{
public:
    bool oneTimeOfferPack() const override { return packOwned; }
    bool oneTimeOfferActivated() const override { return activated; }
    void activateOneTimeOffer() override { activated = true; }
    bool packOwned = false;
    bool activated = false;
};

class RecordingNavigation : public ISceneChangeManager
{
public:
    void LoadSceneAdditive(const std::string& sceneName) override { loaded.push_back(sceneName); }
    std::vector<std::string> loaded;
};

class BossMoneySpending : public GameManagerTest
{
protected:
    // The base SetUp must run first because gm() needs the loaded scene. B3 is the scene id the
    // tracking events are expected to carry, and the balance of 1000 covers the spends made in
    // these tests.
    void SetUp() override
    {
        GameManagerTest::SetUp();
        Service<IEventTrackingBase>::install(tracking);
        Service<IShopItemsManager>::install(shop);
        Service<ISceneChangeManager>::install(navigation);
        gm().setActiveSceneId("B3");
        GameManager::statics().newBossMoney = 1000;
    }
    RecordingTracking tracking;
    FreshShop shop;
    RecordingNavigation navigation;
};

TEST_F(BossMoneySpending, ATrackedSpendReportsTheTruncatedAmountAndRemovesTheRounded)
{
    // The event gets 70, the fraction being cut off, but the balance loses 71, the rounded price.
    // The two figures may therefore differ by one.
    GameManager::removeBossMoney(70.9, BossMoneyPurchase::RareChest, true);
    EXPECT_EQ(GameManager::getBossMoney(), 1000 - 71);
    ASSERT_EQ(tracking.sent.size(), 1u);
    EXPECT_EQ(tracking.sent[0].amount, 70);
    EXPECT_EQ(tracking.sent[0].kind, BossMoneyPurchase::RareChest);
    EXPECT_EQ(tracking.sent[0].sceneId, "B3");
    GameManager::removeBossMoney(5, BossMoneyPurchase::PowerUp1h2x, false);
    EXPECT_EQ(tracking.sent.size(), 1u) << "an untracked spend reports nothing";
}

// The offer needs a spend that is both tracked and above 0, so the first two calls each miss one
// condition. Of the two spends that qualify, only the first loads the scene, since it marks the
// offer as activated.
TEST_F(BossMoneySpending, TheFirstTrackedPositiveSpendOpensTheOneTimeOfferOnce)
{
    GameManager::removeBossMoney(0, BossMoneyPurchase::FloorUnlock, true);
    GameManager::removeBossMoney(10, BossMoneyPurchase::FloorUnlock, false);
    EXPECT_TRUE(navigation.loaded.empty()) << "a spend of 0 and an untracked spend open nothing";
    GameManager::removeBossMoney(10, BossMoneyPurchase::FloorUnlock, true);
    GameManager::removeBossMoney(10, BossMoneyPurchase::FloorUnlock, true);
    EXPECT_EQ(navigation.loaded, std::vector<std::string>{"OneTimeOffer"});
    EXPECT_TRUE(shop.activated);
}

TEST_F(BossMoneySpending, AnOwnedOfferPackOpensNothing)
{
    shop.packOwned = true;
    GameManager::removeBossMoney(10, BossMoneyPurchase::FloorUnlock, true);
    EXPECT_TRUE(navigation.loaded.empty());
}

TEST_F(BossMoneySpending, NeutralShopOpensNoOffer)
{
    // Navigation stays installed, so an empty list shows that no scene was requested and not
    // merely that nobody was listening.
    Service<IShopItemsManager>::uninstall(shop);
    GameManager::removeBossMoney(10, BossMoneyPurchase::FloorUnlock, true);
    EXPECT_TRUE(navigation.loaded.empty());
}

class CountingDailyQuest : public IDailyQuestManager
{
public:
    bool randomQuestRequiresDiamondsSpent() const override { return true; }
};

// Nothing counts before the quest is installed, so the first spend leaves 0. After that, 10.4 and
// 2.25 add up to 12.65: the fractions are kept although the balance uses rounded prices, and the
// untracked spend counts too.
TEST_F(BossMoneySpending, ADailyQuestCountsTheUnroundedSpend)
{
    GameManager::removeBossMoney(10.4, BossMoneyPurchase::Skillpoints, true);
    EXPECT_EQ(gm().getRecentlySpentDiamonds().getValue(), 0);
    CountingDailyQuest quest;
    Service<IDailyQuestManager>::install(quest);
    GameManager::removeBossMoney(10.4, BossMoneyPurchase::Skillpoints, true);
    GameManager::removeBossMoney(2.25, BossMoneyPurchase::Skillpoints, false);
    EXPECT_DOUBLE_EQ(gm().getRecentlySpentDiamonds().getValue(), 12.65);
    Service<IDailyQuestManager>::uninstall(quest);
}

TEST_F(GameManagerTest, WelcomeBackCounterAddsOrResets)
{
    struct Case
    {
        int argument, expected;
    };
    // The rows share one running counter, so their order matters: 2 gives 2, 3 more gives 5, 0
    // resets it, 4 counts up from 0 again, and -1 resets it like 0.
    for (Case c : {Case{2, 2}, Case{3, 5}, Case{0, 0}, Case{4, 4}, Case{-1, 0}})
    {
        GameManager::setOrAddWelcomeBackBoostCounter(c.argument);
        EXPECT_EQ(GameManager::getWelcomeBackBoostCounter(), c.expected) << c.argument;
    }
}

// Scene records.

class LiveScene : public IIdleManager, public IGameSceneManager
{
public:
    // Writes into the manager's own record through the reference, which is how the open scene's
    // live values reach the stored ones.
    void setSceneInfos(SceneInfo& record) override
    {
        record.IdleCash = idleCash;
        record.NumUnlockedFloors = floors;
    }
    std::string GetSceneId() const override { return "B1"; }
    double idleCash = 0;
    int floors = 0;
};

// Without the create flag a missing record gives null and is not added. With it, a second request
// returns the same pointer. Callers may hold such a pointer while further records are created, so
// the storage must not move its elements.
TEST_F(GameManagerTest, SceneRecordsAreCreatedOnceAndOnlyOnRequest)
{
    EXPECT_EQ(gm().getSceneInfo("A1", false), nullptr);
    EXPECT_FALSE(gm().isSceneAvailable("A1"));
    SceneInfo* created = gm().getSceneInfo("A1", true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->IdleCash.getValue(), 0);
    EXPECT_EQ(gm().getSceneInfo("A1", true), created);
    gm().getSceneInfo("B1", true);
    EXPECT_EQ(created->SceneId, "A1") << "records stay in place while others are added";
    EXPECT_EQ(gm().getSceneInfos().size(), 2u);
}

TEST_F(GameManagerTest, IdleCashSumsTheCityAfterRefreshingTheOpenScene)
{
    std::vector<SceneInfo> saved(3);
    saved[0].SceneId = "A1";
    saved[0].IdleCash = 10;
    saved[1].SceneId = "A2";
    saved[1].IdleCash = 1000;
    saved[2].SceneId = "D1";
    saved[2].IdleCash = 5;
    gm().SetSceneInfos(saved);
    // A1 and D1 belong to city 1 and give 10 + 5 = 15; the 1000 of A2 belongs to city 2. With B1
    // open, its live 100 is added to make 115.
    EXPECT_EQ(gm().getIdleCashOverAllScenes(Location::Location1).getValue(), 15) << "no business scene open";

    LiveScene live;
    live.idleCash = 100;
    live.floors = 7;
    Service<IIdleManager>::install(live);
    Service<IGameSceneManager>::install(live);
    EXPECT_EQ(gm().getIdleCashOverAllScenes(Location::Location1).getValue(), 115) << "B1's record made and refreshed";
    EXPECT_EQ(gm().getSceneInfo("B1", false)->NumUnlockedFloors, 7);
    EXPECT_EQ(gm().getIdleCashForSceneId("A2").getValue(), 1000);
    EXPECT_EQ(gm().getIdleCashForSceneId("F4").getValue(), 0);
    // Only existing records are updated: A1 takes the 20, while F4 has no record and must not gain
    // one.
    gm().updateIdleCashValuesForSceneIds({{"A1", 20.0}, {"F4", 9.0}});
    EXPECT_EQ(gm().getSceneInfo("A1", false)->IdleCash.getValue(), 20);
    EXPECT_FALSE(gm().isSceneAvailable("F4"));
    Service<IIdleManager>::uninstall(live);
    Service<IGameSceneManager>::uninstall(live);
}

// Lifetime.

TEST_F(GameManagerTest, ProcessWideStateOutlivesTheSceneWhileCityCashIsReloaded)
{
    gm().setActiveSceneId("A1");
    gm().addCashMoney(500);
    GameManager::setAllTimeCashBoost(true);
    GameManager::setAllTimeIdleCashBoost(true);
    GameManager::addBossMoney(30);
    // Reloading replaces the GameManager, so the calls to gm() below reach the new instance. A
    // reference taken before this point would be stale.
    loadScene();
    EXPECT_TRUE(GameManager::getAllTimeCashBoost());
    EXPECT_TRUE(GameManager::getAllTimeIdleCashBoost());
    EXPECT_EQ(GameManager::getBossMoney(), 30);
    EXPECT_EQ(gm().getActiveSceneId(), "A1");
    EXPECT_EQ(gm().getCashMoney(Location::Location1).getValue(), 0)
        << "city cash is the new scene's, filled by the save";
}

TEST_F(GameManagerTest, KeepsCashChangedSubscribedWhileItExists)
{
    // The fixture listens to this event as well, so the test compares against the count taken
    // beforehand instead of expecting zero.
    size_t withManager = eng().bus().listenerCount(GameManager::kCashChangedEvent);
    engine::GameObject::destroy(engine::GameObject::find(GameManager::kScriptsObject));
    eng().step();
    EXPECT_EQ(eng().bus().listenerCount(GameManager::kCashChangedEvent), withManager - 1);
}
} // namespace
