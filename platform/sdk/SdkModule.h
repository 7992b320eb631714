#pragma once
// Base of the SDK stand-ins. Each one is a module of the engine that created it; what a real SDK
// reports asynchronously is queued here and delivered on the main thread at the start of a later
// frame (never inside the call that caused it), measured in real (unscaled) time.
#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace platform
{

class SdkModule : public engine::EngineModule
{
public:
    SdkModule();

    /// Delivers the queued events that are due, in the order they fell due (ties: in posting order).
    /// Events posted by a delivered event wait for a later frame.
    void beginFrame() override;

protected:
    /// The stand-in `T` of the current engine, added as a module on first use.
    template <class T> static T& instanceOf()
    {
        engine::Engine& e = engine::Engine::current();
        if (T* existing = e.module<T>())
            return *existing;
        return e.addModule<T>();
    }

    /// Queues `event` for the first frame that starts at least `delaySeconds` of real time from now;
    /// returns an id for cancel().
    uint64_t post(double delaySeconds, std::function<void()> event);
    void cancel(uint64_t id);
    /// Called at the start of each frame after the due events; per-frame state of a stand-in.
    virtual void tick() {}

    engine::Engine& owner() const { return _engine; }
    /// Real seconds since the owning engine started.
    double realNow() const;
    /// The file `name` in the data folder; empty when the engine keeps no data folder.
    std::filesystem::path dataFile(std::string_view name) const;

private:
    struct Pending
    {
        double due;
        uint64_t id;
        std::function<void()> event;
    };

    engine::Engine& _engine;
    std::vector<Pending> _pending;
    /// Ids cancelled during this frame's delivery, so an event already taken out is skipped too.
    std::vector<uint64_t> _cancelledWhileDelivering;
    uint64_t _nextId = 1;
};

} // namespace platform
