// The save-all before the app goes away, the upload of every save file to the game server, the
// pause and quit work and the two reminders scheduled then.
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/ISaveFileOwner.h"
#include "game/foundation/IShopManager.h"
#include "game/foundation/NotificationManager.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/ServerIdentity.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UriEscape.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

namespace
{
constexpr const char* kUploadRequest = "saveJSON/";
constexpr const char* kUploadSaveFormat = "1.0";
constexpr const char* kUploadLastPart = "0";

std::string pathPart(const std::string& text)
{
    return platform::UriEscape::escape(text) + "/";
}
} // namespace

void SaveLoadManager::SaveAllToServer()
{
    TutorialSettings::getInstance().Save(true);
    SaveFileOwners::saveAll(*this, true);
    Save(false, false);
    const std::string base = platform::Settings::current().getString(platform::SettingKey::kGameServerUrl);
    if (base.empty() || !ServerIdentity::stored())
        return; // no game server is configured, or no identity to send: nothing is sent
    std::string body = createAllJSonsString();
    const size_t bodyLength = body.size();
    _lastUpload = platform::HttpClient::instance().post(base + uploadUrl(), std::move(body));
    startRoutine(upload(_lastUpload, bodyLength));
}

// The address carries the user's secret: it is never logged. Every part is escaped as one path
// segment (the server's ids and versions are unchanged by it).
std::string SaveLoadManager::uploadUrl() const
{
    return std::string(kUploadRequest) + pathPart(ServerIdentity::userId()) + pathPart(ServerIdentity::secret()) +
           pathPart(kUploadSaveFormat) + pathPart(platform::DeviceInfo::appVersion()) +
           pathPart(platform::DeviceInfo::deviceModel()) + pathPart(platform::DeviceInfo::operatingSystem()) +
           kUploadLastPart;
}

// Ends when the request is done, or half a second after its body has gone out; the answer is not
// used and ending does not cancel the request.
engine::Routine SaveLoadManager::upload(std::shared_ptr<platform::HttpRequest> request, size_t bodyLength)
{
    double sentAt = -1.0;
    while (!request->isDone())
    {
        const double now = engine::Time::realtimeSinceStartup();
        if (sentAt < 0.0 && request->uploadedBytes() >= bodyLength)
            sentAt = now;
        if (sentAt >= 0.0 && now - sentAt >= kUploadSettleSeconds)
            co_return;
        co_await engine::nextFrame();
    }
}

// Pause and quit.

void SaveLoadManager::onApplicationPause(bool paused)
{
    IShopManager& shop = Service<IShopManager>::get();
    if (!paused)
    {
        RewardedVideoInterface::setWatchingAddOnly(false);
        shop.setStartedInAppPurchase(false);
        return;
    }
    if (!RewardedVideoInterface::watchingAddOnly() && !shop.startedInAppPurchase())
        pauseOrQuitWork();
}

void SaveLoadManager::onApplicationQuit()
{
    pauseOrQuitWork();
}

void SaveLoadManager::pauseOrQuitWork()
{
    Service<IEventTrackingBase>::get().startLogoutEventRequest();
    if (!_restartDialogShown) // the outdated game waits for its reset untouched
        SaveAllToServer();
    if (engine::PlayerPrefs::GetInt(kNotificationsKey, 0) == 0)
        scheduleReminders();
}

void SaveLoadManager::scheduleReminders()
{
    reschedule(NotificationManager::kOneDayNotificationId, &NotificationManager::sendOneDayNotificationAndroid);
    reschedule(NotificationManager::kComeBackNotificationId, &NotificationManager::sendComeBackNotificationAndroid);
}

// A scheduled reminder is moved to its new time, a delivered one only removed.
void SaveLoadManager::reschedule(int id, bool (*send)())
{
    platform::LocalNotifications& notifications = platform::LocalNotifications::instance();
    switch (notifications.status(id))
    {
    case platform::NotificationStatus::Scheduled:
        notifications.cancel(id);
        send();
        break;
    case platform::NotificationStatus::Delivered:
        notifications.cancel(id);
        break;
    case platform::NotificationStatus::Unknown:
        send();
        break;
    }
}
