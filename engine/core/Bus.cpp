#include "engine/core/Bus.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine
{

Bus& Bus::instance()
{
    return Engine::current().bus();
}

Bus::SubscriptionId Bus::add(const std::string& key, const std::type_info& type,
                             std::function<void(const std::any&)> call)
{
    SubscriptionId id = _nextId++;
    _listeners[key].push_back({id, &type, std::move(call)});
    return id;
}

void Bus::unsubscribe(SubscriptionId id)
{
    for (auto& [key, list] : _listeners)
        std::erase_if(list, [id](const Listener& l) { return l.id == id; });
}

bool Bus::subscribed(const std::string& key, SubscriptionId id) const
{
    auto it = _listeners.find(key);
    if (it == _listeners.end())
        return false;
    return std::any_of(it->second.begin(), it->second.end(), [id](const Listener& l) { return l.id == id; });
}

size_t Bus::listenerCount(const std::string& key) const
{
    auto it = _listeners.find(key);
    return it == _listeners.end() ? 0 : it->second.size();
}

void Bus::dispatch(const std::string& key, const std::type_info& type, const std::any& payload, Mode mode)
{
    auto it = _listeners.find(key);
    if (it == _listeners.end() || it->second.empty())
    {
        if (mode == Mode::RequireListener)
            Log::error("Bus: broadcasting message " + key + " but no listener found");
        return;
    }
    // A snapshot, so that listeners can change the list; each is checked again before its call.
    std::vector<Listener> snapshot = it->second;
    for (const Listener& l : snapshot)
    {
        if (!subscribed(key, l.id))
            continue;
        if (*l.type != type)
        {
            Log::error("Bus: listener of " + key + " expects another payload type");
            continue;
        }
        l.call(payload);
    }
}

} // namespace engine
