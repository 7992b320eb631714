#pragma once
// The events an SDK stand-in reports: listeners connect and disconnect by id. Dispatch runs over a
// snapshot and skips a listener disconnected while it runs; one connected during a dispatch is
// called from the next emit on.
#include <functional>
#include <memory>
#include <vector>

namespace platform
{

template <class... Args> class SdkSignal
{
public:
    using Listener = std::function<void(Args...)>;

    /// Returns the id for disconnect().
    int connect(Listener listener)
    {
        auto slot = std::make_shared<Slot>(Slot{_nextId++, std::move(listener), true});
        _slots.push_back(slot);
        return slot->id;
    }

    void disconnect(int id)
    {
        std::erase_if(_slots,
                      [id](const std::shared_ptr<Slot>& s)
                      {
                          if (s->id != id)
                              return false;
                          s->alive = false;
                          return true;
                      });
    }

    void emit(Args... args) const
    {
        const std::vector<std::shared_ptr<Slot>> snapshot = _slots;
        for (const auto& slot : snapshot)
            if (slot->alive)
                slot->listener(args...);
    }

    size_t listenerCount() const { return _slots.size(); }

private:
    struct Slot
    {
        int id;
        Listener listener;
        bool alive;
    };

    std::vector<std::shared_ptr<Slot>> _slots;
    int _nextId = 1;
};

} // namespace platform
