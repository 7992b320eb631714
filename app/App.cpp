#include "app/App.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace app
{
namespace
{
std::atomic<bool> g_stopRequested{false};

void onSignal(int) { g_stopRequested = true; }

engine::SceneRegistration regEmpty(App::kEmptySceneName, [](engine::Scene& scene) { scene.createRoot("Main Camera"); });

std::filesystem::path defaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "ravelwick";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/ravelwick";
    return std::filesystem::temp_directory_path() / "ravelwick";
}
} // namespace

App::App(AppOptions options) : _options(std::move(options))
{
    engine::EngineOptions engineOptions;
    engineOptions.dataDir = _options.dataDir ? *_options.dataDir : defaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(engineOptions.dataDir, ec);
    _engine = std::make_unique<engine::Engine>(engineOptions);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
}

App::~App() = default;

std::string App::firstScene()
{
    auto list = engine::SceneManager::buildList();
    return list.empty() ? kEmptySceneName : list.front();
}

bool App::finished() const
{
    const engine::TimeState& t = _engine->time();
    if (_options.frames && t.frameCount >= *_options.frames)
        return true;
    if (_options.seconds && t.time + 1e-9 >= *_options.seconds)
        return true;
    return false;
}

void App::runFrame(double frameSeconds) { _engine->step(frameSeconds); }

int App::run()
{
    _engine->scenes().loadScene(firstScene());
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!finished() && !g_stopRequested)
    {
        if (_options.headless)
        {
            runFrame(engine::Engine::kDefaultFrameTime);
            continue;
        }
        auto now = Clock::now();
        double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        runFrame(elapsed);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (g_stopRequested)
        engine::Log::info("asked to end: pausing and quitting");
    _engine->pause(true);
    _engine->quit();
    return 0;
}

} // namespace app
