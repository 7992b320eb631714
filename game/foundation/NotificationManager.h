#pragma once
// The two local reminders the game schedules when the app goes away: the one-day reminder (id 2,
// 24 hours ahead, channel "oneday_channel", worded with the script text "DailyReward") and the
// come-back reminder (id 3, 12 hours ahead, channel "comeback_channel", worded "ComeBack"), both
// titled with the script text "CorvasoIsCalling".
class NotificationManager
{
public:
    static constexpr int kOneDayNotificationId = 2;
    static constexpr int kComeBackNotificationId = 3;
    static constexpr const char* kOneDayChannel = "oneday_channel";
    static constexpr const char* kComeBackChannel = "comeback_channel";
    static constexpr double kOneDaySeconds = 24 * 3600.0;
    static constexpr double kComeBackSeconds = 12 * 3600.0;

    /// Registers the channel and schedules the reminder; false when the platform refused it (logged).
    static bool sendOneDayNotificationAndroid();
    static bool sendComeBackNotificationAndroid();

private:
    static bool send(int id, const char* channel, const char* textKey, double secondsAhead);
};
