// The device services as the game meets them: the connectivity flag of the business scenes on the
// platform's reachability (a FakeReachability), the not-connected panel, the low-memory alert and
// its report, the reminders' channels and the start's clean-up of shown ones, and the settings'
// reminder switch.
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/IInternetConnectionHandler.h"
#include "game/foundation/NotificationManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/ServerIdentity.h"
#include "game/online/InternetConnectionHandler.h"
#include "game/online/LowMemAlerter.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/LowMemoryMonitor.h"
#include "platform/net/UriEscape.h"
#include "platform/sdk/LocalNotifications.h"
#include "support/ScopedScene.h"

#include "ProfileFixture.h"

#include <gtest/gtest.h>

namespace
{
using platform::NotificationStatus;
using platform::Reachability;

// Both the link test and the switch test build their object paths on this prefix, so a change in
// the settings canvas has to be made here once.
constexpr const char* kContent = "SettingsCanvas/Settings/Settings_UI/Scroll View/Viewport/Content";

class DeviceServicesTest : public ProfileFixture
{
protected:
    // A scene load takes kPrepareFrames frames to prepare; the three frames on top give the new
    // scene's objects time to start before a test looks at them.
    void settleScenes() { frames(engine::SceneManager::kPrepareFrames + 3); }
    // False covers two states, an object that does not exist and one that is inactive itself or
    // through a parent. A test that needs to know an object is gone has to look it up with find
    // instead.
    bool shown(const std::string& path) const
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->activeInHierarchy();
    }
    // The assertion returns from this helper alone, not from the calling test, so after a failed
    // tap the caller runs on and fails at its next step as well.
    void openSettings()
    {
        ASSERT_TRUE(tap("Game_UI/Settings Button").clicked());
        settleScenes();
        gameSeconds(0.6);
    }
    static platform::LocalNotifications& notifications() { return platform::LocalNotifications::instance(); }
};

struct ReachabilityCase
{
    Reachability state;
    bool connected;
};

TEST_F(DeviceServicesTest, TheConnectivityFollowsTheReachabilityByTheNextPoll)
{
    openBusiness();
    EXPECT_TRUE(Service<IInternetConnectionHandler>::get().playerIsConnected()) << "set when the scene starts";
    // The scene starts connected and the states alternate, so the expected flag runs false, true,
    // false, true. Every step needs a change, and a flag left over from the step before fails its
    // check.
    for (const ReachabilityCase& c : {ReachabilityCase{Reachability::NotReachable, false},
                                      ReachabilityCase{Reachability::ReachableViaCarrierDataNetwork, true},
                                      ReachabilityCase{Reachability::NotReachable, false},
                                      ReachabilityCase{Reachability::ReachableViaLocalAreaNetwork, true}})
    {
        SCOPED_TRACE(static_cast<int>(c.state));
        reachability->set(c.state);
        // Two poll intervals and a little more hold at least one full poll, wherever within an
        // interval the state was changed.
        gameSeconds(InternetConnectionHandler::kPollSeconds * 2 + 0.05);
        EXPECT_EQ(Service<IInternetConnectionHandler>::get().playerIsConnected(), c.connected);
    }

    // Offline, a link of the settings shows the not-connected panel, which its button closes.
    reachability->set(Reachability::NotReachable);
    // The loop ended connected, so game time has to pass here for the flag to turn before the link
    // is tapped.
    gameSeconds(0.7);
    openSettings();
    ASSERT_TRUE(tap(std::string(kContent) + "/FacebookButton").clicked());
    const std::string panel = "SettingsCanvas/Settings/Settings_UI/NotConnectedPanel(Clone)";
    ASSERT_TRUE(shown(panel));
    EXPECT_EQ(text(panel + "/Text"), ScriptTexts::Localize("NotConnected"));
    ASSERT_TRUE(tap(panel + "/OKButton").clicked());
    // The closed panel has to be gone from the scene, not merely hidden. shown() would give false
    // for both, so the object itself is looked up.
    EXPECT_EQ(engine::GameObject::find(panel), nullptr);
}

TEST_F(DeviceServicesTest, LowMemoryBeforeAnyCanvasIsAlertedAndReportedOnceACanvasExists)
{
    // The report's path carries the user id and the secret, so the identity has to be stored
    // before the first low-memory signal.
    storeIdentity();
    testsupport::ScopedScene bare("Bare", [](engine::Scene& scene) { scene.createRoot("Nothing"); });
    testsupport::ScopedScene withCanvas("WithCanvas",
                                        [](engine::Scene& scene) { engine::UiFactory::createCanvas(scene, "Canvas"); });
    engine->scenes().loadScene("Bare");
    frames(engine::SceneManager::kPrepareFrames + 2);
    LowMemAlerter* alerter = LowMemAlerter::GetInstance();
    ASSERT_NE(alerter, nullptr);
    frames(1);
    // Two signals arrive while there is nothing to show the alert on. Both are counted, which
    // gives the 2 expected below, but together they lead to one alert and one report.
    platform::LowMemoryMonitor::of(*engine).simulateLowMemory();
    platform::LowMemoryMonitor::of(*engine).simulateLowMemory();
    frames(10);
    EXPECT_FALSE(alerter->alerted()) << "no canvas to show it on";
    EXPECT_TRUE(requestsOf("saveOutOfMemory").empty());

    // Additive loading keeps the bare scene and adds the canvas beside it, so the waiting alert
    // meets its canvas without a full scene change.
    engine->scenes().loadScene("WithCanvas", engine::LoadSceneMode::Additive);
    settleScenes();
    ASSERT_TRUE(waitForRequests("saveOutOfMemory", 1));
    frames(10);
    EXPECT_TRUE(alerter->alerted());
    EXPECT_EQ(alerter->lowMemCounter(), 2);
    // Comparing addresses shows that the alerter's own object now hangs under the canvas, and not
    // a copy of it.
    EXPECT_EQ(engine::GameObject::find("Canvas/" + std::string(LowMemAlerter::kObjectName)), &alerter->gameObject());
    const std::vector<std::string> sent = pathsOf("saveOutOfMemory");
    ASSERT_EQ(sent.size(), 1u);
    // The path is compared as a prefix ending in a slash: id, secret, then version, model and
    // system, each escaped into one segment. What follows that slash is left out of the
    // comparison.
    const std::string expected = path("saveOutOfMemory/") + kUserId + "/" + kSecret + "/" +
                                 platform::UriEscape::escape(platform::DeviceInfo::appVersion()) + "/" +
                                 platform::UriEscape::escape(platform::DeviceInfo::deviceModel()) + "/" +
                                 platform::UriEscape::escape(platform::DeviceInfo::operatingSystem()) + "/";
    EXPECT_EQ(sent[0].substr(0, expected.size()), expected);
    // The secret is part of the requested path, so a log line that printed the path unmasked would
    // fail here.
    expectNoLineHolds(kSecret);

    // A later report only counts; the continue button takes the alert off the canvas.
    platform::LowMemoryMonitor::of(*engine).simulateLowMemory();
    frames(10);
    EXPECT_EQ(alerter->lowMemCounter(), 3);
    EXPECT_EQ(pathsOf("saveOutOfMemory").size(), 1u);
    ASSERT_TRUE(tap("Canvas/LowMemoryAlerter/ContinueButton").clicked());
    // The two lookups tell detached from destroyed: the path through the canvas finds nothing,
    // while the bare name still finds the object.
    EXPECT_EQ(engine::GameObject::find("Canvas/LowMemoryAlerter"), nullptr);
    EXPECT_NE(engine::GameObject::find("LowMemoryAlerter"), nullptr) << "kept for the run";
}

TEST_F(DeviceServicesTest, TheStartCancelsShownRemindersAndQuittingArmsTheTwoOnTheirChannels)
{
    openBusiness();
    ASSERT_TRUE(NotificationManager::sendOneDayNotificationAndroid());
    // One second past the delay makes the reminder due, and the frames after it let the service
    // deliver it. Without the advance it would still be scheduled, and the start would have no
    // shown reminder to clear.
    clock->advance(NotificationManager::kOneDaySeconds + 1);
    frames(2);
    ASSERT_EQ(notifications().status(2), NotificationStatus::Delivered);
    // This one is sent after the clock was moved, so it is still waiting when the start scene
    // loads. That gives the clean-up one shown and one scheduled reminder to tell apart.
    ASSERT_TRUE(NotificationManager::sendComeBackNotificationAndroid());
    // A delay of 0 puts the fire time exactly at now, which is refused, and nothing is registered
    // under id 0.
    EXPECT_FALSE(NotificationManager::sendBarrierNotificationAndroid(0.f)) << "a fire time not after now";
    EXPECT_EQ(notifications().status(0), NotificationStatus::Unknown);

    engine->scenes().loadScene("StartScene");
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_EQ(notifications().status(2), NotificationStatus::Unknown) << "the shown reminder left the tray";
    EXPECT_EQ(notifications().status(3), NotificationStatus::Scheduled) << "a scheduled one stays";

    openBusiness();
    engine->quit();
    // What quitting must leave behind for one reminder: its id, the channel it is sent on with
    // that channel's visible name, and the delay from the moment of quitting.
    struct Armed
    {
        int id;
        const char* channel;
        const char* name;
        double seconds;
    };
    for (const Armed& armed :
         {Armed{2, "oneday_channel", "One Day Channel", NotificationManager::kOneDaySeconds},
          Armed{3, "comeback_channel", "Come Back Channel", NotificationManager::kComeBackSeconds}})
    {
        SCOPED_TRACE(armed.name);
        // This has to be an assertion, because the next line dereferences the notification, which
        // is there only if it was armed.
        ASSERT_EQ(notifications().status(armed.id), NotificationStatus::Scheduled);
        const platform::LocalNotification made = *notifications().notification(armed.id);
        EXPECT_EQ(made.channelId, armed.channel);
        // The exact comparison holds because neither the clock nor a frame is advanced between the
        // quit and this check, so now is still the moment of arming.
        EXPECT_EQ(made.fireTimeTicks,
                  engine::DeviceClock::now() + engine::DeviceClock::ticksFromSeconds(armed.seconds));
        EXPECT_EQ(made.smallIcon, "icon_0");
        EXPECT_EQ(made.largeIcon, "icon_1");
        const platform::NotificationChannel channel = *notifications().channel(armed.channel);
        EXPECT_EQ(channel.name, armed.name);
        EXPECT_EQ(channel.description, "Generic notifications");
        EXPECT_EQ(channel.importance, platform::NotificationImportance::High);
    }
}

TEST_F(DeviceServicesTest, TheSwitchStoresTheChoiceAndOffLeavesTheArmedReminderAndArmsNothing)
{
    openBusiness();
    // Going to the background arms the reminders just as quitting does, and the return leaves them
    // scheduled.
    engine->pause(true);
    engine->pause(false);
    ASSERT_EQ(notifications().status(3), NotificationStatus::Scheduled);
    const int64_t armedAt = notifications().notification(3)->fireTimeTicks;
    // With the one-day reminder removed, any later arming would show as a status other than
    // Unknown.
    notifications().cancel(2);

    openSettings();
    const std::string on = std::string(kContent) + "/Notifications/OnButton";
    const std::string off = std::string(kContent) + "/Notifications/OffButton";
    // The visible button names the present state, and a tap on it switches to the other one.
    // Tapping the on button therefore turns reminders off.
    EXPECT_TRUE(shown(on));
    EXPECT_FALSE(shown(off));
    ASSERT_TRUE(tap(on).clicked());
    // The stored value is inverted: 1 means off and 0 means on. The default of -1 keeps a missing
    // key apart from both.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Notifications", -1), 1);
    EXPECT_FALSE(shown(on));
    EXPECT_TRUE(shown(off));

    // The minute makes a second arming visible: a reminder armed again at the next pause would
    // fire 60 seconds later than armedAt.
    clock->advance(60.0);
    engine->pause(true);
    engine->pause(false);
    EXPECT_EQ(notifications().status(3), NotificationStatus::Scheduled) << "switching off cancels nothing";
    EXPECT_EQ(notifications().notification(3)->fireTimeTicks, armedAt) << "and the pause moved nothing";
    EXPECT_EQ(notifications().status(2), NotificationStatus::Unknown) << "nothing new is armed";

    gameSeconds(0.6);
    ASSERT_TRUE(tap(off).clicked());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Notifications", -1), 0);
    EXPECT_TRUE(shown(on));
    EXPECT_FALSE(shown(off));
}
} // namespace
