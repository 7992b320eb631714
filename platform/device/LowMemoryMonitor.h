#pragma once
// The platform's low-memory notification. Every few seconds of real time the monitor reads the
// machine's memory; when the available memory falls below the threshold it tells its listeners
// once, and again only after the memory has recovered and fallen low anew. Listeners are called on
// the main thread at the end of a frame; one may remove itself or others while it is called (a
// removed listener is not called afterwards).
#include "engine/core/EngineModule.h"
#include "platform/device/MemoryInfo.h"

#include <functional>
#include <vector>

namespace engine
{
class Engine;
}

namespace platform
{

class LowMemoryMonitor : public engine::EngineModule
{
public:
    using Listener = std::function<void()>;
    using MemoryReader = std::function<MemoryInfo()>;
    static constexpr double kCheckIntervalSeconds = 5.0;
    /// Low: less than a twentieth of the memory available, or less than 256 MiB, whichever is lower.
    static constexpr uint64_t kLowAvailableCap = 256ULL * 1024 * 1024;

    explicit LowMemoryMonitor(MemoryReader reader = &MemoryInfo::read,
                              double checkIntervalSeconds = kCheckIntervalSeconds);

    int addListener(Listener listener);
    void removeListener(int id);
    size_t listenerCount() const;

    /// Tells the listeners now, as a real low-memory report would (tests, debugging).
    void simulateLowMemory() { notify(); }
    static bool isLow(const MemoryInfo& memory);

    /// The monitor of the engine, added on first use.
    static LowMemoryMonitor& of(engine::Engine& engine);

    void endFrame() override;

private:
    void notify();

    struct Entry
    {
        int id;
        Listener call;
    };
    MemoryReader _reader;
    double _interval;
    double _nextCheck = 0.0;
    bool _low = false;
    std::vector<Entry> _listeners;
    int _nextId = 1;
};

} // namespace platform
