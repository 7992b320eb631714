#include "game/foundation/NotificationManager.h"

#include "engine/core/DeviceClock.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/ZylLogger.h"
#include "platform/sdk/LocalNotifications.h"

#include <string>

bool NotificationManager::sendOneDayNotificationAndroid()
{
    return send(kOneDayNotificationId, kOneDayChannel, "DailyReward", kOneDaySeconds);
}

bool NotificationManager::sendBoostNotificationAndroid(float seconds)
{
    return send(kBoostNotificationId, kBoostChannel, "BoostRunsOut", seconds);
}

bool NotificationManager::sendComeBackNotificationAndroid()
{
    return send(kComeBackNotificationId, kComeBackChannel, "ComeBack", kComeBackSeconds);
}

bool NotificationManager::send(int id, const char* channel, const char* textKey, double secondsAhead)
{
    platform::LocalNotifications& notifications = platform::LocalNotifications::instance();
    notifications.registerChannel({channel, channel, {}, platform::NotificationImportance::Default});
    platform::LocalNotification reminder;
    reminder.id = id;
    reminder.title = ScriptTexts::Localize("CorvasoIsCalling");
    reminder.text = ScriptTexts::Localize(textKey);
    reminder.channelId = channel;
    reminder.fireTimeTicks = engine::DeviceClock::now() + engine::DeviceClock::ticksFromSeconds(secondsAhead);
    platform::SdkResult result = notifications.schedule(reminder);
    if (!result.ok)
        ZylLogger::Error("NotificationManager: reminder " + std::to_string(id) + " not scheduled: " + result.reason);
    return result.ok;
}
