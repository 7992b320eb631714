/*
 * Checks that scheduled notifications are kept in the data folder, fall due by the device clock
 * and can be replaced or cancelled by id. Tests move the manual clock forward and then run frames,
 * since a due notification is delivered by the frame loop and not by the clock itself. restart()
 * stands for closing and reopening the app, after which the instance is fetched again. A channel
 * has to be registered before a notification can be scheduled on it.
 */
#include "platform/sdk/LocalNotifications.h"
#include "SdkFixture.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace platform::testing
{
namespace
{
using ::testing::Contains;
using ::testing::Not;

// Fire times are in clock ticks, while clock().advance() in these tests is given seconds; mixing
// the two would put a notification far from its intended time.
constexpr int64_t kHour = 3600 * engine::DeviceClock::kTicksPerSecond;

LocalNotification note(int id, std::string title, std::string text, std::string channel, int64_t fireTicks)
{
    LocalNotification n;
    n.id = id;
    n.title = std::move(title);
    n.text = std::move(text);
    n.channelId = std::move(channel);
    n.fireTimeTicks = fireTicks;
    return n;
}

class LocalNotificationsTest : public SdkFixture
{
protected:
    LocalNotificationsTest()
    {
        _sink = engine::Log::addSink([this](engine::LogLevel, const std::string& line) { logged.push_back(line); });
    }
    ~LocalNotificationsTest() override { engine::Log::removeSink(_sink); }

    /// The come-back reminder in 12 hours and the daily reminder in 24, on their channels.
    void scheduleReminders()
    {
        LocalNotifications& n = LocalNotifications::instance();
        n.registerChannel(
            {"comeback_channel", "Come Back Channel", "Generic notifications", NotificationImportance::High});
        n.registerChannel({"oneday_channel", "One Day Channel", "Generic notifications", NotificationImportance::High});
        const int64_t now = clock().nowTicks();
        // The channels come first because schedule() refuses an id that is not registered. A
        // failed ASSERT here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(n.schedule(note(3, "Come back", "Your family waits", "comeback_channel", now + 12 * kHour)).ok);
        ASSERT_TRUE(n.schedule(note(2, "Daily reward", "Collect it", "oneday_channel", now + 24 * kHour)).ok);
    }

    std::vector<std::string> logged;

private:
    int _sink = 0;
};

TEST_F(LocalNotificationsTest, ScheduledNotificationsSurviveARestartAndFallDue)
{
    scheduleReminders();
    engine().runFrames(3);
    EXPECT_EQ(LocalNotifications::instance().status(3), NotificationStatus::Scheduled);

    restart();
    LocalNotifications& n = LocalNotifications::instance();
    EXPECT_EQ(n.status(3), NotificationStatus::Scheduled);
    EXPECT_EQ(n.status(2), NotificationStatus::Scheduled);
    ASSERT_TRUE(n.notification(3).has_value());
    EXPECT_EQ(n.notification(3)->text, "Your family waits");
    ASSERT_TRUE(n.channel("comeback_channel").has_value());
    EXPECT_EQ(n.channel("comeback_channel")->importance, NotificationImportance::High);

    // 12 * 3600 - 1 is 43199 s, one second before the come-back reminder is due. The two further
    // seconds below make 43201, just past it and still far from the daily reminder at 86400.
    clock().advance(12 * 3600 - 1);
    engine().runFrames(2);
    EXPECT_EQ(n.status(3), NotificationStatus::Scheduled) << "not before its time";
    clock().advance(2);
    engine().runFrames(1);
    EXPECT_EQ(n.status(3), NotificationStatus::Delivered);
    EXPECT_EQ(n.status(2), NotificationStatus::Scheduled);
    EXPECT_THAT(logged, Contains("notification: Come back"));

    restart();
    EXPECT_EQ(LocalNotifications::instance().status(3), NotificationStatus::Delivered) << "the delivered mark is kept";
}

TEST_F(LocalNotificationsTest, ANotificationDueWhileTheAppWasClosedIsDeliveredAtTheNextStart)
{
    scheduleReminders();
    restart();
    // 90000 s pass before this run first asks for the instance, so both fire times, 43200 and
    // 86400, already lie behind it when the first frame runs.
    clock().advance(25 * 3600);
    LocalNotifications& n = LocalNotifications::instance();
    engine().runFrames(1);
    EXPECT_EQ(n.status(2), NotificationStatus::Delivered);
    EXPECT_EQ(n.status(3), NotificationStatus::Delivered);
}

TEST_F(LocalNotificationsTest, CancelAndRescheduleByIdAndRefuseAnUnknownChannel)
{
    scheduleReminders();
    LocalNotifications& n = LocalNotifications::instance();
    // The refused notification leaves no record: its id stays Unknown even though its fire time is
    // already reached.
    const SdkResult refused = n.schedule(note(1, "Boost", "Runs out", "boost_channel", clock().nowTicks()));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.reason, "no channel registered with the id \"boost_channel\"");
    EXPECT_EQ(n.status(1), NotificationStatus::Unknown);

    // The same id replaces: the come-back reminder moves to one hour from now.
    ASSERT_TRUE(n.schedule(note(3, "Come back", "Sooner", "comeback_channel", clock().nowTicks() + kHour)).ok);
    EXPECT_TRUE(n.cancel(2));
    // The second cancel finds nothing under the id and says so by returning false.
    EXPECT_FALSE(n.cancel(2));
    restart();
    LocalNotifications& again = LocalNotifications::instance();
    EXPECT_EQ(again.status(2), NotificationStatus::Unknown);
    EXPECT_EQ(again.notification(3)->text, "Sooner");
    // 3601 s is just past the new time of one hour and well short of the first one of 12 hours, so
    // a delivery here shows that the old time was replaced and not merely added to.
    clock().advance(3601);
    engine().runFrames(1);
    EXPECT_EQ(again.status(3), NotificationStatus::Delivered);
    // Delivered notifications are forgotten too, and the restart below shows that the removal was
    // saved.
    again.cancelAll();
    EXPECT_EQ(again.status(3), NotificationStatus::Unknown);
    restart();
    EXPECT_EQ(LocalNotifications::instance().status(3), NotificationStatus::Unknown);
    EXPECT_THAT(logged, Not(Contains("notification: Daily reward")));
}

TEST_F(LocalNotificationsTest, AnUnreadableFileStartsEmptyAndIsReported)
{
    {
        // The temporary stream is closed at the end of the statement, so the cut-off JSON is on
        // disk before the instance is first used.
        std::ofstream(dataDir() / LocalNotifications::kFileName) << "{\"channels\": [";
    }
    LocalNotifications& n = LocalNotifications::instance();
    EXPECT_EQ(n.status(3), NotificationStatus::Unknown);
    EXPECT_THAT(logged, Contains(::testing::HasSubstr("notifications: unreadable")));
    // After an unreadable file the instance still has to take new channels and notifications.
    n.registerChannel({"comeback_channel", "Come Back Channel", "", NotificationImportance::High});
    EXPECT_TRUE(n.schedule(note(3, "Come back", "", "comeback_channel", clock().nowTicks() + kHour)).ok);
}

} // namespace
} // namespace platform::testing
