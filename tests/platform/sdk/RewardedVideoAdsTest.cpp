#include "platform/sdk/RewardedVideoAds.h"
#include "SdkFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <gmock/gmock.h>

namespace platform::testing
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kUnit = "0123456789abcdef";

/// Writes the app's pause notices into the same log as the ad events, to check their order.
class PauseProbe : public engine::Component
{
public:
    // Keeps a reference, so the vector has to outlive any pause notice the component receives.
    explicit PauseProbe(std::vector<std::string>& log) : _log(log) {}
    void onApplicationPause(bool paused) override { _log.push_back(paused ? "pause" : "resume"); }

private:
    std::vector<std::string>& _log;
};

class RewardedVideoAdsTest : public SdkFixture
{
protected:
    // The base constructor has already created the engine at this point. `ads` is bound once here,
    // so a test that called restart() would have to fetch the instance anew instead of using this
    // member.
    RewardedVideoAdsTest() : ads(RewardedVideoAds::instance())
    {
        // Pause notices go to components, so the probe needs a game object of its own in the
        // running engine.
        engine().scenes().keptScene().createRoot("Probe").addComponent<PauseProbe>(log);
        ads.displayed.connect([this](const std::string&) { log.push_back("displayed"); });
        ads.rewardReceived.connect([this](const std::string&, const AdReward& r)
                                   { log.push_back("reward " + r.label + " " + std::to_string(r.amount)); });
        ads.hidden.connect([this](const std::string&) { log.push_back("hidden"); });
        ads.displayFailed.connect([this](const std::string&, int code)
                                  { log.push_back("failed " + std::to_string(code)); });
        ads.loaded.connect([this](const std::string&) { log.push_back("loaded"); });
        ads.loadFailed.connect([this](const std::string&, int code)
                               { log.push_back("load failed " + std::to_string(code)); });
    }

    /// Initialises the SDK and loads one ad, then forgets the log.
    void loadAd()
    {
        ads.initialize("sdk-key");
        engine().runRealSeconds(RewardedVideoAds::kInitializeSeconds + 0.1);
        ads.loadRewardedAd(kUnit);
        engine().runRealSeconds(RewardedVideoAds::kLoadSeconds + 0.1);
        ASSERT_TRUE(ads.isRewardedAdReady(kUnit));
        // Removes the "loaded" entry, so that the tests compare only what the showing itself adds.
        log.clear();
    }

    std::vector<std::string> log;
    RewardedVideoAds& ads;
};

TEST_F(RewardedVideoAdsTest, CompletedVideoPausesTheAppAndReportsDisplayedRewardHiddenInOrder)
{
    loadAd();
    ads.scriptReward({"Coins", 25});
    ads.showRewardedAd(kUnit, "X2Boost");

    // The app pauses inside the call, while "displayed" follows on a later frame.
    EXPECT_THAT(log, ElementsAre("pause"));
    EXPECT_TRUE(engine().paused());
    EXPECT_FALSE(ads.isRewardedAdReady(kUnit)) << "a shown ad is used up";
    engine().runRealSeconds(2.0);
    EXPECT_TRUE(ads.isShowing());
    EXPECT_EQ(ads.showingPlacement(), "X2Boost");
    // The tolerance leaves room for the frame steps in which the two seconds were run.
    EXPECT_NEAR(ads.secondsLeft(), RewardedVideoAds::kDefaultAdSeconds - 2.0, 0.05);

    // A full ad length on top of the two seconds already run, which is certain to pass the end.
    engine().runRealSeconds(RewardedVideoAds::kDefaultAdSeconds);
    EXPECT_FALSE(ads.isShowing());
    EXPECT_FALSE(engine().paused());
    // The app resumes before the reward is reported, so a reward listener acts in a running app,
    // and "hidden" closes the sequence.
    EXPECT_THAT(log, ElementsAre("pause", "displayed", "resume", "reward Coins 25", "hidden"));
}

TEST_F(RewardedVideoAdsTest, ClosingEarlyReportsHiddenWithoutReward)
{
    struct Case
    {
        const char* name;
        bool scripted;
    };
    for (const Case& c : {Case{"scripted close after 2 s", true}, Case{"close button at 2 s", false}})
    {
        SCOPED_TRACE(c.name);
        // Both cases share one engine, so each loads a fresh ad and starts with an empty log.
        loadAd();
        if (c.scripted)
            ads.scriptNextShow(RewardedVideoAds::ShowScript::closeAfter(2.0));
        ads.showRewardedAd(kUnit, "WelcomeBack");
        // Slightly past 2 s: the scripted ad has closed by itself, while the other one is still
        // showing and needs close().
        engine().runRealSeconds(2.05);
        if (!c.scripted)
            ads.close();
        // Runs on for a whole ad length to show that no late reward follows an early close.
        engine().runRealSeconds(RewardedVideoAds::kDefaultAdSeconds);
        EXPECT_THAT(log, ElementsAre("pause", "displayed", "resume", "hidden"));
        EXPECT_FALSE(engine().paused());
    }
}

TEST_F(RewardedVideoAdsTest, DisplayFailureReportsItsCodeWithoutPausing)
{
    loadAd();
    ads.scriptNextShow(RewardedVideoAds::ShowScript::fail(3));
    ads.showRewardedAd(kUnit, "CashBoost");
    EXPECT_THAT(log, IsEmpty()) << "events arrive on a later frame, not inside the call";
    engine().runFrames(2);
    // The absence of "pause" and "resume" shows that a failed display leaves the app running.
    EXPECT_THAT(log, ElementsAre("failed 3"));
    EXPECT_FALSE(ads.isShowing());

    // The failed ad is gone: showing again without a new load fails as not ready.
    log.clear();
    ads.showRewardedAd(kUnit, "CashBoost");
    engine().runFrames(2);
    EXPECT_THAT(log, ElementsAre("failed " + std::to_string(RewardedVideoAds::kErrorAdNotReady)));
}

TEST_F(RewardedVideoAdsTest, FailedLoadReportsItsCodeAndARetryLoads)
{
    ads.initialize("sdk-key");
    bool initialised = false;
    // Connecting after initialize() is early enough, because the signal is sent only once real
    // time has passed.
    ads.initialized.connect([&] { initialised = true; });
    engine().runRealSeconds(RewardedVideoAds::kInitializeSeconds + 0.1);
    ASSERT_TRUE(initialised);

    ads.scriptNextLoad(RewardedVideoAds::LoadScript::fail(RewardedVideoAds::kErrorNoFill));
    ads.loadRewardedAd(kUnit);
    engine().runRealSeconds(RewardedVideoAds::kLoadSeconds + 0.1);
    // The number is written out, so the test also fixes the value of kErrorNoFill.
    EXPECT_THAT(log, ElementsAre("load failed 204"));
    EXPECT_FALSE(ads.isRewardedAdReady(kUnit));

    // The scripted failure applied to one load, so this one succeeds. Half the loading time is not
    // enough; a further full one brings it to 1.5 times and completes it.
    ads.loadRewardedAd(kUnit);
    engine().runRealSeconds(RewardedVideoAds::kLoadSeconds / 2);
    EXPECT_FALSE(ads.isRewardedAdReady(kUnit)) << "loading takes its time";
    engine().runRealSeconds(RewardedVideoAds::kLoadSeconds);
    EXPECT_THAT(log, ElementsAre("load failed 204", "loaded"));
    EXPECT_TRUE(ads.isRewardedAdReady(kUnit));
}

TEST_F(RewardedVideoAdsTest, LoadBeforeInitialisationFails)
{
    ads.loadRewardedAd(kUnit);
    engine().runFrames(2);
    EXPECT_THAT(log, ElementsAre("load failed " + std::to_string(RewardedVideoAds::kErrorNotInitialized)));
}

TEST_F(RewardedVideoAdsTest, TheAdCompletesInRealTimeWhateverTheTimeScale)
{
    loadAd();
    // Scaled time stands still from here on; the ad would never end if it counted in game time.
    engine().time().timeScale = 0.0;
    ads.showRewardedAd(kUnit, "DonBonus");
    engine().runRealSeconds(RewardedVideoAds::kDefaultAdSeconds + 0.2);
    // No reward was scripted, so the default arrives: label "Reward", amount 1.
    EXPECT_THAT(log, ElementsAre("pause", "displayed", "resume", "reward Reward 1", "hidden"));
}

} // namespace
} // namespace platform::testing
