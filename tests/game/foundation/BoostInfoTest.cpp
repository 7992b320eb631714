#include "game/foundation/BoostInfo.h"
#include "game/simulation/ScopedTutorialsOff.h"

#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
class BoostInfoTest : public testsupport::EngineFixture
{
protected:
    /// The business scenes are played as a player whose tutorial is over finds them.
    ScopedTutorialsOff tutorialsOff;

    BoostInfoTest()
    {
        engine::SceneManager::registerScene("BoostInfoTestScene", [](engine::Scene&) {});
        engine->scenes().loadScene("BoostInfoTestScene");
        frames(1);
    }

public:
    using testsupport::EngineFixture::clock;
    using testsupport::EngineFixture::runFor;

    /// The app in the background for that long: the clock moves, no frame runs.
    void pausedFor(double seconds)
    {
        engine->pause(true);
        clock->advance(seconds);
        engine->pause(false);
    }
    /// The record as the next start reads it from the save: its saved members only.
    static BoostInfo readBack(const BoostInfo& saved)
    {
        BoostInfo read(saved.name, saved.amount, saved.factor, saved.durationInSeconds);
        read.startTimeTicksOfFirstBoost = saved.startTimeTicksOfFirstBoost;
        read.totalBoostTimeInSeconds = saved.totalBoostTimeInSeconds;
        return read;
    }
};

TEST_F(BoostInfoTest, ABoostRunsForItsTotalRealTimeThenResetsItself)
{
    BoostInfo boost("x2");
    EXPECT_EQ(boost.getRemainingBoostTimeInSeconds(), 0.f);
    boost.addBoostDurationAndStartBoost(100.f);
    runFor(40.0);
    boost.addBoostDurationAndStartBoost(100.f); // keeps the start, adds to the total
    EXPECT_FLOAT_EQ(boost.getRemainingBoostTimeInSeconds(), 160.f);
    EXPECT_FLOAT_EQ(boost.durationInSeconds, 200.f);
    runFor(161.0);
    EXPECT_EQ(boost.getRemainingBoostTimeInSeconds(), 0.f);
    EXPECT_FALSE(boost.isRunning());
    EXPECT_EQ(boost.totalBoostTimeInSeconds, 0.f);
    EXPECT_TRUE(boost.timeEnded());
}

// A clock set back (summer time ending, a correction) keeps the time a run has left, for a boost
// started by hand and for one of the runnable list alike; the run goes on from there.
TEST_F(BoostInfoTest, AClockSetBackKeepsTheRemainingTime)
{
    struct Case
    {
        const char* what;
        double before;
        double back;
    };
    const Case cases[] = {{"15 minutes back after 10 minutes", 600.0, 900.0},
                          {"an hour back (summer time ends) after a minute", 60.0, 3600.0},
                          {"a day back right at the start", 0.0, 86400.0}};
    for (const Case& c : cases)
        for (const bool inList : {false, true})
        {
            SCOPED_TRACE(std::string(c.what) + (inList ? ", in the list" : ", started by hand"));
            BoostInfo boost("1h2x");
            if (inList)
            {
                boost = BoostInfo::queuedCopyOf(BoostInfo("1h2x", 1, 2, 3600.f));
                boost.startBoostInList();
            }
            else
                boost.addBoostDurationAndStartBoost(3600.f);
            runFor(c.before);
            const float left = boost.getRemainingBoostTimeInSeconds();
            EXPECT_FLOAT_EQ(left, 3600.f - static_cast<float>(c.before));
            clock->advance(-c.back);
            EXPECT_FALSE(boost.timeEnded());
            EXPECT_FLOAT_EQ(boost.getRemainingBoostTimeInSeconds(), left) << "the time left is kept";
            runFor(300.0);
            EXPECT_FLOAT_EQ(boost.getRemainingBoostTimeInSeconds(), left - 300.f) << "and runs on from there";
            runFor(static_cast<double>(left));
            EXPECT_TRUE(boost.timeEnded()) << "never longer than bought";
            EXPECT_EQ(boost.getRemainingBoostTimeInSeconds(), 0.f);
        }
}

// While the game runs a boost's time passes with the frames' real time; the clock tells the time
// the game was away. A 1h2x run for ten minutes, then the clock or the game as each case has it.
TEST_F(BoostInfoTest, WhileTheGameRunsAClockStepCountsNothingAndTheTimeAwayCounts)
{
    struct Case
    {
        const char* what;
        std::function<void(BoostInfoTest&, BoostInfo&)> then;
        float left;
    };
    const Case cases[] = {
        {"the clock set back 15 minutes and restored a minute later",
         [](BoostInfoTest& t, BoostInfo& boost)
         {
             t.clock->advance(-900.0);
             EXPECT_FLOAT_EQ(boost.getRemainingBoostTimeInSeconds(), 3000.f) << "the game's next frame asks";
             t.runFor(60.0);
             EXPECT_FLOAT_EQ(boost.getRemainingBoostTimeInSeconds(), 2940.f);
             t.clock->advance(900.0);
             t.runFor(60.0);
         },
         2880.f},
        {"the clock set forward an hour", [](BoostInfoTest& t, BoostInfo&) { t.clock->advance(3600.0); }, 3000.f},
        {"the app in the background for 20 minutes", [](BoostInfoTest& t, BoostInfo&) { t.pausedFor(1200.0); }, 1800.f},
        {"the clock set back 15 minutes while in the background",
         [](BoostInfoTest& t, BoostInfo&) { t.pausedFor(-900.0); }, 3000.f},
        {"the game closed for 20 minutes and started again",
         [](BoostInfoTest& t, BoostInfo& boost)
         {
             t.clock->advance(1200.0);
             boost = readBack(boost);
         },
         1800.f},
        {"the clock set back and restored while the game runs, then closed for 20 minutes",
         [](BoostInfoTest& t, BoostInfo& boost)
         {
             t.clock->advance(-900.0);
             EXPECT_FLOAT_EQ(boost.getRemainingBoostTimeInSeconds(), 3000.f);
             t.clock->advance(900.0);
             EXPECT_FLOAT_EQ(boost.getRemainingBoostTimeInSeconds(), 3000.f) << "the start moved with the clock";
             const BoostInfo saved = boost;
             t.clock->advance(1200.0);
             boost = readBack(saved);
         },
         1800.f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        BoostInfo boost = BoostInfo::queuedCopyOf(BoostInfo("1h2x", 1, 2, 3600.f));
        boost.startBoostInList();
        runFor(600.0);
        ASSERT_FLOAT_EQ(boost.getRemainingBoostTimeInSeconds(), 3000.f);
        c.then(*this, boost);
        EXPECT_FLOAT_EQ(boost.getRemainingBoostTimeInSeconds(), c.left);
        EXPECT_TRUE(boost.isRunning());
    }
}

TEST_F(BoostInfoTest, ARunInTheListEndsAfterItsDuration)
{
    BoostInfo boost = BoostInfo::queuedCopyOf(BoostInfo("1h10x", 3, 10, 3600.f));
    EXPECT_EQ(boost.amount, 1);
    EXPECT_FALSE(boost.timeEnded()) << "waiting, not ended";
    boost.startBoostInList();
    runFor(3600.0);
    EXPECT_FALSE(boost.timeEnded()) << "ends only once the total has passed";
    runFor(0.5);
    EXPECT_TRUE(boost.timeEnded());
}

TEST_F(BoostInfoTest, DurationsShowAtMostTwoPartsRoundedToMilliseconds)
{
    // Worked from the format: the first part plain, a later part after ":" with two digits, zero
    // parts left out; 59.9996 s rounds to 60.000 s.
    const std::pair<float, const char*> cases[] = {
        {0.f, "0s"},        {0.4f, "0s"},    {59.9996f, "1m"},    {61.f, "1m:01s"}, {3600.f, "1h"},     {3601.f, "1h"},
        {3660.f, "1h:01m"}, {86460.f, "1d"}, {90000.f, "1d:01h"}, {42.9f, "42s"},   {7199.f, "1h:59m"}, {-5.f, "0s"}};
    for (auto [seconds, text] : cases)
        EXPECT_EQ(BoostInfo::TimeSpanToString(seconds), text) << seconds;
}
} // namespace
