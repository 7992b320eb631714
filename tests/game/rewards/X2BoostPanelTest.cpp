// The x2 video boost dialog "BoostScene" over "Scene_A1", opened by the boost button.
#include "game/simulation/BusinessSceneFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/rewards/BoostPanelController.h"
#include "game/shop/ShopItemsManager.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/RewardedVideoAds.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"
#include "support/LoopbackServer.h"

namespace
{
using Ads = platform::RewardedVideoAds;
const std::string kWindow = "BoostCanvas/SafeAreaPanel/BoostPanel/Window";
const std::string kPlay = kWindow + "/Background2/PlayButton";
const std::string kBar = kWindow + "/Background2/ProgressBar";

// Every test starts with the business scene open, since the constructor opens it. The destructor
// clears the probe address because it is set through the static Settings::current(): a test's own
// address must not stay behind for the next test.
class X2BoostPanelTest : public BusinessSceneFixture
{
protected:
    X2BoostPanelTest() { openBusiness(); }
    ~X2BoostPanelTest() override { setProbe(""); }

    static void setProbe(const std::string& address)
    {
        platform::Settings::current().setString(platform::SettingKey::kReachabilityProbeAddress, address);
    }
    // The getInstance() call is made for its effect alone. Initializing and loading then take real
    // seconds, not game seconds, so the wait is the sum of both plus 0.1 s of margin. Without this
    // call a test starts with no ad ready.
    void loadAd()
    {
        RewardedVideoInterface::getInstance();
        engine->runRealSeconds(Ads::kInitializeSeconds + Ads::kLoadSeconds + 0.1);
    }
    // Waits in two steps: a few frames beyond the scene manager's prepare frames until the scene
    // is loaded, then 0.6 s of game time so that the next tap is not swallowed by the click
    // debounce. It returns void because gtest's ASSERT macros need that.
    void openDialog()
    {
        ASSERT_TRUE(tap("Game_UI/Bottom/BoostButton/Button").clicked());
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded(BoostPanelController::kSceneName));
        gameSeconds(0.6);
    }
    // Unloading takes a varying number of frames, so this polls and stops at the first frame
    // without the scene. The limit of 60 turns a dialog that never closes into a failure instead
    // of an endless loop.
    void closeDialog()
    {
        ASSERT_TRUE(tap(kWindow + "/TopBarHolder/CloseButton").clicked());
        for (int i = 0; i < 60 && sceneLoaded(BoostPanelController::kSceneName); ++i)
            frames(1);
        ASSERT_FALSE(sceneLoaded(BoostPanelController::kSceneName));
    }
    /// Sets the building's x2 boost to run r seconds more from now.
    void remaining(float r)
    {
        // A fresh BoostInfo comes first because the next call adds to the duration: on the old
        // record, r would come on top of the time still left. The frame afterwards lets an open
        // dialog show the new value.
        idle().boosts().boostInfo = BoostInfo(IdleBoosts::X2BoostName);
        idle().boosts().boostInfo.addBoostDurationAndStartBoost(r);
        frames(1);
    }
    std::string label() { return text(kPlay + "/PlayText"); }
    bool playable() { return engine::GameObject::find(kPlay)->getComponent<engine::Button>()->interactable(); }
    // The left and right edge of a piece as fractions of the bar's width, read from its anchors.
    // The piece must be findable, as the result is used unchecked; where a piece should be hidden,
    // the tests compare find() with nullptr instead.
    std::pair<float, float> span(const char* piece)
    {
        auto* rect = engine::GameObject::find(kBar + "/" + piece)->getComponent<engine::RectTransform>();
        return {rect->anchorMin().x, rect->anchorMax().x};
    }
};

// The dialog's animator has its flag "Bonus": the dialog opens without an animator warning, and the
// play button's video icon shows unless remove-ads is owned.
TEST_F(X2BoostPanelTest, ThePlayButtonShowsItsVideoIconUnlessRemoveAdsIsOwned)
{
    // Looks the icon up anew at each call, because the dialog is closed and opened again between
    // the two checks. A missing icon counts as not shown.
    auto iconShown = [&]
    {
        engine::GameObject* icon = engine::GameObject::find(kPlay)->findChild(BoostPanelController::kVideoIconObject);
        return icon && icon->activeInHierarchy();
    };
    openDialog();
    EXPECT_TRUE(iconShown());
    closeDialog();
    gameSeconds(0.6); // past the click debounce
    ShopItemsManager::state().removeAds = true;
    openDialog();
    // Put back before the check so that a failure cannot leave the flag set. No frame runs in
    // between, so the dialog still shows what it drew while the flag was true.
    ShopItemsManager::state().removeAds = false;
    EXPECT_FALSE(iconShown());
    EXPECT_FALSE(log.contains("Animator:", engine::LogLevel::Warning));
}

TEST_F(X2BoostPanelTest, AVideoAddsTwoHoursUntilTheDayIsFull)
{
    loadAd();
    openDialog();
    EXPECT_EQ(label(), "WATCH");
    EXPECT_TRUE(playable());
    EXPECT_EQ(text(kWindow + "/Background2/Description"), "x2 income for 2 hours in this building");
    EXPECT_FLOAT_EQ(span("TimeToBeAdded").second, 1.f / 12.f); // 7,200 s of 86,400 s
    EXPECT_EQ(engine::GameObject::find(kBar + "/RemainingTime"), nullptr) << "nothing runs yet";

    ASSERT_TRUE(tap(kPlay).clicked());
    EXPECT_EQ(label(), "PLAYING");
    engine->runRealSeconds(Ads::kDefaultAdSeconds + 0.1);
    EXPECT_FLOAT_EQ(idle().boosts().getRemainingBoostTimeInSeconds(), 7200.f);
    EXPECT_EQ(label(), "LOADING") << "the next ad is not loaded yet";
    EXPECT_FALSE(playable());
    // r = 7,200 s: the running part spans 0 to 1/12 of the bar, the next video's part (once an ad
    // is loaded) 1/12 to 2/12.
    EXPECT_FLOAT_EQ(span("RemainingTime").first, 0.f);
    EXPECT_FLOAT_EQ(span("RemainingTime").second, 1.f / 12.f);
    EXPECT_EQ(engine::GameObject::find(kBar + "/TimeToBeAdded"), nullptr) << "no video to add without an ad";
    EXPECT_EQ(text(kBar + "/ProgressBarText"), "2h");
    EXPECT_EQ(text(kWindow + "/Background2/Description"), "x2 income for 2 more hours in this building");
    EXPECT_EQ(text("Game_UI/Bottom/BoostButton/Button/BoostText"), "2h");
    // Loading the next ad starts once the first has been watched, so one more load time brings the
    // button back from LOADING to WATCH.
    engine->runRealSeconds(Ads::kLoadSeconds + 0.1);
    EXPECT_EQ(label(), "WATCH");
    EXPECT_FLOAT_EQ(span("TimeToBeAdded").first, 1.f / 12.f);
    EXPECT_FLOAT_EQ(span("TimeToBeAdded").second, 2.f / 12.f);

    // A video is offered only while its whole 7,200 s stay below the day's limit. 79,199 + 7,200 =
    // 86,399 s still fits, while 79,200 + 7,200 = 86,400 s reaches the limit exactly and already
    // counts as full.
    remaining(79199.f);
    EXPECT_EQ(label(), "WATCH");
    EXPECT_TRUE(playable());
    remaining(79200.f); // 86,400 s - 7,200 s
    EXPECT_EQ(label(), "FULL");
    EXPECT_FALSE(playable());
    EXPECT_EQ(engine::GameObject::find(kBar + "/TimeToBeAdded"), nullptr) << "no room for another video";
}

TEST_F(X2BoostPanelTest, WithoutAnAdTheButtonSaysWhetherTheProbeReachedTheNet)
{
    ravelwick::test::LoopbackServer server;
    server.respond("/probe", {});
    setProbe(server.url("probe"));
    loadAd();
    openDialog();
    // The one loaded ad is watched; the next ones fail to load.
    for (int i = 0; i < 20; ++i)
        Ads::instance().scriptNextLoad(Ads::LoadScript::fail(3));
    ASSERT_TRUE(tap(kPlay).clicked());
    engine->runRealSeconds(Ads::kDefaultAdSeconds + 0.5);
    // No ad is ready, but the probe gets its answer from the loopback server, so the label
    // promises a later ad. The second half of the test changes just the address and expects the
    // other label.
    EXPECT_EQ(label(), "LOADING");
    EXPECT_FALSE(playable());
    closeDialog();

    setProbe("http://127.0.0.1:1/"); // nothing listens there
    gameSeconds(0.6);
    openDialog();
    // Real time for the probe of the reopened dialog to fail; the label is read only after that.
    engine->runRealSeconds(0.5);
    EXPECT_EQ(label(), "No Connection");
    EXPECT_FALSE(playable());
}

TEST_F(X2BoostPanelTest, ClosingSetsTheBoostReminderFiveMinutesBeforeTheEnd)
{
    platform::LocalNotifications& notifications = platform::LocalNotifications::instance();
    struct Case
    {
        // r is the boost's remaining time in seconds. notificationsOff goes into the preference
        // "Notifications" as it is, where 1 means switched off, against what the key suggests. set
        // tells whether closing must leave a reminder scheduled.
        float r;
        int notificationsOff;
        bool set;
    };
    // 200 s is less than the 300 s lead, so the reminder would lie in the past and none is set.
    // The last case has time enough and differs from the first only in the preference.
    for (const Case& c : {Case{7200.f, 0, true}, Case{1000.f, 0, true}, Case{200.f, 0, false}, Case{7200.f, 1, false}})
    {
        SCOPED_TRACE(c.r);
        // Removes the reminder of the case before; otherwise its Scheduled status could pass for
        // this one's.
        notifications.cancel(1);
        engine::PlayerPrefs::SetInt("Notifications", c.notificationsOff);
        remaining(c.r);
        openDialog();
        closeDialog();
        ASSERT_EQ(notifications.status(1) == platform::NotificationStatus::Scheduled, c.set);
        if (c.set)
        {
            // The remaining time less 300 s: 6,900 s, and 700 s for a boost with 1,000 s left.
            const int64_t lead = static_cast<int64_t>(c.r) - 300;
            EXPECT_EQ(notifications.notification(1)->fireTimeTicks,
                      engine::DeviceClock::now() + lead * engine::DeviceClock::kTicksPerSecond);
        }
        // Past the debounce of the close tap, so that the next case's tap on the boost button
        // counts.
        gameSeconds(0.6);
    }
}
} // namespace
