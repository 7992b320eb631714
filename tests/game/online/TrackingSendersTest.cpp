// The game's senders post their records through the tracking session to the gateway: a floor
// bought in the scene, the floor filter per city slot, a boss-money spend, every other stream as its
// sender hands it in, a real-money purchase, the Logout's city differences since the session start, and the gateway
// diagnostic.
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IdleCashProgressController.h"
#include "game/foundation/Service.h"
#include "game/online/TestAWSAPI.h"
#include "game/online/TrackingFixture.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/ShopManager.h"
#include "game/simulation/FloorController.h"
#include "platform/sdk/PurchaseStore.h"

#include <algorithm>
#include <functional>

namespace
{
const std::string kGrid = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid";

class TrackingSendersTest : public TrackingFixture
{
protected:
    // Every test starts with the first session running and its Login delivered, so
    // records("Login")[0] is there to compare with. EXPECT is used because GoogleTest's ASSERT
    // macros return from the function and do not compile in a constructor.
    TrackingSendersTest()
    {
        storeIdentity();
        openBusiness();
        EXPECT_TRUE(stepUntil([&] { return count("Login") == 1; }));
    }
    IEventTrackingBase& tracking() { return Service<IEventTrackingBase>::get(); }
    // GameProgress carries other kinds of progress too, such as Prestige, so only the UnlockFloor
    // records count.
    std::vector<int> floorsSent() const
    {
        std::vector<int> floors;
        for (const nlohmann::json& record : records("GameProgress"))
            if (record["gameProgress"] == "UnlockFloor")
                floors.push_back(record["specialIndicator"]);
        return floors;
    }
};

TEST_P(TrackingSendersTest, FloorsAreSentOnlyWhenDeeperThanTheCitySlotsDeepestAndLasVegasSharesHollywoods)
{
    FloorController& grid = *engine::GameObject::find("HellFloorgrid")->getComponent<FloorController>();
    // Ten more than the price, so the unlock button can be paid for.
    game().addCashMoney(IdleNumber(grid.getUnlockCash().getValue() + 10.0));
    gameSeconds(1.0);
    ASSERT_TRUE(input->tap(kGrid + "/Floor -2/FloorLockedSymbol/UnlockPanel/UnlockWithCashButton").clicked());
    gameSeconds(3.0);
    ASSERT_TRUE(stepUntil([&] { return floorsSent().size() == 1; }));
    EXPECT_EQ(records("GameProgress")[0]["scene"], "A1");

    // Floor -2 has gone out for A1. Now A1's -5 is deeper and is sent, B1's -3 is not, and D1's -6
    // is. A3's -4 is sent, F4's -3 is measured against it and held back, and E4's -5 is sent. A2
    // has nothing yet, so even -1 goes. With the bought floor that makes six records.
    for (const auto& [scene, floor] : std::vector<std::pair<std::string, int>>{
             {"A1", -5}, {"B1", -3}, {"D1", -6}, {"A3", -4}, {"F4", -3}, {"E4", -5}, {"A2", -1}})
        tracking().unlockedNewFloorEventRequest(scene, floor);
    ASSERT_TRUE(stepUntil([&] { return floorsSent().size() >= 5; }));
    // Gives the remaining records, and any floor that should have been held back, time to arrive
    // before the exact comparison.
    run(0.3);
    std::vector<int> sent = floorsSent(); // each record goes at once: they may arrive in any order
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<int>{-6, -5, -5, -4, -2, -1}));
}

TEST_P(TrackingSendersTest, ABossMoneySpendIsSentWithItsWholeAmountKindAndScene)
{
    // Enough for both spends: 30 and 5 out of 100.
    GameManager::addBossMoney(IdleNumber(100.0));
    // The last argument decides whether the spend is tracked: true here, false for the next one,
    // which must leave no record.
    GameManager::removeBossMoney(IdleNumber(30.0), BossMoneyPurchase::Skillpoints, true);
    GameManager::removeBossMoney(IdleNumber(5.0), BossMoneyPurchase::RevolverSpin, false);
    ASSERT_TRUE(stepUntil([&] { return count("BossMoneyPurchase") == 1; }));
    // The wait above ends with the first record; this gives an untracked spend the chance to
    // appear wrongly.
    run(0.3);
    const nlohmann::json spend = records("BossMoneyPurchase")[0];
    EXPECT_EQ(spend["amount"], 30);
    EXPECT_EQ(spend["BossMoneyPurchase"], "Skillpoints");
    EXPECT_EQ(spend["scene"], "A1");
    EXPECT_EQ(count("BossMoneyPurchase"), 1u) << "an untracked spend sends nothing";
}

TEST_P(TrackingSendersTest, ARealMoneyPurchaseIsSentWithItsPackageAndPrice)
{
    // The store needs its start-up time before it can sell, and the purchase sheet needs its own
    // time before it answers. The small additions carry the clock past each of the two limits.
    engine->runRealSeconds(platform::PurchaseStore::kInitializeSeconds + 0.1);
    ShopManager::BuyProductID(ShopCatalogue::bossMoney300);
    engine->runRealSeconds(platform::PurchaseStore::kSheetSeconds + 0.2);
    ASSERT_TRUE(stepUntil([&] { return count("Payments") == 1; }));
    const nlohmann::json payment = records("Payments")[0];
    EXPECT_EQ(payment["item"], ShopCatalogue::bossMoney300);
    // Only the type is checked, so the test does not depend on what the store charges.
    EXPECT_TRUE(payment["price"].is_number()) << payment;
    EXPECT_EQ(payment["units"], 1);
    EXPECT_EQ(payment["cartType"], "Shop");
    EXPECT_FALSE(payment["transactionId"].get<std::string>().empty());
    // Ties the payment to the running session: the id has to be the one its Login announced.
    EXPECT_EQ(payment["sessionId"], records("Login")[0]["sessionId"]);
}

// Each stream as its sender hands it in: the gateway gets it with the session's figures.
TEST_P(TrackingSendersTest, EveryStreamReachesTheGatewayWithTheSessionsFigures)
{
    // Each row holds the stream, the call a sender makes, and one key with the value expected at
    // the gateway. The key is chosen to show that the sender's own data came through, as with the
    // quest's 0 arriving as "EASY".
    const struct
    {
        const char* kind;
        std::function<void(IEventTrackingBase&)> send;
        const char* key;
        // JSON numbers are compared by value, so 15.0 matches whether the body says 15 or 15.00.
        // The exact text is the concern of the golden tests.
        nlohmann::json value;
    } streams[] = {
        {"Tutorial", [](IEventTrackingBase& t) { t.startTutorialEventRequest(TutorialStep::PowerUpUsed, "A1"); },
         "tutorialStep", "PowerUpUsed"},
        {"Payments",
         [](IEventTrackingBase& t) {
             t.startPaymentEventRequest({"p-1", "T-1", true, {"bosspack", 4.99, "EUR", 1, "Shop"}});
         },
         "price", 4.99},
        {"Adsets",
         [](IEventTrackingBase& t) { t.startAdsetsEventRequest(VideoRequestors::X2Boost, false, true, true, true); },
         "bonusType", "X2Boost"},
        {"GameProgress",
         [](IEventTrackingBase& t) {
             t.startGameProgressEventRequest({GameProgress::Prestige, "A1", 1});
         },
         "gameProgress", "Prestige"},
        {"Quest",
         [](IEventTrackingBase& t) {
             t.startQuestFinsihedEventRequest({"DailyQuest", "A1", 0, "1.5K", 0, 1});
         },
         "difficultyLevel", "EASY"},
        {"DonBonus", [](IEventTrackingBase& t) { t.startDonBonusEventRequest("Cash", false, false, 15.f); },
         "reactionTime", 15.0},
        {"RateGame", [](IEventTrackingBase& t) { t.startRateGameEventRequest("declined"); }, "rateValue", "declined"},
        {"PosterCard",
         [](IEventTrackingBase& t) {
             t.startCreatePosterElementEventRequest({2, 6, 1});
         },
         "posterElementName", "Home02"},
        {"RevolverSpin",
         [](IEventTrackingBase& t) {
             t.startRevolverSpinEventRequest({2, true, {{1, "Chest1"}}});
         },
         "roundsPlayed", 2},
    };
    const std::string session = records("Login")[0]["sessionId"];
    for (const auto& stream : streams)
    {
        SCOPED_TRACE(stream.kind);
        stream.send(tracking());
        // Exactly one: these streams must be quiet until their row sends, which is also why the
        // record is taken from index 0.
        ASSERT_TRUE(stepUntil([&] { return count(stream.kind) == 1; }));
        const nlohmann::json record = records(stream.kind)[0];
        EXPECT_EQ(record[stream.key], stream.value) << record;
        EXPECT_EQ(record["userId"], kUserId);
        EXPECT_EQ(record["sessionId"], session);
        // The data folder is new for the test, so this is the first session.
        EXPECT_EQ(record["currentSession"], 1);
    }
}

// The expected figure is a difference: the location's total is read before and after it is raised,
// and pausing the game ends the session and sends the Logout.
TEST_P(TrackingSendersTest, TheLogoutCountsEachCitysChangeSinceTheSessionStart)
{
    IdleCashProgressController& progress = *IdleCashProgressController::GetInstance();
    const double atStart = progress.getTotalIdleCashForLocation(GameManager::Location::Location1);
    // Managers, money and five level purchases all serve to move the first location's figure.
    hireManagers();
    game().addCashMoney(IdleNumber(1e6));
    for (int i = 0; i < 5; ++i)
        floor(1).BuyLevel();
    const double now = progress.getTotalIdleCashForLocation(GameManager::Location::Location1);
    // Without a real increase the comparison below would be 0 against 0 and prove nothing.
    ASSERT_GT(now, atStart);
    engine->pause(true);
    ASSERT_TRUE(stepUntil([&] { return count("Logout") == 1; }));
    // The tolerance leaves room for the rounding of the figure on its way through the body.
    EXPECT_NEAR(records("Logout")[0]["idleCashProgressNewYork"].get<double>(), now - atStart, 0.01);
    EXPECT_EQ(records("Logout")[0]["idleCashProgressChicago"], 0);

    // Resuming opens a second session with its own starting figures. Had the first session's start
    // been kept, the next Logout would repeat the earlier difference instead of 0.
    engine->pause(false);
    ASSERT_TRUE(stepUntil([&] { return count("Login") == 2; }));
    engine->pause(true);
    ASSERT_TRUE(stepUntil([&] { return count("Logout") == 2; }));
    EXPECT_EQ(records("Logout")[1]["idleCashProgressNewYork"], 0) << "nothing changed in the second session";
}

// This stream has an empty kind: count("") looks for the path that is just the gateway prefix
// followed by EventTrackingStreamRavelwick.
TEST_P(TrackingSendersTest, TheGatewayDiagnosticPostsAsTheTestAccountOnlyWhenOneIsSet)
{
    engine::GameObject& probe = engine->scenes().activeScene()->createRoot("GatewayProbe");
    probe.addComponent<TestAWSAPI>();
    // Several frames and some real time pass, so that the first probe had every chance to post
    // before the count is read.
    frames(3);
    run(0.3);
    EXPECT_EQ(count(""), 0u) << "no test account: nothing is sent";

    platform::Settings::current().setString(platform::SettingKey::kGatewayTestUserId, "9001");
    platform::Settings::current().setString(platform::SettingKey::kGatewayTestSecret,
                                            "00112233445566778899aabbccddeeff");
    // Created after the two settings are stored, and on a new object, so the test does not depend
    // on the first probe noticing the change.
    engine::GameObject& second = engine->scenes().activeScene()->createRoot("GatewayProbe2");
    second.addComponent<TestAWSAPI>();
    ASSERT_TRUE(stepUntil([&] { return count("") == 1; }));
    const auto requests = gateway->requests();
    // The gateway has other requests too, the Login among them, so the diagnostic is picked out by
    // its whole path.
    const auto test = std::find_if(requests.begin(), requests.end(),
                                   [](const auto& r)
                                   { return r.path == std::string("/") + kGateway + "EventTrackingStreamRavelwick"; });
    ASSERT_NE(test, requests.end());
    EXPECT_EQ(test->header("userId").value_or(""), "9001");
    EXPECT_EQ(test->header("secret").value_or(""), "00112233445566778899aabbccddeeff");
    // Two ids are in play: the headers carry the test account's 9001, while the body names the
    // player's own 4711, written without quotes because it is a number.
    EXPECT_EQ(test->body,
              std::string("{\"Data\":{\"roundsPlayed\":1,\"rewardEarned\":2,\"user_id\":") + kUserId + "}}");
}

INSTANTIATE_TEST_SUITE_P(Transports, TrackingSendersTest, ::testing::Values(Transport::Plain, Transport::Tls),
                         transportName);
} // namespace
