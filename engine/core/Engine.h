#pragma once
// The engine: owns the scenes, the lifecycle, time, the device clock, the random generator, the
// preferences, the bus and the modules, and runs the frame loop. One engine runs at a time; the
// static facades (Time, Random, PlayerPrefs, Bus::instance(), SceneManager::instance()) read it.
//
// One frame: modules' beginFrame (input, transfers) -> fixed steps (pending starts, fixedUpdate,
// modules' fixedStep) -> pending starts -> update -> routines -> invokes -> modules' afterUpdate ->
// lateUpdate -> layout (the UI's one flush of the frame) -> render -> end-of-frame routines -> deferred destroys ->
// scene operations -> endFrame.
#include "engine/core/Bus.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Guard.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine
{

struct EngineOptions
{
    /// The persistent data folder (preferences, save files); empty keeps preferences in memory.
    std::filesystem::path dataDir;
    /// Where text assets, sprites and sounds live; empty: the build's assets folder.
    std::filesystem::path assetsDir;
    double fixedDeltaTime = 0.02;
    /// Fixed seed for the random generator (tests); none: seeded from the device.
    std::optional<uint32_t> seed;
    /// The device clock; none: the system clock.
    std::shared_ptr<DeviceClock> clock;
};

class Engine
{
public:
    static constexpr double kDefaultFrameTime = 1.0 / 60.0;
    static constexpr const char* kPreferencesFile = "prefs.json";

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();

    const EngineOptions& options() const { return _options; }
    Lifecycle& lifecycle() { return _lifecycle; }
    SceneManager& scenes() { return *_scenes; }
    TimeState& time() { return _time; }
    const DeviceClock& clock() const { return *_clock; }
    void setClock(std::shared_ptr<DeviceClock> clock) { _clock = std::move(clock); }
    RandomSource& random() { return _random; }
    PreferenceStore& prefs() { return _prefs; }
    Bus& bus() { return _bus; }

    /// Modules may be added at any time, also from inside another module's callback.
    template <class T, class... Args> T& addModule(Args&&... args)
    {
        _modules.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T&>(*_modules.back());
    }
    /// The first module of type T. Game code asks for its services every frame, so the answer is
    /// kept per type for this engine (modules live as long as their engine); a type not found is
    /// searched again next time.
    template <class T> T* module() const
    {
        struct Cache
        {
            uint64_t engine = 0;
            T* module = nullptr;
        };
        static Cache cache;
        if (cache.engine == _id && cache.module)
            return cache.module;
        for (const auto& m : _modules)
            if (auto* t = dynamic_cast<T*>(m.get()))
            {
                cache = {_id, t};
                return t;
            }
        return nullptr;
    }
    /// Unique for every engine of the process, also when one is made where another one was.
    uint64_t id() const { return _id; }

    /// Runs one frame that took `frameSeconds` of real time.
    void step(double frameSeconds = kDefaultFrameTime);
    void runFrames(int frames, double frameSeconds = kDefaultFrameTime);
    /// Runs frames until `seconds` of game time (scaled) have passed.
    void runGameSeconds(double seconds, double frameSeconds = kDefaultFrameTime);
    /// Runs frames until `seconds` of real (unscaled) time have passed.
    void runRealSeconds(double seconds, double frameSeconds = kDefaultFrameTime);

    /// Tells every active component and module that the app pauses or resumes.
    void pause(bool paused);
    void focus(bool focused);
    bool paused() const { return _paused; }
    /// Tells everything that the app quits and saves the preferences. Runs once.
    void quit();
    bool hasQuit() const { return _quit; }

    /// Calls `f` on every component of every loaded scene (and the kept objects), in load order.
    void forEachComponent(const std::function<void(Component&)>& f);

private:
    void runFixedSteps();
    /// Calls `f` on every module by index, so a module added while the loop runs (a first use inside
    /// another module's callback) neither invalidates it nor misses its own call in this pass.
    /// A module's callback that throws (a click handler run from input) ends that callback only.
    template <class F> void forEachModule(F f)
    {
        for (size_t i = 0; i < _modules.size(); ++i)
            guarded("a module callback", [&] { f(*_modules[i]); });
    }

    EngineOptions _options;
    uint64_t _id;
    Engine* _previous;
    TimeState _time;
    std::shared_ptr<DeviceClock> _clock;
    RandomSource _random;
    PreferenceStore _prefs;
    Bus _bus;
    Lifecycle _lifecycle;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<std::unique_ptr<EngineModule>> _modules;
    double _fixedAccumulator = 0.0;
    bool _paused = false;
    bool _quit = false;
};

} // namespace engine
