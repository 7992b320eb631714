#pragma once
// Stand-in of the platform's local notifications: channels, notifications with explicit ids and
// fire times on the device clock (local ticks), cancel, and a status per id. Everything is kept in
// a file of the data folder, written atomically, so scheduled notifications outlive the app. Each
// frame a scheduled notification whose time has come is marked delivered and shown (logged at
// info as "notification: <title>"); one that fell due while the app was closed is marked at the
// first frame of the next run. Delivered notifications stay until cancelled.
#include "platform/sdk/SdkModule.h"
#include "platform/sdk/SdkResult.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace platform
{

enum class NotificationImportance
{
    Low,
    Default,
    High
};

struct NotificationChannel
{
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification
{
    int id = 0;
    std::string title;
    std::string text;
    std::string channelId;
    /// Device-clock local ticks (engine::DeviceClock::nowTicks).
    int64_t fireTimeTicks = 0;
    std::string smallIcon;
    std::string largeIcon;
};

enum class NotificationStatus
{
    Unknown,
    Scheduled,
    Delivered
};

class LocalNotifications : public SdkModule
{
public:
    static constexpr const char* kFileName = "sdk-notifications.json";

    LocalNotifications();
    static LocalNotifications& instance();

    /// Registers the channel, or updates it when its id is known.
    void registerChannel(const NotificationChannel& channel);
    std::optional<NotificationChannel> channel(const std::string& id) const;
    /// Schedules the notification under its id, replacing one with the same id. Refused for an
    /// unregistered channel.
    SdkResult schedule(const LocalNotification& notification);
    /// Removes it, scheduled or delivered; false when the id is not known.
    bool cancel(int id);
    void cancelAll();
    NotificationStatus status(int id) const;
    std::optional<LocalNotification> notification(int id) const;

private:
    struct Entry
    {
        LocalNotification notification;
        NotificationStatus status = NotificationStatus::Scheduled;
    };

    void tick() override;
    void load();
    void save() const;

    std::filesystem::path _file;
    mutable bool _writeFailing = false;
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, Entry> _entries;
};

} // namespace platform
