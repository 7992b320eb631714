/*
 * Runs the game frame by frame and keeps track of which engine is current. step() first sets the
 * frame's times, then calls modules, lifecycle phases and scene operations in a fixed order, so
 * later phases see what earlier ones changed. The run methods repeat step() until a frame count or
 * a time is reached. Pause, focus and quit go to the components through forEachComponent(), and
 * pause and quit then go on to the modules and the preferences.
 */
#include "engine/core/Engine.h"

#include "engine/core/FileCommit.h"
#include "engine/core/HierarchyListener.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace engine
{
namespace
{
Engine* g_current = nullptr;
uint64_t g_lastEngineId = 0;

/// The preferences' file, in a data folder where the commit a kill cut short is already completed or
/// dropped: the preferences are the first file of the folder that anything reads.
std::filesystem::path preferencesPath(const EngineOptions& options)
{
    if (options.dataDir.empty())
        return {};
    FileCommit::recover(options.dataDir);
    return options.dataDir / Engine::kPreferencesFile;
}
} // namespace

// The initializers read _options, since the parameter has already been moved from. The previous
// engine is remembered so the destructor can make it current again; nested engines therefore have
// to end in the reverse order of their making.
Engine::Engine(EngineOptions options)
    : _options(std::move(options)), _id(++g_lastEngineId), _previous(g_current),
      _clock(_options.clock ? _options.clock : std::make_shared<SystemClock>()),
      _random(_options.seed ? *_options.seed : std::random_device{}()), _prefs(preferencesPath(_options))
{
    _time.fixedDeltaTime = _options.fixedDeltaTime;
    g_current = this;
    // Made after g_current is set, so Engine::current() already answers during its construction.
    _scenes = std::make_unique<SceneManager>();
}

Engine::~Engine()
{
    // Scenes go before modules, and g_current changes last, so teardown code can still reach this
    // engine and its modules.
    _scenes->clear();
    _lifecycle.runDestroys();
    _scenes.reset();
    _modules.clear();
    g_current = _previous;
}

Engine& Engine::current()
{
    if (!g_current)
        throw std::logic_error("no engine is running");
    return *g_current;
}

Engine* Engine::currentOrNull()
{
    return g_current;
}

void Engine::step(double frameSeconds)
{
    _time.unscaledDeltaTime = frameSeconds;
    _time.unscaledTime += frameSeconds;
    // The cap comes before the scale: with a maximum of 0.1 and a scale of 2, a frame of 0.5 s
    // moves game time by 0.2 s, while unscaledTime gets the full 0.5 s.
    _time.deltaTime = std::min(frameSeconds, _time.maximumDeltaTime) * _time.timeScale;
    _time.time += _time.deltaTime;

    forEachModule([](EngineModule& m) { m.beginFrame(); });
    runFixedSteps();
    // Needed besides the call in the fixed steps, because a short frame may run no fixed step at
    // all.
    _lifecycle.runPendingStarts();
    _lifecycle.runUpdate();
    _lifecycle.runRoutines(RoutineRunner::Phase::AfterUpdate);
    _lifecycle.runInvokes(_time.time);
    forEachModule([](EngineModule& m) { m.afterUpdate(); });
    _lifecycle.runLateUpdate();
    if (HierarchyListener* listener = HierarchyListener::installed())
        listener->layoutPhase();
    forEachModule([](EngineModule& m) { m.render(); });
    _lifecycle.runRoutines(RoutineRunner::Phase::EndOfFrame);
    _lifecycle.runDestroys();
    _scenes->process();
    forEachModule([](EngineModule& m) { m.endFrame(); });
    ++_time.frameCount;
}

void Engine::runFixedSteps()
{
    // The accumulator is capped, so one long frame cannot demand an ever growing number of steps.
    double cap = _time.maximumDeltaTime * std::max(1.0, _time.timeScale);
    _fixedAccumulator = std::min(_fixedAccumulator + _time.deltaTime, cap);
    // At 60 frames a second and a step of 0.02, the first frame gathers 0.0167 and runs none; the
    // second reaches 0.0333, runs one and leaves 0.0133. The 1e-9 keeps a rounding error from
    // putting a due step off to the next frame.
    while (_fixedAccumulator + 1e-9 >= _time.fixedDeltaTime)
    {
        _fixedAccumulator -= _time.fixedDeltaTime;
        _time.fixedTime += _time.fixedDeltaTime;
        _time.inFixedStep = true;
        _lifecycle.runPendingStarts();
        _lifecycle.runFixedUpdate();
        forEachModule([](EngineModule& m) { m.fixedStep(); });
        _time.inFixedStep = false;
    }
}

void Engine::runFrames(int frames, double frameSeconds)
{
    for (int i = 0; i < frames; ++i)
        step(frameSeconds);
}

void Engine::runGameSeconds(double seconds, double frameSeconds)
{
    // The small margin saves an extra frame when the summed frame times end just short of the
    // target through rounding.
    const double end = _time.time + seconds - 1e-9;
    // A time scale of 0 would never get there: then it runs the real time instead.
    if (_time.timeScale <= 0.0)
        return runRealSeconds(seconds, frameSeconds);
    while (_time.time < end)
        step(frameSeconds);
}

void Engine::runRealSeconds(double seconds, double frameSeconds)
{
    const double end = _time.unscaledTime + seconds - 1e-9;
    while (_time.unscaledTime < end)
        step(frameSeconds);
}

void Engine::forEachComponent(const std::function<void(Component&)>& f)
{
    // Collected first, because a callback may create or destroy objects while the pass runs. Each
    // reference is checked again just before its call, and components added meanwhile are not
    // called in this pass.
    std::vector<Ref<Component>> all;
    std::function<void(GameObject&)> collect = [&](GameObject& o)
    {
        for (const auto& c : o.components())
            all.emplace_back(c.get());
        for (const auto& child : o.children())
            collect(*child);
    };
    _scenes->forEachInSearchOrder(
        [&](Scene& scene)
        {
            for (GameObject* root : scene.rootObjects())
                collect(*root);
        });
    // One component that throws (a quit that fails) does not keep the others from their call.
    for (const Ref<Component>& ref : all)
        if (Component* c = ref.get(); c && !c->isDestroyed())
            guarded("a callback of " + c->gameObject().name(), [&] { f(*c); });
}

void Engine::pause(bool paused)
{
    // Counts only a real change from paused to running; a repeated pause(false) still reaches the
    // callbacks but leaves the count alone.
    if (_paused && !paused)
        ++_time.resumeCount;
    _paused = paused;
    forEachComponent(
        [paused](Component& c)
        {
            if (c.isActiveAndEnabled())
                c.onApplicationPause(paused);
        });
    forEachModule([paused](EngineModule& m) { m.onPause(paused); });
    // Saved after the callbacks, so preferences they set are included.
    if (paused)
        _prefs.save();
}

void Engine::focus(bool focused)
{
    forEachComponent(
        [focused](Component& c)
        {
            if (c.isActiveAndEnabled())
                c.onApplicationFocus(focused);
        });
}

void Engine::quit()
{
    if (_quit)
        return;
    // Set before the callbacks, so a quit() called from one of them returns at once.
    _quit = true;
    forEachComponent(
        [](Component& c)
        {
            if (c.isActiveAndEnabled())
                c.onApplicationQuit();
        });
    forEachModule([](EngineModule& m) { m.onQuit(); });
    _prefs.save();
    // The app may end right after: what its actions committed reaches the disk first.
    FileCommit::waitForDisk();
}

} // namespace engine
