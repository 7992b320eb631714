#pragma once
// A list of listeners called in the order they were added. addListener returns an id for
// removeListener; a listener removed (or added) while the event runs is skipped (or waits for the
// next invoke), so a listener may remove itself or others safely.
#include "engine/core/Guard.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{

template <class... Args> class UiEvent
{
public:
    using Listener = std::function<void(Args...)>;

    int addListener(Listener listener)
    {
        int id = _nextId++;
        _listeners.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), true}));
        return id;
    }
    /// Returns whether a listener with that id was registered.
    bool removeListener(int id)
    {
        auto it = std::find_if(_listeners.begin(), _listeners.end(), [id](const auto& e) { return e->id == id; });
        if (it == _listeners.end())
            return false;
        (*it)->alive = false;
        _listeners.erase(it);
        return true;
    }
    void removeAllListeners()
    {
        for (auto& e : _listeners)
            e->alive = false;
        _listeners.clear();
    }
    size_t listenerCount() const { return _listeners.size(); }

    /// A listener that throws (a click refused with an exception) ends its own call only; the
    /// other listeners still run.
    void invoke(Args... args) const
    {
        auto snapshot = _listeners;
        for (const auto& e : snapshot)
            if (e->alive)
                guarded("a listener", [&] { e->listener(args...); });
    }

private:
    struct Entry
    {
        int id;
        Listener listener;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> _listeners;
    int _nextId = 1;
};

} // namespace engine
