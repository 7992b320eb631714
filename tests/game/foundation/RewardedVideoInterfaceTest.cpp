/*
 * Plays rewarded videos against an ad SDK whose loads and shows can be scripted, first through
 * RewardedVideoInterface itself and then through the RewardedVideoRequest that a dialog holds. A
 * test scripts the result, asks for a video, lets real seconds run and compares what the
 * callbacks, the tracking recorder and the pause witness have collected. A script applies to the
 * next load or show, so it has to be set before that one begins. The first load follows from the
 * first getInstance call, which is why load scripts come before it.
 */
#include "game/foundation/RewardedVideoInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/RewardedVideoRequest.h"
#include "game/foundation/Service.h"
#include "game/simulation/ScopedTutorialsOff.h"
#include "platform/sdk/RewardedVideoAds.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Ads = platform::RewardedVideoAds;
using Outcome = std::pair<bool, std::string>;

constexpr const char* kScene = "RewardedVideoTestScene";

struct AdsetsRecord
{
    VideoRequestors requestor;
    bool offered, click, show, completed;
    // Lets the matchers compare whole records, so a wrong flag in any of the fields fails a test.
    bool operator==(const AdsetsRecord&) const = default;
};

class RecordingTracking : public IEventTrackingBase
{
public:
    void startAdsetsEventRequest(VideoRequestors requestor, bool offered, bool click, bool show,
                                 bool completed) override
    {
        records.push_back({requestor, offered, click, show, completed});
    }
    std::vector<AdsetsRecord> records;
};

class ShopState : public IShopItemsManager
{
public:
    bool getRemoveAds() const override { return owned; }
    // False by default, so requests go through the SDK unless a test sets it.
    bool owned = false;
};

/// Notes the ad flag at the moment the app pauses, as the save system reads it then.
class PauseWitness : public engine::Component
{
public:
    // Writes into a list owned by the fixture, so a test can read it without looking up this
    // component.
    explicit PauseWitness(std::vector<bool>& seen) : _seen(seen) {}
    void onApplicationPause(bool paused) override
    {
        // Resuming is ignored, so the list holds one entry for each pause: true if the ad flag was
        // up at that moment.
        if (paused)
            _seen.push_back(RewardedVideoInterface::watchingAddOnly());
    }

private:
    std::vector<bool>& _seen;
};

/// A dialog that offers a video.
class VideoDialog : public engine::Component
{
public:
    // Held by value, so the request ends together with its dialog; the test that destroys a dialog
    // during an ad relies on this.
    RewardedVideoRequest request;
};

class RewardedVideoInterfaceTest : public testsupport::EngineFixture
{
protected:
    /// The business scenes are played as a player whose tutorial is over finds them.
    ScopedTutorialsOff tutorialsOff;

    RewardedVideoInterfaceTest()
    {
        engine::SceneManager::registerScene(kScene,
                                            [](engine::Scene& scene)
                                            {
                                                engine::GameObject& scripts =
                                                    scene.createRoot(GameManager::kScriptsObject);
                                                scripts.addComponent<GameManager>();
                                            });
        engine->scenes().loadScene(kScene);
        engine->step();
        // The witness sits in the kept scene, where a later loadScene does not remove it.
        engine->scenes().keptScene().createRoot("PauseWitness").addComponent<PauseWitness>(watchingAtPause);
        Service<IEventTrackingBase>::install(tracking);
        Service<IShopItemsManager>::install(shop);
    }
    ~RewardedVideoInterfaceTest() override
    {
        Service<IEventTrackingBase>::uninstall(tracking);
        Service<IShopItemsManager>::uninstall(shop);
    }

    Ads& sdk() { return Ads::instance(); }
    /// Makes the interface and waits until the SDK is initialised and its first ad loaded.
    RewardedVideoInterface& readyInterface()
    {
        RewardedVideoInterface& ads = RewardedVideoInterface::getInstance();
        // The first load begins after initialisation, so the two times add up; the 0.1 is a margin
        // for frame steps. On a later call the instance already exists and the wait gives the next
        // ad time to load.
        engine->runRealSeconds(Ads::kInitializeSeconds + Ads::kLoadSeconds + 0.1);
        EXPECT_TRUE(ads.isAdAvailable());
        return ads;
    }
    RewardedVideoInterface::VideoWatchedDelegate recorder()
    {
        // Appends each report in order, so a test sees how many came as well as what they said.
        return [this](bool success, const std::string& text) { outcomes.emplace_back(success, text); };
    }
    bool musicPaused() const { return GameManager::statics().pauseMusic; }
    VideoDialog& openDialog()
    {
        // Each call adds another dialog to the same Scripts object; a test that needs a fresh one
        // destroys the old one itself.
        return engine::GameObject::find(GameManager::kScriptsObject)->addComponent<VideoDialog>();
    }

    RecordingTracking tracking;
    ShopState shop;
    std::vector<Outcome> outcomes;
    std::vector<bool> watchingAtPause;
};

TEST_F(RewardedVideoInterfaceTest, ARequestWithoutALoadedAdIsRefusedAndShowsNothing)
{
    sdk().scriptNextLoad(Ads::LoadScript::fail(Ads::kErrorNoFill));
    RewardedVideoInterface& ads = RewardedVideoInterface::getInstance();
    // The first pass asks before the SDK is initialised, the second after its first load has
    // failed. The second pass ends about 2.1 seconds after that failure, (1.0 + 0.1 + 1.0), which
    // is still inside the three seconds before the retry.
    for (double wait : {0.0, Ads::kInitializeSeconds + Ads::kLoadSeconds + 0.1})
    {
        SCOPED_TRACE(wait);
        engine->runRealSeconds(wait);
        EXPECT_FALSE(ads.isAdAvailable());
        EXPECT_FALSE(ads.watchAd("BoostVideo", VideoRequestors::X2Boost, recorder()));
        // Gives a wrongly started show time to appear before the checks.
        engine->runRealSeconds(1.0);
        EXPECT_FALSE(sdk().isShowing());
        EXPECT_FALSE(RewardedVideoInterface::watchingAddOnly()) << "a refused request must not skip the next save";
        EXPECT_FALSE(musicPaused());
        EXPECT_THAT(outcomes, IsEmpty());
    }
}

TEST_F(RewardedVideoInterfaceTest, ACompletedVideoRewardsThenReportsTheClose)
{
    RewardedVideoInterface& ads = readyInterface();
    sdk().scriptReward({"Cash", 1});

    ASSERT_TRUE(ads.watchAd("BoostVideo", VideoRequestors::X2Boost, recorder()));
    EXPECT_EQ(sdk().showingPlacement(), "X2Boost") << "the SDK gets the requestor's name";
    // No frame has been run since watchAd, so the pause happened inside that call. The flag must
    // be raised before the SDK is told to show, or the witness would have noted false.
    EXPECT_THAT(watchingAtPause, ElementsAre(true)) << "the flag is up when the ad pauses the app";
    engine->runRealSeconds(1.0);
    EXPECT_TRUE(musicPaused());
    EXPECT_TRUE(RewardedVideoInterface::watchingAddOnly());

    // One second of the ad has already run, so just the rest is waited for, plus the margin.
    engine->runRealSeconds(Ads::kDefaultAdSeconds - 1.0 + 0.1);
    // A watched video makes two reports: the reward, then the close with false. A receiver must
    // not take the second as a failure.
    EXPECT_THAT(outcomes, ElementsAre(Outcome{true, "Cash"}, Outcome{false, "noReward"}));
    EXPECT_FALSE(musicPaused());
    EXPECT_FALSE(RewardedVideoInterface::watchingAddOnly());
    EXPECT_THAT(tracking.records, IsEmpty()) << "a success is tracked by its requestor";

    EXPECT_FALSE(ads.isAdAvailable()) << "the next ad is loading";
    engine->runRealSeconds(Ads::kLoadSeconds + 0.1);
    EXPECT_TRUE(ads.isAdAvailable());
}

TEST_F(RewardedVideoInterfaceTest, AFailedShowReportsItsCodeAndTracksTheFailure)
{
    struct Case
    {
        VideoRequestors requestor;
        const char* placement;
        // Whether the failure is expected to be tracked as an offered video: the first three
        // requestors are, Blockade and FastForwardBoost are not.
        bool offered;
    };
    for (const Case& c :
         {Case{VideoRequestors::CashBoost, "CashBoost", true}, Case{VideoRequestors::WelcomeBack, "WelcomeBack", true},
          Case{VideoRequestors::DonBonus, "DonBonus", true}, Case{VideoRequestors::Blockade, "Blockade", false},
          Case{VideoRequestors::FastForwardBoost, "BoostVideo", false}})
    {
        SCOPED_TRACE(c.placement);
        // All cases share one fixture, so what the previous case collected must go first.
        outcomes.clear();
        tracking.records.clear();
        log.clear();
        RewardedVideoInterface& ads = readyInterface();
        // Set after the ad is ready and before watchAd, so that this case's show is the one that
        // takes it.
        sdk().scriptNextShow(Ads::ShowScript::fail(3));

        ASSERT_TRUE(ads.watchAd(c.placement, c.requestor, recorder()));
        // A failed show reports within two frames; no ad time has to pass.
        engine->runFrames(2);
        EXPECT_THAT(outcomes, ElementsAre(Outcome{false, std::string("Rewarded VideoAd Show Failed for ") +
                                                             c.placement + ": code :  3"}));
        // The flags after the offer read click true, show false, completed false: the player
        // asked, but nothing was shown.
        EXPECT_THAT(tracking.records, ElementsAre(AdsetsRecord{c.requestor, c.offered, true, false, false}));
        EXPECT_TRUE(log.contains("Called sendFailedRequestToServer", engine::LogLevel::Error));
        EXPECT_FALSE(RewardedVideoInterface::watchingAddOnly());
        EXPECT_FALSE(musicPaused());
    }
}

TEST_F(RewardedVideoInterfaceTest, AFailedLoadIsRetriedThreeSecondsLater)
{
    std::vector<double> failedAt;
    sdk().loadFailed.connect([&](const std::string&, int) { failedAt.push_back(engine->time().unscaledTime); });
    // The two scripts are used up by the first two loads; the third has none and succeeds.
    sdk().scriptNextLoad(Ads::LoadScript::fail(Ads::kErrorNoFill));
    sdk().scriptNextLoad(Ads::LoadScript::fail(Ads::kErrorNoFill));
    RewardedVideoInterface& ads = RewardedVideoInterface::getInstance();

    // The first failure comes after initialising and one load, the second after three more seconds
    // and another load. Three seconds later the third load begins, and this wait ends 0.1 seconds
    // into it, so two failures are noted and no ad is ready yet.
    engine->runRealSeconds(Ads::kInitializeSeconds + 2 * (Ads::kLoadSeconds + 3.0) + 0.1);
    ASSERT_EQ(failedAt.size(), 2u);
    // The gap holds the pause of three seconds and the second load itself; the tolerance allows
    // for frame steps.
    EXPECT_NEAR(failedAt[1] - failedAt[0], 3.0 + Ads::kLoadSeconds, 0.05);
    EXPECT_FALSE(ads.isAdAvailable());

    engine->runRealSeconds(Ads::kLoadSeconds + 0.1);
    EXPECT_EQ(failedAt.size(), 2u);
    EXPECT_TRUE(ads.isAdAvailable()) << "the third load succeeds";
}

TEST_F(RewardedVideoInterfaceTest, ARefusedRequestDoesNotTakeTheOutcomeOfTheShowingAd)
{
    RewardedVideoInterface& ads = readyInterface();
    ASSERT_TRUE(ads.watchAd("BoostVideo", VideoRequestors::X2Boost, recorder()));
    std::vector<Outcome> intruder;
    // The refused request's callback must not replace the one already waiting, or the reward would
    // go to the wrong receiver.
    EXPECT_FALSE(ads.watchAd("DonBonus", VideoRequestors::DonBonus,
                             [&](bool success, const std::string& text) { intruder.emplace_back(success, text); }));
    engine->runRealSeconds(Ads::kDefaultAdSeconds + 0.1);
    EXPECT_THAT(outcomes, ElementsAre(Outcome{true, "Reward"}, Outcome{false, "noReward"}));
    EXPECT_THAT(intruder, IsEmpty());
}

TEST_F(RewardedVideoInterfaceTest, TheInstanceLivesOnOneKeptObjectAcrossSceneLoads)
{
    RewardedVideoInterface& first = RewardedVideoInterface::getInstance();
    EXPECT_EQ(first.gameObject().name(), RewardedVideoInterface::goName);
    // A plain loadScene replaces the open scene, so an instance living there would be gone
    // afterwards.
    engine->scenes().loadScene(kScene);
    engine->step();
    EXPECT_EQ(&RewardedVideoInterface::getInstance(), &first);
    // Looking the object up by name and comparing addresses shows that the name still leads to the
    // first object and not to a second one.
    EXPECT_EQ(engine::GameObject::find(RewardedVideoInterface::goName), &first.gameObject());
}

// --- The requestors' side ---

TEST_F(RewardedVideoInterfaceTest, RemoveAdsGrantsAtOnceWithoutTheSdk)
{
    shop.owned = true;
    VideoDialog& dialog = openDialog();
    std::vector<std::string> rewards;
    EXPECT_EQ(dialog.request.watch(dialog, "CashBoost", VideoRequestors::CashBoost,
                                   [&](const std::string& label) { rewards.push_back(label); }),
              RewardedVideoRequest::Status::GrantedWithoutAd);
    // No frame has been run since watch, so the reward was given inside that call.
    EXPECT_THAT(rewards, ElementsAre(""));
    EXPECT_FALSE(dialog.request.isWatchingVideo());
    // Waits as long as the SDK would need to start and load, so that a start in the background
    // would show up in the checks below.
    engine->runRealSeconds(Ads::kInitializeSeconds + Ads::kLoadSeconds + 0.1);
    EXPECT_EQ(engine::GameObject::find(RewardedVideoInterface::goName), nullptr) << "the SDK was never reached";
    EXPECT_FALSE(sdk().isInitialized());
    EXPECT_THAT(watchingAtPause, IsEmpty());
}

TEST_F(RewardedVideoInterfaceTest, ARequestorIsRewardedOnlyOnSuccessAndDeclinedOnlyWithoutOne)
{
    struct Case
    {
        const char* name;
        // Without a value nothing is scripted, and the SDK plays the ad to its end.
        std::optional<Ads::ShowScript> show;
        std::vector<std::string> rewards;
        std::vector<std::string> declines;
    };
    const Case cases[] = {
        {"watched to the end", std::nullopt, {"Reward"}, {}},
        {"closed early", Ads::ShowScript::closeAfter(1.0), {}, {"noReward"}},
        {"failed to show", Ads::ShowScript::fail(3), {}, {"Rewarded VideoAd Show Failed for Blockade: code :  3"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        log.clear();
        // Every show uses up its ad, so each case waits for a new one.
        readyInterface();
        if (c.show)
            sdk().scriptNextShow(*c.show);
        VideoDialog& dialog = openDialog();
        std::vector<std::string> rewards, declines;
        ASSERT_EQ(dialog.request.watch(
                      dialog, "Blockade", VideoRequestors::Blockade,
                      [&](const std::string& label) { rewards.push_back(label); },
                      [&](const std::string& reason) { declines.push_back(reason); }),
                  RewardedVideoRequest::Status::Showing);
        EXPECT_TRUE(dialog.request.isWatchingVideo());
        // A full ad's length also covers the early close and the failed show, so one wait serves
        // all cases.
        engine->runRealSeconds(Ads::kDefaultAdSeconds + 0.1);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(declines, c.declines) << "the close after a reward is no decline";
        // Closing early is the player's choice and logs no error; a show that failed does.
        EXPECT_EQ(log.contains("Called sendFailedRequestToServer", engine::LogLevel::Error),
                  std::string(c.name) == "failed to show");
        EXPECT_FALSE(dialog.request.isWatchingVideo());
        // Removes the dialog so that the next case does not leave a second one on Scripts.
        engine::GameObject::destroy(&dialog);
    }
}

TEST_F(RewardedVideoInterfaceTest, AnOutcomeAfterItsDialogIsGoneDoesNothing)
{
    readyInterface();
    // Both callbacks raise the same counter, so either one running would be noticed. It is
    // declared outside the block because they hold it by reference until the ad has ended.
    int handled = 0;
    {
        VideoDialog& dialog = openDialog();
        ASSERT_EQ(dialog.request.watch(
                      dialog, "SellManager", VideoRequestors::SellManager, [&](const std::string&) { ++handled; },
                      [&](const std::string&) { ++handled; }),
                  RewardedVideoRequest::Status::Showing);
        // The ad is still showing at this point; its reports come when the request that asked for
        // it no longer exists.
        engine::GameObject::destroy(&dialog);
    }
    engine->runRealSeconds(Ads::kDefaultAdSeconds + 0.1);
    EXPECT_EQ(handled, 0);
    // The flag has to fall even when nobody is left to hear the outcome, or later saves would
    // still take an ad to be running.
    EXPECT_FALSE(RewardedVideoInterface::watchingAddOnly());
}

TEST_F(RewardedVideoInterfaceTest, ARequestWithoutAnAdIsRefusedForTheRequestorToo)
{
    // Keeps the first load from succeeding during the wait below.
    sdk().scriptNextLoad(Ads::LoadScript::fail(Ads::kErrorNoFill));
    RewardedVideoInterface::getInstance();
    VideoDialog& dialog = openDialog();
    int handled = 0;
    EXPECT_EQ(dialog.request.watch(
                  dialog, "WelcomeBack", VideoRequestors::WelcomeBack, [&](const std::string&) { ++handled; },
                  [&](const std::string&) { ++handled; }),
              RewardedVideoRequest::Status::NoAdReady);
    EXPECT_FALSE(dialog.request.isWatchingVideo());
    // After a refusal neither callback may come late: the returned status is the requestor's one
    // answer.
    engine->runRealSeconds(2.0);
    EXPECT_EQ(handled, 0);
}

} // namespace
