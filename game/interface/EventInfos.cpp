/*
 * Holds what is known about the special events, by event name, and carries it to and from the JSON
 * file. In use the data sits in insertion-ordered maps; for the file it passes through parallel
 * lists of keys and values, so Serialize must run before writing and DeSerialize after reading.
 * Setters create an event's record on demand, while plain queries leave the map as it is. Sprite
 * requests are passed on to the cache beside the container.
 */
#include "game/interface/EventInfos.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/ZylLogger.h"
#include "game/interface/EventInfoContainer.h"
#include "game/interface/EventInfoSpriteCache.h"
#include "platform/device/DataFolder.h"
#include "platform/json/JsonRecord.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace
{
/// Fills the map pair by pair from the lists, as far as the shorter goes; a repeated key keeps its
/// first value. Returns how many pairs were dropped.
size_t fillFromLists(InsertionOrderedMap<std::string>& map, const std::vector<std::string>& keys,
                     const std::vector<std::string>& vals)
{
    map.clear();
    const size_t n = std::min(keys.size(), vals.size());
    for (size_t i = 0; i < n; ++i)
        map.tryAdd(keys[i], vals[i]);
    // Counts unpaired and repeated entries in one step: the keys a, a, b with two values give 2
    // pairs and 1 map entry, so 3 - 1 = 2 were dropped.
    return std::max(keys.size(), vals.size()) - map.size();
}

void copyToLists(const InsertionOrderedMap<std::string>& map, std::vector<std::string>& keys,
                 std::vector<std::string>& vals)
{
    keys.clear();
    vals.clear();
    for (const auto& [key, val] : map)
    {
        keys.push_back(key);
        vals.push_back(val);
    }
}
} // namespace

EventInfos& EventInfos::getInstance(bool loadEventDataFromFile)
{
    return EventInfoContainer::getInstance(loadEventDataFromFile);
}

std::string EventInfos::filePath()
{
    // A data folder set in the engine's options goes before the platform's own.
    // EventInfoSpriteCache also takes the parent of this path as the limit for image files.
    const std::filesystem::path& folder = engine::Engine::current().options().dataDir;
    return ((folder.empty() ? platform::DataFolder::path() : folder) / kFileName).string();
}

bool EventInfos::isEventEnabled(const std::string& eventName) const
{
    const EventInfo4Scene* info = eventInfos4Scene.find(eventName);
    return info && info->enabled;
}

// An unknown event and an unknown property both give nullopt, and neither is created. The value is
// a copy, so it stays valid when the map changes.
std::optional<std::string> EventInfos::getProperty(const std::string& eventName,
                                                   const std::string& eventPropertyName) const
{
    const EventInfo4Scene* info = eventInfos4Scene.find(eventName);
    const std::string* value = info ? info->_eventPropertyHash.find(eventPropertyName) : nullptr;
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

// Finds the event's record or adds one whose sceneId is the event name. The reference leads into
// the map, so clearInfos ends its life.
EventInfos::EventInfo4Scene& EventInfos::getEventInfos4Scene(const std::string& eventName)
{
    if (EventInfo4Scene* info = eventInfos4Scene.find(eventName))
        return *info;
    EventInfo4Scene fresh;
    fresh.sceneId = eventName;
    return eventInfos4Scene.tryAdd(eventName, std::move(fresh));
}

void EventInfos::SetEventEnabled(const std::string& eventName, bool b)
{
    getEventInfos4Scene(eventName).enabled = b;
    // The search keeps a name from entering the list twice when an event is enabled repeatedly.
    if (b && std::find(_enabledEventNames.begin(), _enabledEventNames.end(), eventName) == _enabledEventNames.end())
        _enabledEventNames.push_back(eventName);
}

void EventInfos::addProperty(const std::string& eventName, const std::string& eventPropertyName, const std::string& val)
{
    // tryAdd keeps the value already there, so adding a property a second time does not change it;
    // addUrl follows the same rule.
    getEventInfos4Scene(eventName)._eventPropertyHash.tryAdd(eventPropertyName, val);
}

void EventInfos::addUrl(const std::string& eventName, const std::string& eventPropertyName, const std::string& url)
{
    getEventInfos4Scene(eventName)._eventUrlHash.tryAdd(eventPropertyName, url);
}

const InsertionOrderedMap<std::string>& EventInfos::getURLDict(const std::string& eventName)
{
    // Asking for an unknown event adds an empty record for it, so this query can change the map.
    return getEventInfos4Scene(eventName)._eventUrlHash;
}

void EventInfos::clearInfos()
{
    eventInfos4Scene.clear();
}

void EventInfos::Serialize()
{
    eventInfos4SceneKeys.clear();
    eventInfos4SceneVals.clear();
    // The loop needs a reference: the lists are filled in the map's own record first, and
    // push_back then copies that record with its lists up to date. Clearing the outer lists
    // beforehand keeps a second save from writing each event twice.
    for (auto& [name, info] : eventInfos4Scene)
    {
        copyToLists(info._eventPropertyHash, info._eventPropertyHashKeys, info._eventPropertyHashVals);
        copyToLists(info._eventUrlHash, info._eventUrlHashKeys, info._eventUrlHashVals);
        eventInfos4SceneKeys.push_back(name);
        eventInfos4SceneVals.push_back(info);
    }
}

void EventInfos::DeSerialize()
{
    eventInfos4Scene.clear();
    size_t dropped = 0;
    const size_t n = std::min(eventInfos4SceneKeys.size(), eventInfos4SceneVals.size());
    for (size_t i = 0; i < n; ++i)
    {
        EventInfo4Scene info = eventInfos4SceneVals[i];
        dropped += fillFromLists(info._eventPropertyHash, info._eventPropertyHashKeys, info._eventPropertyHashVals);
        dropped += fillFromLists(info._eventUrlHash, info._eventUrlHashKeys, info._eventUrlHashVals);
        // Asked separately because tryAdd returns the record and does not tell whether it was new.
        // The first record of a repeated event name wins, in line with fillFromLists.
        if (eventInfos4Scene.contains(eventInfos4SceneKeys[i]))
            ++dropped;
        else
            eventInfos4Scene.tryAdd(eventInfos4SceneKeys[i], std::move(info));
    }
    // Adds the events left without a partner: 3 keys and 2 values give 3 - 2 = 1.
    dropped += std::max(eventInfos4SceneKeys.size(), eventInfos4SceneVals.size()) - n;
    if (dropped > 0)
        ZylLogger::Error("EventInfos: " + std::to_string(dropped) + " unpaired or repeated entries of " +
                         std::string(kFileName) + " were left out");
}

bool EventInfos::SaveInfos()
{
    // While saving is stopped this returns false before the lists or the file are touched, so
    // false need not mean a failed write.
    if (SaveLoadManager::STOP_SAVING())
        return false;
    Serialize();
    if (engine::AtomicFile::write(filePath(), platform::JsonRecord::write(*this)))
        return true;
    ZylLogger::Error("EventInfos: cannot write " + filePath());
    return false;
}

// Empties this holder and returns a new one for the caller to put in its place. The result is
// never null: a file that cannot be read or parsed gives an empty holder.
std::unique_ptr<EventInfos> EventInfos::LoadInfos()
{
    clearInfos();
    auto loaded = std::make_unique<EventInfos>();
    std::optional<std::string> text = engine::AtomicFile::read(filePath());
    if (!text)
        return loaded;
    // Parsing goes into a separate object, so a record that breaks off halfway leaves nothing
    // behind in the returned holder.
    EventInfos parsed;
    if (platform::JsonStatus status = platform::JsonRecord::read(*text, parsed); !status)
    {
        ZylLogger::Error("EventInfos: " + std::string(kFileName) + " is damaged and was not read: " + status.error);
        return loaded;
    }
    parsed.DeSerialize();
    *loaded = std::move(parsed);
    return loaded;
}

std::optional<std::string> EventInfos::checkSpriteAvailability(const std::string& eventName,
                                                               const std::string& urlEventName)
{
    // Three answers are possible: nullopt when no events are known at all, an empty text when the
    // image file is available, and otherwise the reason why it is not.
    if (eventInfos4Scene.empty())
        return std::nullopt;
    return EventInfoSpriteCache::checkSpriteAvailability(*this, eventName, urlEventName);
}

const EventInfos::SpriteArray* EventInfos::getSprites(const std::string& eventName, const std::string& urlEventName,
                                                      int nSprites)
{
    // The cache is known only after the container has been made or adopted; until then a request
    // gives nullptr and starts no load.
    EventInfoSpriteCache* cache = EventInfoContainer::spriteCache();
    return cache ? cache->getSprites(*this, eventName, urlEventName, nSprites) : nullptr;
}

std::string EventInfos::progressText(int finished, int started)
{
    // Guards the division below when nothing has been started. Otherwise the share is rounded to
    // the nearest whole number, halves upward: 2 of 3 gives 67%, 1 of 8 is 12.5 and gives 13%.
    if (started <= 0)
        return "0%";
    const double percent = static_cast<double>(finished) / static_cast<double>(started) * 100.0;
    return std::to_string(static_cast<long>(std::lround(percent))) + "%";
}
