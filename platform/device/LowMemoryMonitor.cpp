#include "platform/device/LowMemoryMonitor.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace platform
{

LowMemoryMonitor::LowMemoryMonitor(MemoryReader reader, double checkIntervalSeconds)
    : _reader(std::move(reader)), _interval(checkIntervalSeconds)
{
}

LowMemoryMonitor& LowMemoryMonitor::of(engine::Engine& engine)
{
    if (auto* monitor = engine.module<LowMemoryMonitor>())
        return *monitor;
    return engine.addModule<LowMemoryMonitor>();
}

int LowMemoryMonitor::addListener(Listener listener)
{
    _listeners.push_back({_nextId, std::move(listener)});
    return _nextId++;
}

void LowMemoryMonitor::removeListener(int id)
{
    // Only emptied here: a dispatch in progress walks the list by index and skips empty entries.
    for (auto& entry : _listeners)
        if (entry.id == id)
            entry.call = nullptr;
}

size_t LowMemoryMonitor::listenerCount() const
{
    return static_cast<size_t>(
        std::count_if(_listeners.begin(), _listeners.end(), [](const Entry& e) { return static_cast<bool>(e.call); }));
}

bool LowMemoryMonitor::isLow(const MemoryInfo& memory)
{
    if (memory.totalBytes == 0)
        return false; // nothing known
    return memory.availableBytes < std::min(memory.totalBytes / 20, kLowAvailableCap);
}

void LowMemoryMonitor::endFrame()
{
    const double now = engine::Time::realtimeSinceStartup();
    if (now < _nextCheck)
        return;
    _nextCheck = now + _interval;
    const bool low = isLow(_reader());
    if (low && !_low)
        notify();
    _low = low;
}

void LowMemoryMonitor::notify()
{
    // Listeners added during the dispatch wait for the next report.
    const size_t count = _listeners.size();
    for (size_t i = 0; i < count; ++i)
    {
        Listener call = _listeners[i].call; // a copy: the listener may remove itself
        if (call)
            call();
    }
    std::erase_if(_listeners, [](const Entry& e) { return !e.call; });
}

} // namespace platform
