#pragma once
// The local notifications of the game, all titled with the script text "CorvasoIsCalling", with the
// small icon "icon_0" and the large icon "icon_1", each on its channel (registered again, with the
// description "Generic notifications" and high importance, before it is sent): the removed-blockade
// notice (id 0, "barrier_channel"), the boost reminder (id 1, "boost_channel", worded "BoostRunsOut"),
// set by the x2 boost dialog, and the two reminders scheduled when the app goes away: the one-day
// reminder (id 2, 24 hours ahead, "oneday_channel", worded "DailyReward") and the come-back reminder
// (id 3, 12 hours ahead, "comeback_channel", worded "ComeBack"). A fire time not after now
// schedules nothing. The component (on "Scripts" of the start scene) removes the shown ones from
// the tray when it starts.
#include "engine/core/Component.h"
#include "platform/sdk/LocalNotifications.h"

#include <optional>
#include <string>

class NotificationManager : public engine::Component
{
public:
    static constexpr int kBarrierNotificationId = 0;
    static constexpr int kBoostNotificationId = 1;
    static constexpr int kOneDayNotificationId = 2;
    static constexpr int kComeBackNotificationId = 3;
    static constexpr const char* kBarrierChannel = "barrier_channel";
    static constexpr const char* kBoostChannel = "boost_channel";
    static constexpr const char* kOneDayChannel = "oneday_channel";
    static constexpr const char* kComeBackChannel = "comeback_channel";
    static constexpr const char* kChannelDescription = "Generic notifications";
    static constexpr const char* kSmallIcon = "icon_0";
    static constexpr const char* kLargeIcon = "icon_1";
    static constexpr const char* kBarrierText = "Your blockade has been removed come back soon!";
    static constexpr double kOneDaySeconds = 24 * 3600.0;
    static constexpr double kComeBackSeconds = 12 * 3600.0;

    /// Registers the channel and schedules the notice; false when it lies not after now or the
    /// platform refused it (logged).
    static bool sendBarrierNotificationAndroid(float barrierTime);
    static bool sendOneDayNotificationAndroid();
    /// The boost reminder, the given seconds from now.
    static bool sendBoostNotificationAndroid(float seconds);
    static bool sendComeBackNotificationAndroid();
    /// A scheduled notice is scheduled again as last made; a shown one is removed.
    static void checkBarrierNotification();
    static void checkBoostNotification();

    /// The channel registered last and the notifications made last (none before the first).
    static const std::optional<platform::NotificationChannel>& defaultNotificationChannel();
    static const std::optional<platform::LocalNotification>& barrierNotification();
    static const std::optional<platform::LocalNotification>& boostNotification();

protected:
    void start() override;

private:
    struct Kind
    {
        int id;
        const char* channel;
        const char* channelName;
    };
    static bool send(const Kind& kind, const std::string& text, double secondsAhead,
                     std::optional<platform::LocalNotification>& kept);
    static void check(int id, const std::optional<platform::LocalNotification>& kept);
};
