#pragma once
// The local notifications of the game: the boost reminder (id 1, channel "boost_channel", worded
// "BoostRunsOut"), set by the x2 boost dialog, and the two reminders scheduled when the app goes
// away: the one-day reminder (id 2, 24 hours ahead, channel "oneday_channel", worded with the script
// text "DailyReward") and the come-back reminder (id 3, 12 hours ahead, channel "comeback_channel",
// worded "ComeBack"); all titled with the script text "CorvasoIsCalling".
class NotificationManager
{
public:
    static constexpr int kBoostNotificationId = 1;
    static constexpr int kOneDayNotificationId = 2;
    static constexpr int kComeBackNotificationId = 3;
    static constexpr const char* kBoostChannel = "boost_channel";
    static constexpr const char* kOneDayChannel = "oneday_channel";
    static constexpr const char* kComeBackChannel = "comeback_channel";
    static constexpr double kOneDaySeconds = 24 * 3600.0;
    static constexpr double kComeBackSeconds = 12 * 3600.0;

    /// Registers the channel and schedules the reminder; false when the platform refused it (logged).
    static bool sendOneDayNotificationAndroid();
    /// The boost reminder, the given seconds from now.
    static bool sendBoostNotificationAndroid(float seconds);
    static bool sendComeBackNotificationAndroid();

private:
    static bool send(int id, const char* channel, const char* textKey, double secondsAhead);
};
