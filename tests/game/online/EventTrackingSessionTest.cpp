// The analytics session of the running game against loopback servers: the first and the next
// start, one Logout per session, the session kept across scene changes and a video's pause.
#include "engine/core/SceneManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/online/LocationTracking.h"
#include "game/online/TrackingFixture.h"
#include "platform/sdk/Attribution.h"

#include <string_view>
#include <thread>

namespace
{
// Three loopback servers divide the work: gameServer creates the account, gateway receives the
// analytics records and geo answers the country lookup. Their counts add up over a whole test,
// also across a restart, so expected numbers are totals.
class EventTrackingSessionTest : public TrackingFixture
{
protected:
    // Returns after three frames, while the start is still under way, so a test can watch what is
    // sent before the business scene appears.
    void start()
    {
        engine->scenes().loadScene("StartScene");
        frames(3);
    }
    void startAndReachTheBusiness()
    {
        start();
        ASSERT_TRUE(stepUntil([&] { return sceneLoaded("Scene_A1"); }));
        frames(3);
    }
    // Accepts 36 characters with dashes at 8, 13, 18 and 23 and lowercase hex digits elsewhere.
    // Comparing dash with the character's being '-' catches a missing dash and a stray one alike;
    // uppercase digits and braces are refused.
    static bool isGuid(const std::string& text)
    {
        if (text.size() != 36)
            return false;
        for (size_t i = 0; i < text.size(); ++i)
        {
            const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            if (dash != (text[i] == '-') ||
                (!dash && std::string_view("0123456789abcdef").find(text[i]) == std::string_view::npos))
                return false;
        }
        return true;
    }
    // Each call sends one Tutorial record. It is also the occasion on which the CreateUser record
    // goes out, provided the country is known and the record was not sent before.
    void tutorialOff()
    {
        Service<IEventTrackingBase>::get().startTutorialEventRequest(TutorialStep::TutorialSkipped, "A1");
    }
};

TEST_P(EventTrackingSessionTest, AFirstStartWaitsForTheAccountThenSendsDeviceAndLoginAndLaterOneCreateUser)
{
    // The account's answer takes a while: no record may leave before it is stored.
    gameServer->handle(
        "/api/V1/create_user/",
        [](const ravelwick::test::RecordedRequest&)
        {
            // The wait runs in the server's handler, so the game goes on stepping frames for 400
            // ms without an account. That is the window in which an early record would show up.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            return Response::json(std::string(R"({"id":")") + kUserId + R"(","secret":")" + kSecret + "\"}");
        },
        true);
    // The attribution is scripted before the start, because the CreateUser record further down has
    // to carry these values.
    platform::InstallAttribution attribution;
    attribution.trackerName = "Organic";
    attribution.network = "Organic";
    attribution.campaign = "spring";
    attribution.costAmount = 0.25;
    attribution.costCurrency = "EUR";
    platform::Attribution::instance().scriptAttribution(attribution);
    start();
    ASSERT_TRUE(stepUntil([&] { return gameServer->requestCount() > 0; }));
    // Every step samples the gateway first and then looks for the stored id. The maximum keeps an
    // early record from being missed by a single late reading.
    size_t sentEarly = 0;
    ASSERT_TRUE(stepUntil(
        [&]
        {
            sentEarly = std::max(sentEarly, gateway->requestCount());
            return engine::PlayerPrefs::HasKey("userid");
        }));
    EXPECT_EQ(sentEarly, 0u) << "nothing goes before the account exists";
    ASSERT_TRUE(stepUntil([&] { return count("Login") == 1 && count("Device") == 1; }));
    EXPECT_EQ(count("CreateUser"), 0u) << "the country is not known yet";

    const nlohmann::json login = records("Login")[0];
    EXPECT_EQ(login["totalSessions"], 1);
    // The login does not wait for the country lookup, so the first one carries an empty country;
    // the next start's login has it.
    EXPECT_EQ(login["country"], "");
    EXPECT_EQ(login["userId"], kUserId);
    EXPECT_TRUE(isGuid(login["sessionId"])) << login;
    for (const auto& request : gateway->requests())
    {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.header("Content-Type").value_or(""), "application/json");
        EXPECT_EQ(request.header("userId").value_or(""), kUserId);
        EXPECT_EQ(request.header("secret").value_or(""), kSecret);
    }
    // The country lookup goes out at the session start too; on a loaded machine it may arrive after both records.
    ASSERT_TRUE(stepUntil([&] { return geo->requestCount() >= 1u; }));
    // The count has to be certain before the first request is read by index.
    ASSERT_EQ(geo->requestCount(), 1u);
    EXPECT_EQ(geo->requests()[0].target, std::string("/check?access_key=") + kAccessKey);
    ASSERT_TRUE(stepUntil([&] { return sceneLoaded("Scene_A1"); }));
    run(0.3);

    tutorialOff();
    tutorialOff(); // the CreateUser answer is still pending: it is not sent twice
    // Two calls give two Tutorial records but one CreateUser, which shows that the pending record
    // is held back and not the tutorial event.
    ASSERT_TRUE(stepUntil([&] { return count("Tutorial") == 2 && count("CreateUser") == 1; }));
    const nlohmann::json user = records("CreateUser")[0];
    EXPECT_EQ(user["countryCode"], "DE");
    EXPECT_EQ(user["trackerName"], "Organic");
    EXPECT_EQ(user["campaign"], "spring");
    EXPECT_EQ(user["costAmount"], 0.25);
    EXPECT_EQ(user["costCurrency"], "EUR");
    EXPECT_EQ(records("Tutorial")[0]["tutorialStep"], "TutorialSkipped");
    tutorialOff();
    ASSERT_TRUE(stepUntil([&] { return count("Tutorial") == 3; }));
    // A second CreateUser would need a moment to arrive, so the absence is checked after some
    // running time and not at once.
    run(0.2);
    EXPECT_EQ(count("CreateUser"), 1u) << "accepted once, never again";

    engine->pause(true); // the app goes to the background, then it is closed
    engine->quit();      // which waits for the uploads and records still on their way
    EXPECT_EQ(count("Logout"), 1u) << "a pause and the quit end one session";
    expectNoLineHolds(kSecret);
    expectNoLineHolds(kAccessKey);
}

TEST_P(EventTrackingSessionTest, TheNextStartLogsInAgainWithoutDeviceAccountOrLookup)
{
    startAndReachTheBusiness();
    // Both conditions are needed. With the lookup still open the country would be unknown, and the
    // tutorial event below would bring no CreateUser.
    ASSERT_TRUE(
        stepUntil([&] { return count("Login") == 1 && LocationTracking::getInstance().locationRequestIsDone(); }));
    tutorialOff();
    ASSERT_TRUE(stepUntil([&] { return count("CreateUser") == 1; }));
    run(0.2);
    const std::string firstSession = records("Login")[0]["sessionId"];
    // The game starts anew while the servers keep what they recorded, so the second login is found
    // as record 1 and the totals below include the first run.
    restart();
    ASSERT_TRUE(stepUntil([&] { return count("Logout") == 1; }, 1.0)) << "the quit's Logout went out";

    startAndReachTheBusiness();
    ASSERT_TRUE(stepUntil([&] { return count("Login") == 2; }));
    run(0.3);
    const nlohmann::json login = records("Login")[1];
    EXPECT_EQ(login["totalSessions"], 2);
    EXPECT_EQ(login["country"], "DE");
    EXPECT_TRUE(isGuid(login["sessionId"]));
    EXPECT_NE(login["sessionId"], firstSession);
    // The count is still the one from the first start: a stored account brings no second Device
    // record.
    EXPECT_EQ(count("Device"), 1u);
    EXPECT_EQ(count("CreateUser"), 1u);
    EXPECT_EQ(geo->requestCount(), 1u) << "a country known for less than a day is not looked up";
}

TEST_P(EventTrackingSessionTest, ASceneChangeAndAVideosPauseKeepTheSessionAnotherPauseStartsOne)
{
    startAndReachTheBusiness();
    ASSERT_TRUE(stepUntil([&] { return count("Login") == 1; }));
    SceneChangeManager::find()->LoadScene("Scene_A1");
    ASSERT_TRUE(stepUntil([&] { return sceneLoaded("Scene_A1"); }));
    frames(5);
    // The flag covers one pause and its return. It is not set again below, and there the next
    // pause ends the session.
    RewardedVideoInterface::setWatchingAddOnly(true);
    engine->pause(true);
    engine->pause(false);
    frames(5);
    run(0.3);
    EXPECT_EQ(count("Login"), 1u);
    EXPECT_EQ(count("Logout"), 0u);

    engine->pause(true);
    ASSERT_TRUE(stepUntil([&] { return count("Logout") == 1; })) << "frames run on in the test while paused";
    engine->pause(false);
    ASSERT_TRUE(stepUntil([&] { return count("Login") == 2; }));
    const auto logins = records("Login");
    // Returning from an ordinary pause counts as a new session, so the total rises to 2 though the
    // game was never restarted.
    EXPECT_EQ(logins[1]["totalSessions"], 2);
    EXPECT_NE(logins[1]["sessionId"], logins[0]["sessionId"]);
    // The Logout carries the id of the session it closes, not of the one that begins on the
    // return.
    EXPECT_EQ(records("Logout")[0]["sessionId"], logins[0]["sessionId"]);
}

INSTANTIATE_TEST_SUITE_P(Transports, EventTrackingSessionTest, ::testing::Values(Transport::Plain, Transport::Tls),
                         transportName);
} // namespace
