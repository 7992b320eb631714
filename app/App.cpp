#include "app/App.h"

#include "app/TesterTools.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/Renderer.h"
#include "game/foundation/GameManager.h"
#include "platform/device/DataFolder.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/Invites.h"
#include "platform/settings/Settings.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace app
{
namespace
{
std::atomic<bool> g_stopRequested{false};

void onSignal(int)
{
    g_stopRequested = true;
}

engine::SceneRegistration regEmpty(App::kEmptySceneName, [](engine::Scene& scene) { scene.createRoot("Main Camera"); });
} // namespace

App::App(AppOptions options) : _options(std::move(options))
{
    if (_options.logLevel)
        engine::Log::fixStderrLevel(_options.logLevel);
    if (_options.dataDir)
        platform::DataFolder::setOverride(*_options.dataDir);
    checkDataFolder();
    engine::EngineOptions engineOptions;
    engineOptions.dataDir = platform::DataFolder::path();
    _engine = std::make_unique<engine::Engine>(engineOptions);
    installModules();
    g_stopRequested = false;
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
}

App::~App()
{
    engine::AtomicFile::setSavingOff(false);
    if (_options.logLevel)
        engine::Log::fixStderrLevel(std::nullopt);
}

void App::installModules()
{
    // This run's settings, read from its own files (not those of an app that ran before it).
    platform::Settings::setCurrent(nullptr);
    platform::Settings::current();
    engine::InputOptions inputOptions;
    inputOptions.pollSystemEvents = !_options.headless;
    _input = &_engine->addModule<engine::InputModule>(inputOptions);
    engine::RendererOptions renderOptions;
    renderOptions.mode = _options.headless ? engine::RenderMode::Headless : engine::RenderMode::Window;
    if (const std::filesystem::path& data = _engine->options().dataDir; !data.empty())
        renderOptions.artCache = data / "cache" / "art";
    // A window keeps drawing frames while the art is rasterised; a headless run draws only its screenshot.
    if (!_options.headless)
        renderOptions.rasterThreads = engine::RasterWorkers::suggestedThreads();
    _renderer = &_engine->addModule<engine::Renderer>(renderOptions);
    // Added before the first frame, so that no module is first made inside another one's callback.
    platform::HttpClient::instance();
    _engine->addModule<engine::PhysicsModule>();
    // The link that opened the app goes to the invites SDK, as a phone hands it over.
    if (_options.link)
        platform::Invites::instance().openedThroughLink(*_options.link);
}

void App::installAudio()
{
    if (_options.headless)
        engine::AudioModule::installSilent(*_engine);
    else
    {
        std::string error;
        engine::AudioModule::installSdl(*_engine, &error);
        if (!error.empty())
            engine::Log::warning("no sound: " + error);
    }
}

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

void App::runFrame(double frameSeconds)
{
    _engine->step(frameSeconds);
    // Scheduled taps go through the same hit test as a player's tap.
    while (_nextTap < _options.taps.size() && _engine->time().time + 1e-9 >= _options.taps[_nextTap].atSeconds)
        TesterTools::tap(*_input, _options.taps[_nextTap++].path);
    // A scheduled key is pressed in the next frame, as a player's press between two frames is.
    while (_nextKey < _options.keys.size() && _engine->time().time + 1e-9 >= _options.keys[_nextKey].atSeconds)
        TesterTools::pressKey(*_input, _options.keys[_nextKey++].key);
}

bool App::stopRequested() const
{
    return g_stopRequested || _input->quitRequested();
}

// A data folder that cannot be made ends the run before it starts; one that cannot be written
// lets the game run without saving, said once here rather than at every write.
void App::checkDataFolder()
{
    engine::AtomicFile::setSavingOff(false);
    const std::filesystem::path folder = platform::DataFolder::path();
    std::string why;
    if (!platform::DataFolder::ensureExists())
        _dataFolderProblem = "the data folder " + folder.string() + " cannot be used: it is not a folder";
    else if (!engine::AtomicFile::folderWritable(folder, &why))
    {
        engine::Log::error("the data folder " + folder.string() + " cannot be written (" + why +
                           "): the game runs without saving");
        engine::AtomicFile::setSavingOff(true);
    }
}

std::string App::playerSummary() const
{
    engine::Scene* scene = _engine->scenes().activeScene();
    return "scene " + (scene ? scene->name() : std::string("none")) + ", cash " +
           GameManager::statics().cashMoney.ToString() + ", boss money " + std::to_string(GameManager::getBossMoney());
}

bool App::openRenderer()
{
    engine::RenderStatus opened = _renderer->open();
    if (opened || _options.headless)
    {
        if (!opened)
            std::fprintf(stderr, "ravelwick: %s\n", opened.message.c_str());
        return opened.ok;
    }
    engine::RenderStatus surface = _renderer->openHeadless();
    if (!surface)
    {
        std::fprintf(stderr, "ravelwick: no window (%s) and no drawing surface: %s\n", opened.message.c_str(),
                     surface.message.c_str());
        return false;
    }
    engine::Log::info("no window: " + opened.message);
    _noDisplay = true;
    _options.headless = true;
    if (!_options.seconds && !_options.frames)
        _options.seconds = kNoDisplaySeconds;
    if (!_options.screenshot)
        _options.screenshot = platform::DataFolder::path() / kNoDisplayScreenshot;
    return true;
}

int App::run()
{
    if (!_dataFolderProblem.empty())
    {
        std::fprintf(stderr, "ravelwick: %s\n", _dataFolderProblem.c_str());
        return 2;
    }
    if (!openRenderer())
        return 1;
    installAudio();
    _engine->scenes().loadScene(firstScene());
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int code = 0;
    while (!finished() && !stopRequested())
    {
        double elapsed = engine::Engine::kDefaultFrameTime;
        if (!_options.headless)
        {
            auto now = Clock::now();
            elapsed = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        // What the engine's own guards did not catch ends the run, still with a pause and a quit.
        if (!engine::guarded("a frame", [&] { runFrame(elapsed); }))
        {
            code = 1;
            break;
        }
        if (!_options.headless)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return finish(code);
}

// The end of every run that started: the tree and the last frame while the scenes still stand,
// then the pause and the quit that save.
int App::finish(int code)
{
    if (stopRequested())
        engine::Log::info("asked to end: pausing and quitting");
    if (_options.printTree)
        TesterTools::printTree(std::cout);
    if (_options.screenshot)
    {
        engine::RenderStatus written = _renderer->writePng(*_options.screenshot);
        if (!written)
        {
            std::fprintf(stderr, "ravelwick: the screenshot could not be written: %s\n", written.message.c_str());
            code = 1;
        }
    }
    if (!engine::guarded("the pause and quit",
                         [&]
                         {
                             _engine->pause(true);
                             _engine->quit();
                         }))
        code = 1;
    if (_noDisplay)
        std::printf("ravelwick: no display, so the game ran %g s without a window; the last frame is %s; %s\n",
                    _engine->time().time, _options.screenshot->string().c_str(), playerSummary().c_str());
    return code;
}

} // namespace app
