#include "game/foundation/BoostInfo.h"

#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{
class BoostInfoTest : public testsupport::EngineFixture
{
protected:
    BoostInfoTest()
    {
        engine::SceneManager::registerScene("BoostInfoTestScene", [](engine::Scene&) {});
        engine->scenes().loadScene("BoostInfoTestScene");
        frames(1);
    }
};

TEST_F(BoostInfoTest, ABoostRunsForItsTotalRealTimeThenResetsItself)
{
    BoostInfo boost("x2");
    EXPECT_EQ(boost.getRemainingBoostTimeInSeconds(), 0.f);
    boost.addBoostDurationAndStartBoost(100.f);
    clock->advance(40.0);
    boost.addBoostDurationAndStartBoost(100.f); // keeps the start, adds to the total
    EXPECT_FLOAT_EQ(boost.getRemainingBoostTimeInSeconds(), 160.f);
    EXPECT_FLOAT_EQ(boost.durationInSeconds, 200.f);
    clock->advance(161.0);
    EXPECT_EQ(boost.getRemainingBoostTimeInSeconds(), 0.f);
    EXPECT_FALSE(boost.isRunning());
    EXPECT_EQ(boost.totalBoostTimeInSeconds, 0.f);
    EXPECT_TRUE(boost.timeEnded());
}

TEST_F(BoostInfoTest, AClockSetBackBeforeTheStartEndsTheBoost)
{
    BoostInfo boost("x2");
    boost.addBoostDurationAndStartBoost(7200.f);
    clock->advance(-10.0);
    EXPECT_EQ(boost.getRemainingBoostTimeInSeconds(), 0.f) << "never longer than bought";
    EXPECT_FALSE(boost.isRunning());
}

TEST_F(BoostInfoTest, DurationsShowTheirTwoLargestUnits)
{
    const std::pair<float, const char*> cases[] = {{0.f, "0s"},         {42.9f, "42s"},    {60.f, "1m 0s"},
                                                   {250.f, "4m 10s"},   {3900.f, "1h 5m"}, {86400.f, "1d 0h"},
                                                   {183600.f, "2d 3h"}, {-5.f, "0s"}};
    for (auto [seconds, text] : cases)
        EXPECT_EQ(BoostInfo::TimeSpanToString(seconds), text) << seconds;
}
} // namespace
