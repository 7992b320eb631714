/*
 * Keeps the listeners of each key in subscription order and calls them directly from the
 * broadcast. Subscribing files the listener under its key and the key under its id; unsubscribing
 * goes from the id to the one list to search. Listeners are shared, so a running dispatch can hold
 * them while the lists change.
 */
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
    _listeners[key].push_back(std::make_shared<Listener>(Listener{id, &type, std::move(call)}));
    _keys.emplace(id, key);
    return id;
}

void Bus::unsubscribe(SubscriptionId id)
{
    auto key = _keys.find(id);
    // An unknown or already removed id is ignored, so unsubscribing twice does no harm.
    if (key == _keys.end())
        return;
    if (auto it = _listeners.find(key->second); it != _listeners.end())
        std::erase_if(it->second,
                      [id](const std::shared_ptr<Listener>& l)
                      {
                          if (l->id != id)
                              return false;
                          // Erasing does not reach the snapshot of a running dispatch; this flag
                          // does.
                          l->live = false;
                          return true;
                      });
    _keys.erase(key);
}

void Bus::clear()
{
    for (auto& [key, list] : _listeners)
        for (const std::shared_ptr<Listener>& l : list)
            l->live = false;
    _listeners.clear();
    _keys.clear();
}

size_t Bus::listenerCount(const std::string& key) const
{
    auto it = _listeners.find(key);
    return it == _listeners.end() ? 0 : it->second.size();
}

void Bus::dispatch(const std::string& key, const std::type_info& type, const std::any& payload, Mode mode)
{
    auto it = _listeners.find(key);
    // A list emptied by unsubscribing stays under its key, so it counts as no listener too.
    if (it == _listeners.end() || it->second.empty())
    {
        if (mode == Mode::RequireListener)
            Log::error("Bus: broadcasting message " + key + " but no listener found");
        return;
    }
    // A snapshot, so that listeners can change the list; one removed meanwhile is skipped.
    std::vector<std::shared_ptr<Listener>> snapshot = it->second;
    for (const std::shared_ptr<Listener>& l : snapshot)
    {
        if (!l->live)
            continue;
        // Keeps the any_cast in the subscriber's wrapper from throwing: an int sent to a float
        // listener is logged and skipped, and the remaining listeners still run.
        if (*l->type != type)
        {
            Log::error("Bus: listener of " + key + " expects another payload type");
            continue;
        }
        l->call(payload);
    }
}

} // namespace engine
