/*
 * Plays simulated rewarded ads over a small scene with one button and checks that the overlay
 * blocks the game, counts down and disappears with the ad. The fixture writes button clicks and ad
 * signals into one list, so a test can compare their order as well as their number. Time passes
 * only as the tests step the engine.
 */
#include "platform/sdk/AdOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "platform/sdk/RewardedVideoAds.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

namespace
{
using engine::GameObject;
using platform::AdOverlay;
using platform::RewardedVideoAds;

const std::string kUnit = "unit";

class AdOverlayTest : public ::testing::Test
{
protected:
    // The order matters: listeners are connected before any ad can run, and loading starts only
    // once initialising has finished. Each wait runs 0.1 s past its constant so that frame steps
    // cannot fall just short.
    AdOverlayTest() : ads(RewardedVideoAds::instance())
    {
        bed.loadScene(
            [this](engine::Scene& scene)
            {
                engine::Canvas& canvas = engine::UiFactory::createCanvas(scene);
                engine::UiFactory::createButton(canvas.gameObject(), "Play", "Play", {0, 0}, {400, 160})
                    .onClick.addListener([this] { events.push_back("play"); });
            });
        ads.rewardReceived.connect([this](const std::string&, const platform::AdReward&)
                                   { events.push_back("reward"); });
        ads.hidden.connect([this](const std::string&) { events.push_back("hidden"); });
        ads.initialize("key");
        bed.engine().runRealSeconds(RewardedVideoAds::kInitializeSeconds + 0.1);
        ads.loadRewardedAd(kUnit);
        bed.engine().runRealSeconds(RewardedVideoAds::kLoadSeconds + 0.1);
    }

    // Empty when there is no overlay, so a check for a text fails instead of dereferencing null.
    std::string countdown() const
    {
        GameObject* text = GameObject::find("AdOverlay/Countdown");
        return text ? text->getComponent<engine::Text>()->text() : "";
    }

    engine::test::UiTestBed bed;
    RewardedVideoAds& ads;
    std::vector<std::string> events;
};

TEST_F(AdOverlayTest, ACountdownCoversTheGameWhileTheAdShowsAndGoesWithIt)
{
    ads.showRewardedAd(kUnit, "CashBoost");
    bed.engine().runFrames(2);
    // Slightly less than 5 s are left after two frames and slightly less than 3 s after two more
    // seconds; rounding up shows 5 and 3.
    EXPECT_EQ(countdown(), "Ad ends in 5 s");
    bed.engine().runRealSeconds(2.0);
    EXPECT_EQ(countdown(), "Ad ends in 3 s");
    EXPECT_FALSE(bed.input().tap("Canvas/Play").clicked()); // the cover takes the game's taps
    // Waiting a whole ad length on top of the time already spent is sure to pass the end.
    bed.engine().runRealSeconds(RewardedVideoAds::kDefaultAdSeconds);
    EXPECT_EQ(GameObject::find("AdOverlay"), nullptr);
    EXPECT_TRUE(bed.input().tap("Canvas/Play").clicked());
    // There is a single "play" because the tap on the covered button added nothing, and the reward
    // comes before the ad is reported hidden.
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "hidden", "play"}));
}

TEST_F(AdOverlayTest, TheCloseButtonEndsTheAdWithoutReward)
{
    ads.showRewardedAd(kUnit, "WelcomeBack");
    bed.engine().runRealSeconds(1.0);
    EXPECT_TRUE(bed.input().tap("AdOverlay/CloseButton").clicked());
    bed.engine().runFrames(3);
    EXPECT_FALSE(ads.isShowing());
    EXPECT_EQ(GameObject::find("AdOverlay"), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"hidden"}));
}

TEST(AdOverlayText, RoundsTheSecondsLeftUp)
{
    EXPECT_EQ(AdOverlay::countdownText(4.01), "Ad ends in 5 s");
    EXPECT_EQ(AdOverlay::countdownText(0.0), "Ad ends in 0 s");
    // Time past the end is clamped, so the player does not see a negative count.
    EXPECT_EQ(AdOverlay::countdownText(-1.0), "Ad ends in 0 s");
}
} // namespace
