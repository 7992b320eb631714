// The tracking gateway down, failing or silent: the business runs on, and every kept record arrives
// once and in order when the gateway answers again, after a restart or a kill; a refused record is
// dropped; a damaged session file is read from its previous generation; a lookup answer of another
// shape changes nothing.
#include "engine/core/SceneManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/online/EventTrackingOutbox.h"
#include "game/online/TrackingFixture.h"

#include <atomic>
#include <filesystem>
#include <fstream>

namespace
{
// The gateway's behaviour hangs on two switches, `status` and `silent`, that a test may flip at
// any moment; the handler reads them anew for each request. The tests then restart the game on the
// same folder and look at what arrives.
class TrackingGatewayFailureTest : public TrackingFixture
{
protected:
    TrackingGatewayFailureTest()
    {
        // Stored before any test opens the business, so the game starts as a known player.
        storeIdentity();
        gateway->handle(
            std::string("/") + kGateway,
            [this](const ravelwick::test::RecordedRequest&)
            {
                // Tested before the status, so a silent gateway never answers, whatever `status`
                // says.
                if (silent)
                    return Response::never();
                return Response::json("{}", status.load());
            },
            true);
    }
    /// A silent gateway is given up on after three seconds.
    void open()
    {
        platform::HttpClient::instance().setDefaultTimeout(3.0);
        openBusiness();
    }
    void rate(const std::string& answer) { Service<IEventTrackingBase>::get().startRateGameEventRequest(answer); }
    /// The rate answers the gateway took with 200 from request `from` on, in arrival order.
    std::vector<std::string> takenRatings(size_t from) const
    {
        std::vector<std::string> found;
        // A copy, so requests arriving during the loop cannot disturb it. `from` is a request
        // count taken earlier; if nothing has come since, the loop does not run and the result is
        // empty.
        const auto all = gateway->requests();
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].path.ends_with("RateGameEventTrackingStreamRavelwick"))
                found.push_back(nlohmann::json::parse(all[i].body)["Data"]["rateValue"]);
        return found;
    }

    // Atomic because the test changes them while the handler may be answering a request.
    std::atomic<int> status{200};
    std::atomic<bool> silent{false};
};

// One way for the gateway to fail. `down` sends the game to an address where nothing listens,
// `status` is the answer given otherwise, `silent` withholds any answer, and `kill` ends the game
// without a quit.
struct Outage
{
    const char* name;
    bool down;
    int status;
    bool silent;
    bool kill;
};

TEST_P(TrackingGatewayFailureTest, KeptRecordsArriveOnceInOrderWhenTheGatewayAnswersAgain)
{
    // The rows also alternate the ending: two outages are followed by a kill and two by a proper
    // quit, so records must survive both.
    const Outage outages[] = {{"Down", true, 200, false, true},
                              {"ServerError", false, 500, false, false},
                              {"TooMany", false, 429, false, true},
                              {"Silent", false, 200, true, false}};
    for (const Outage& c : outages)
    {
        SCOPED_TRACE(c.name);
        status = c.status;
        silent = c.silent;
        if (c.down)
        {
            // Started only to obtain a real local address, then stopped, so connections to it find
            // no listener. The restart below calls connect(), which points the game back at the
            // working gateway.
            Server closed;
            const std::string nowhere = closed.url(kGateway);
            closed.stop();
            platform::Settings::current().setString(platform::SettingKey::kTrackingGatewayUrl, nowhere);
        }
        open();
        hireManagers();
        const double cashBefore = cash();
        rate("rated");
        rate("declined");
        rate("JoinDiscord");
        // The silent case must outlast the three-second timeout set in open(), or the failure
        // would not have been noticed yet.
        run(c.silent ? 3.5 : 1.0);
        gameSeconds(30.0);
        EXPECT_GT(cash(), cashBefore) << "the business earns on";
        SaveLoadManager::find()->SaveAllToServer();
        EXPECT_TRUE(std::filesystem::exists(dataDir.path() / "EventTrackingOutbox.dat"));
        // A lower bound: one Login and three ratings make four, and playing on may add other
        // records.
        EXPECT_GE(EventTrackingOutbox::get().size(), 4u) << "Login and three ratings are kept";
        EXPECT_TRUE(log.contains("Event request failed for"));

        // The order matters. The gateway is healthy before the held requests are let go, and the
        // count is taken before the restart, so the earlier failed attempts fall below `from` and
        // do not pass for accepted records.
        status = 200;
        silent = false;
        gateway->releaseHeld();
        const size_t from = gateway->requestCount();
        restart(c.kill);
        open();
        // Both conditions are needed: a request seen by the gateway does not yet mean that the
        // game has handled the answer and removed the record from its outbox.
        ASSERT_TRUE(stepUntil([&] { return takenRatings(from).size() >= 3 && EventTrackingOutbox::get().size() == 0; }))
            << ::testing::PrintToString(kinds()) << " kept " << EventTrackingOutbox::get().size();
        // Time for a duplicate to show up; a fourth rating would fail the exact comparison that
        // follows.
        run(0.5);
        EXPECT_EQ(takenRatings(from), (std::vector<std::string>{"rated", "declined", "JoinDiscord"}));
        log.contains("Event request failed for");
        restart();
    }
}

TEST_P(TrackingGatewayFailureTest, ARefusedRecordIsDroppedAndNotSentAgain)
{
    open();
    // The Login has to be through before the status turns to 400, so that the refusal meets the
    // rating.
    ASSERT_TRUE(stepUntil([&] { return count("Login") == 1; }));
    status = 400;
    rate("rated");
    // count() includes requests the gateway refused, so the rating counts as 1 here. Sending it
    // again after the restart would make it 2.
    ASSERT_TRUE(stepUntil([&] { return count("RateGame") == 1 && EventTrackingOutbox::get().size() == 0; }));
    EXPECT_TRUE(log.contains("Event request refused for RateGameEventTrackingStreamRavelwick"));
    status = 200;
    restart();
    open();
    ASSERT_TRUE(stepUntil([&] { return count("Login") == 2; }));
    run(0.5);
    EXPECT_EQ(count("RateGame"), 1u);
}

// The count goes 1, 2, 3 over three starts. The second session is written twice so that the
// previous generation holds 2 as well; after a single write it would still date from the first
// session, and the third Login would report 2.
TEST_P(TrackingGatewayFailureTest, ADamagedSessionFileIsReadFromItsPreviousGenerationAndKeepsTheCount)
{
    open();
    ASSERT_TRUE(stepUntil([&] { return count("Login") == 1; }));
    restart();
    open();
    ASSERT_TRUE(stepUntil([&] { return count("Login") == 2; }));
    SceneChangeManager::find()->LoadScene("Scene_A1"); // writes the session (2) before the change
    frames(engine::SceneManager::kPrepareFrames + 3);
    restart(); // and the quit writes it again
    const std::filesystem::path file = dataDir.path() / "EventTracking.dat";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ofstream(file, std::ios::trunc) << "no cipher text";
    open();
    ASSERT_TRUE(stepUntil([&] { return count("Login") == 3; }));
    EXPECT_EQ(records("Login")[2]["totalSessions"], 3);
    EXPECT_TRUE(std::filesystem::exists(dataDir.path() / "EventTracking.dat.bad"));
    log.errors();
}

TEST_P(TrackingGatewayFailureTest, ALookupAnswerOfAnotherShapeChangesNothing)
{
    // Set before the business opens, since that start already makes the lookup. The answer is
    // well-formed JSON without a country_code, so reading it must not fail on the absent key.
    geo->respond("/check", Response::json(R"({"success":false,"error":{"code":101,"type":"invalid_access_key"}})"));
    open();
    ASSERT_TRUE(stepUntil([&] { return count("Login") == 1 && geo->requestCount() == 1; }));
    run(0.3);
    Service<IEventTrackingBase>::get().startTutorialEventRequest(TutorialStep::TutorialSkipped, "A1");
    ASSERT_TRUE(stepUntil([&] { return count("Tutorial") == 1; }));
    EXPECT_EQ(count("CreateUser"), 0u) << "no country: the account waits";
    restart();
    open();
    ASSERT_TRUE(stepUntil([&] { return count("Login") == 2 && geo->requestCount() == 2; }));
    EXPECT_EQ(records("Login")[1]["country"], "") << "looked up again while the country is unknown";
    expectNoLineHolds(kSecret);
    expectNoLineHolds(kAccessKey);
}

INSTANTIATE_TEST_SUITE_P(Transports, TrackingGatewayFailureTest, ::testing::Values(Transport::Plain, Transport::Tls),
                         transportName);
} // namespace
