/*
 * Builds and schedules the game's local notifications through one shared path, send, which
 * computes the fire time, registers the channel, fills in the notification and hands it to the
 * platform. The channel and notifications built last stay in process state, where the getters and
 * the check methods read them. A check asks the platform for the state of an id, then schedules
 * the kept notification again or removes a delivered one.
 */
#include "game/foundation/NotificationManager.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/ProcessState.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/ZylLogger.h"

#include <string>

namespace
{
// An empty optional means that nothing has been built for that slot since the state was made.
struct Made
{
    std::optional<platform::NotificationChannel> channel;
    std::optional<platform::LocalNotification> barrier;
    std::optional<platform::LocalNotification> boost;
};

Made& made()
{
    return engine::processState<Made>();
}
} // namespace

// The reference points at the shared state itself, so it also shows the channel of a later send.
const std::optional<platform::NotificationChannel>& NotificationManager::defaultNotificationChannel()
{
    return made().channel;
}

const std::optional<platform::LocalNotification>& NotificationManager::barrierNotification()
{
    return made().barrier;
}

const std::optional<platform::LocalNotification>& NotificationManager::boostNotification()
{
    return made().boost;
}

bool NotificationManager::sendBarrierNotificationAndroid(float barrierTime)
{
    // barrierTime is a delay in seconds, not a clock time: 90 means a minute and a half from now.
    // The text is a fixed constant and does not go through ScriptTexts.
    return send({kBarrierNotificationId, kBarrierChannel, "Barrier Channel"}, kBarrierText, barrierTime,
                made().barrier);
}

bool NotificationManager::sendBoostNotificationAndroid(float seconds)
{
    return send({kBoostNotificationId, kBoostChannel, "Boost Channel"}, ScriptTexts::Localize("BoostRunsOut"), seconds,
                made().boost);
}

bool NotificationManager::sendOneDayNotificationAndroid()
{
    return send({kOneDayNotificationId, kOneDayChannel, "One Day Channel"}, ScriptTexts::Localize("DailyReward"),
                kOneDaySeconds, made().boost);
}

bool NotificationManager::sendComeBackNotificationAndroid()
{
    return send({kComeBackNotificationId, kComeBackChannel, "Come Back Channel"}, ScriptTexts::Localize("ComeBack"),
                kComeBackSeconds, made().boost);
}

bool NotificationManager::send(const Kind& kind, const std::string& text, double secondsAhead,
                               std::optional<platform::LocalNotification>& kept)
{
    const int64_t now = engine::DeviceClock::now();
    const int64_t fireTime = now + engine::DeviceClock::ticksFromSeconds(secondsAhead);
    // A zero or negative delay ends here before any state changes: with 0 seconds fireTime equals
    // now, so no channel is registered and kept still holds the earlier notification.
    if (fireTime <= now)
    {
        ZylLogger::Info("NotificationManager: notification " + std::to_string(kind.id) +
                        " would be due now or earlier; nothing is scheduled");
        return false;
    }
    platform::LocalNotifications& notifications = platform::LocalNotifications::instance();
    platform::NotificationChannel channel{kind.channel, kind.channelName, kChannelDescription,
                                          platform::NotificationImportance::High};
    notifications.registerChannel(channel);
    made().channel = channel;
    platform::LocalNotification notification;
    notification.id = kind.id;
    notification.title = ScriptTexts::Localize("CorvasoIsCalling");
    notification.text = text;
    notification.channelId = kind.channel;
    notification.fireTimeTicks = fireTime;
    notification.smallIcon = kSmallIcon;
    notification.largeIcon = kLargeIcon;
    // Kept before the platform answers, so it holds this notification even when schedule refuses
    // it.
    kept = notification;
    platform::SdkResult result = notifications.schedule(notification);
    if (!result.ok)
        ZylLogger::Error("NotificationManager: notification " + std::to_string(kind.id) +
                         " not scheduled: " + result.reason);
    return result.ok;
}

void NotificationManager::check(int id, const std::optional<platform::LocalNotification>& kept)
{
    platform::LocalNotifications& notifications = platform::LocalNotifications::instance();
    const platform::NotificationStatus status = notifications.status(id);
    // The platform may report an id as scheduled although nothing was built in this run; kept is
    // then empty and the notice stays as it is.
    if (status == platform::NotificationStatus::Scheduled && kept)
        notifications.schedule(*kept);
    else if (status == platform::NotificationStatus::Delivered)
        notifications.cancel(id);
}

void NotificationManager::checkBarrierNotification()
{
    check(kBarrierNotificationId, made().barrier);
}

void NotificationManager::checkBoostNotification()
{
    check(kBoostNotificationId, made().boost);
}

// A reminder the player has seen leaves the tray when the game opens.
void NotificationManager::start()
{
    platform::LocalNotifications& notifications = platform::LocalNotifications::instance();
    // The status is asked first so that reminders still waiting to fire are not cancelled with the
    // delivered ones.
    for (int id : {kBoostNotificationId, kBarrierNotificationId, kOneDayNotificationId, kComeBackNotificationId})
        if (notifications.status(id) == platform::NotificationStatus::Delivered)
            notifications.cancel(id);
}
