#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/StandInFile.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace platform
{
namespace
{
using nlohmann::json;

json toJson(const NotificationChannel& c)
{
    return {
        {"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", static_cast<int>(c.importance)}};
}

NotificationChannel channelFrom(const json& j)
{
    return {j.at("id").get<std::string>(), j.at("name").get<std::string>(), j.at("description").get<std::string>(),
            static_cast<NotificationImportance>(j.at("importance").get<int>())};
}

json toJson(const LocalNotification& n, NotificationStatus status)
{
    return {{"id", n.id},
            {"title", n.title},
            {"text", n.text},
            {"channelId", n.channelId},
            {"fireTimeTicks", n.fireTimeTicks},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"delivered", status == NotificationStatus::Delivered}};
}

LocalNotification notificationFrom(const json& j)
{
    return {j.at("id").get<int>(),
            j.at("title").get<std::string>(),
            j.at("text").get<std::string>(),
            j.at("channelId").get<std::string>(),
            j.at("fireTimeTicks").get<int64_t>(),
            j.at("smallIcon").get<std::string>(),
            j.at("largeIcon").get<std::string>()};
}
} // namespace

LocalNotifications::LocalNotifications() : _file(dataFile(kFileName))
{
    load();
}

LocalNotifications& LocalNotifications::instance()
{
    return instanceOf<LocalNotifications>();
}

void LocalNotifications::load()
{
    StandInFile::read(
        _file, "notifications",
        [this](const json& root)
        {
            for (const json& c : root.at("channels"))
            {
                NotificationChannel channel = channelFrom(c);
                _channels[channel.id] = channel;
            }
            for (const json& n : root.at("notifications"))
            {
                const NotificationStatus status =
                    n.at("delivered").get<bool>() ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
                LocalNotification notification = notificationFrom(n);
                _entries[notification.id] = Entry{notification, status};
            }
        },
        [this]
        {
            _channels.clear();
            _entries.clear();
        });
}

void LocalNotifications::save() const
{
    if (_file.empty())
        return;
    json root{{"channels", json::array()}, {"notifications", json::array()}};
    for (const auto& [id, channel] : _channels)
        root["channels"].push_back(toJson(channel));
    for (const auto& [id, entry] : _entries)
        root["notifications"].push_back(toJson(entry.notification, entry.status));
    StandInFile::write(_file, root.dump(2), "notifications", _writeFailing);
}

void LocalNotifications::registerChannel(const NotificationChannel& channel)
{
    _channels[channel.id] = channel;
    save();
}

std::optional<NotificationChannel> LocalNotifications::channel(const std::string& id) const
{
    auto it = _channels.find(id);
    if (it == _channels.end())
        return std::nullopt;
    return it->second;
}

SdkResult LocalNotifications::schedule(const LocalNotification& notification)
{
    if (_channels.count(notification.channelId) == 0)
        return SdkResult::refused("no channel registered with the id \"" + notification.channelId + "\"");
    _entries[notification.id] = Entry{notification, NotificationStatus::Scheduled};
    save();
    return SdkResult::success();
}

bool LocalNotifications::cancel(int id)
{
    if (_entries.erase(id) == 0)
        return false;
    save();
    return true;
}

void LocalNotifications::cancelAll()
{
    if (_entries.empty())
        return;
    _entries.clear();
    save();
}

NotificationStatus LocalNotifications::status(int id) const
{
    auto it = _entries.find(id);
    return it == _entries.end() ? NotificationStatus::Unknown : it->second.status;
}

std::optional<LocalNotification> LocalNotifications::notification(int id) const
{
    auto it = _entries.find(id);
    if (it == _entries.end())
        return std::nullopt;
    return it->second.notification;
}

void LocalNotifications::tick()
{
    const int64_t now = owner().clock().nowTicks();
    bool changed = false;
    for (auto& [id, entry] : _entries)
    {
        if (entry.status != NotificationStatus::Scheduled || entry.notification.fireTimeTicks > now)
            continue;
        entry.status = NotificationStatus::Delivered;
        changed = true;
        engine::Log::info("notification: " + entry.notification.title);
    }
    if (changed)
        save();
}

} // namespace platform
