/*
 * Plays the fast-forward boost from the ad to the end of its wait: a watched video sets the time
 * scale to 4 for sixty seconds, after which the button stays unusable for 300 more. Two kinds of
 * time are kept apart. The ad SDK advances through runRealSeconds while the device clock stands
 * still, and the boost's stamps are measured on the device clock, which realSeconds moves by hand
 * before running a frame. A reopened app needs loadAd again before the button's state says
 * anything about the boost.
 */
#include "BusinessSceneFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "platform/sdk/RewardedVideoAds.h"
#include "support/ui/DrawnTexts.h"
#include "support/ui/ScreenCheck.h"

#include <gtest/gtest.h>

namespace
{
using Ads = platform::RewardedVideoAds;
constexpr const char* kButton = "Game_UI/Bottom/FastForwardBoostButton/Button";
constexpr const char* kLabel = "Game_UI/Bottom/FastForwardBoostButton/Button/Label";

class FastForwardTest : public BusinessSceneFixture
{
protected:
    // Leaves an ad ready for every test, so the button is usable from the start.
    FastForwardTest()
    {
        openBusiness();
        loadAd();
    }
    /// Real time for the ad SDK to start and load an ad; the device clock stands still meanwhile.
    void loadAd()
    {
        RewardedVideoInterface::getInstance();
        // Starting the SDK and loading the ad follow one another, so their times add up; the 0.1 s
        // puts the run past the end of both.
        engine->runRealSeconds(Ads::kInitializeSeconds + Ads::kLoadSeconds + 0.1);
    }
    double timeScale() const { return engine::Time::timeScale(); }
    bool buttonUsable() { return engine::GameObject::find(kButton)->getComponent<engine::Button>()->interactable(); }
    /// Moves the device clock and runs one frame, as real time passing.
    void realSeconds(double s)
    {
        // A negative value sets the clock back. The frame afterwards is what lets the boosts
        // notice the new time.
        clock->advance(s);
        frames(1);
    }
    /// The button's face as drawn over the label's rectangle, the label's ink left out: all of it with
    /// nothing over it, next to none under the night-blue plate.
    double faceUnderTheLabel()
    {
        std::unique_ptr<engine::test::PngPixels> shot = screenPixels();
        if (!shot)
            return 0.0;
        engine::Renderer& renderer = *engine->module<engine::Renderer>();
        // The label's own ink covers part of the face, so the drawn texts are passed along to be
        // left out of the share.
        const std::vector<engine::test::DrawnText> texts = engine::test::drawnTexts(
            {static_cast<float>(renderer.screenWidth()), static_cast<float>(renderer.screenHeight())});
        return engine::test::fillShare(*shot, kButton, texts, engine::test::screenRect(kLabel));
    }
};

// The label's plate follows its text: with an ad ready the label is empty and the button's face shows
// where it lies; while a fast-forward runs its time left reads on the plate.
TEST_F(FastForwardTest, TheLabelsPlateIsDrawnOnlyWhileTheLabelHasText)
{
    ASSERT_EQ(text(kLabel), "");
    EXPECT_GT(faceUnderTheLabel(), 0.8) << "no empty plate over the button";
    ASSERT_TRUE(tap(kButton).clicked());
    engine->runRealSeconds(Ads::kDefaultAdSeconds + 0.1);
    // The ad took no device time, so the boost has just begun; this step leaves about 59 s for the
    // label to show.
    realSeconds(1.0);
    ASSERT_FALSE(text(kLabel).empty());
    EXPECT_LT(faceUnderTheLabel(), 0.2) << "the time left lies on its plate";
}

// The steps straddle both limits. 59 s is still inside the boost and 61 s is past its 60; the wait
// starts on that frame, so 299 s later it still holds and 301 s later it is over.
TEST_F(FastForwardTest, AWatchedVideoRunsTheGameFourTimesAsFastForSixtyRealSecondsThenWaits)
{
    ASSERT_TRUE(buttonUsable()) << "an ad is loaded";
    ASSERT_TRUE(tap(kButton).clicked());
    EXPECT_TRUE(idle().boostButtons().isWatchingVideo);
    engine->runRealSeconds(Ads::kDefaultAdSeconds + 0.1);
    EXPECT_FALSE(idle().boostButtons().isWatchingVideo);
    EXPECT_EQ(timeScale(), IdleBoosts::kFastForwardTimeScale);
    // Without a fresh ad the button would be unusable anyway, and the check would not show that
    // the running boost blocks it.
    loadAd();
    EXPECT_FALSE(buttonUsable()) << "an ad is loaded, but a fast-forward runs";

    realSeconds(59.0);
    EXPECT_EQ(timeScale(), 4.0);
    EXPECT_NE(text(kLabel).find("1"), std::string::npos) << "one second left: " << text(kLabel);
    realSeconds(2.0);
    EXPECT_EQ(timeScale(), 1.0);
    // A stamp of 0 stands for no running boost; the wait has its own stamp, which is cleared the
    // same way further down.
    EXPECT_EQ(idle().boosts().getStartTimeTicksOfFastForwardBoost(), 0);
    EXPECT_TRUE(idle().boosts().waitForForwardBoost);
    EXPECT_FALSE(buttonUsable()) << "the 300 s wait";

    realSeconds(299.0);
    EXPECT_FALSE(buttonUsable());
    EXPECT_FALSE(text(kLabel).empty()) << "the wait shows its remaining time";
    realSeconds(2.0);
    EXPECT_FALSE(idle().boosts().waitForForwardBoost);
    EXPECT_EQ(IIdleManager::startWaitTimeForwardBoost(), 0);
    EXPECT_TRUE(buttonUsable());
    EXPECT_EQ(text(kLabel), "");
}

// Time away counts for both phases. The boost ends after 30 + 31 = 61 s across the first restart,
// and the wait after 100 + 201 = 301 s across the second.
TEST_F(FastForwardTest, ARunningFastForwardAndItsWaitSurviveARestart)
{
    // Reports a watched video directly, which grants the boost without a tap or an ad.
    idle().boostButtons().OnVideoWatched(true, "");
    reopen(30.0);
    loadAd();
    EXPECT_EQ(timeScale(), 4.0) << "the scene save keeps the stamp";
    realSeconds(31.0);
    EXPECT_EQ(timeScale(), 1.0);

    reopen(100.0);
    loadAd();
    EXPECT_EQ(timeScale(), 1.0);
    EXPECT_GT(IIdleManager::startWaitTimeForwardBoost(), 0) << "the game save keeps the wait";
    EXPECT_FALSE(buttonUsable()) << "a restart does not skip the wait";
    realSeconds(201.0);
    EXPECT_TRUE(buttonUsable());
}

TEST_F(FastForwardTest, AStampOlderThanSixtySecondsEndsOnTheFirstFrameAfterTheLoad)
{
    idle().boosts().StartFastForwardBoost();
    // Just past the 60 s. The frames that openBusiness runs are enough to end the boost, so the
    // clock is not moved again before the checks.
    reopen(61.0);
    EXPECT_EQ(timeScale(), 1.0);
    EXPECT_TRUE(idle().boosts().waitForForwardBoost);
}

TEST_F(FastForwardTest, AClockSetBackEndsTheFastForwardAndItsWait)
{
    idle().boosts().StartFastForwardBoost();
    realSeconds(10.0);
    EXPECT_EQ(timeScale(), 4.0);
    // The clock now lies before the boost's stamp, so the elapsed time is negative. Compared with
    // 60 alone it would count as running for almost another hour.
    realSeconds(-3600.0);
    EXPECT_EQ(timeScale(), 1.0) << "not 4x until the clock catches up";
    EXPECT_TRUE(idle().boosts().waitForForwardBoost);
    // The wait was stamped on the clock already set back, so it takes a second step back to put
    // the clock before that stamp too.
    realSeconds(-3600.0);
    EXPECT_FALSE(idle().boosts().waitForForwardBoost) << "nor a wait of an hour";
    EXPECT_TRUE(buttonUsable());
}

TEST_F(FastForwardTest, AVideoClosedEarlyGrantsNothing)
{
    // The script applies to the next show, so it has to be set before the tap. The ad closes after
    // 1 s and the 1.5 s below cover that.
    Ads::instance().scriptNextShow(Ads::ShowScript::closeAfter(1.0));
    ASSERT_TRUE(tap(kButton).clicked());
    engine->runRealSeconds(1.5);
    EXPECT_FALSE(idle().boostButtons().isWatchingVideo);
    EXPECT_EQ(timeScale(), 1.0);
    EXPECT_EQ(idle().boosts().getStartTimeTicksOfFastForwardBoost(), 0);
}

} // namespace
