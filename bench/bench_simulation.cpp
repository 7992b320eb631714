// What players feel of the simulation, headless: one frame of a late-game business (30 floors
// unlocked, every stage managed; its counter "xReferenceFrame" is its time over the engine's
// reference frame, measured first in the same run), the same frame drawn offscreen, a frame with the
// blockade over floor 6 showing, one hour of game time at 60 frames per second, one frame of the
// world map with every business owned, the start from launch to the first frame of "Scene_A1",
// saving all files, the frame of a level bought with its files written at once or committed, and
// settling 30 days away.
#include "bench/ReferenceScene.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/FileCommit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/Renderer.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IMapController.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/StartSceneLayout.h"
#include "game/interface/MapController.h"
#include "game/simulation/BusinessScene.h"
#include "game/simulation/FloorIdle.h"
#include "game/simulation/IdleManager.h"
#include "game/simulation/OfflineManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace
{
constexpr const char* kLateGameScene = "Scene_F4";
constexpr int kLateGameFloors = 30;
constexpr double kFrame = 1.0 / 60.0;

/// A fresh data folder, removed at the end.
class DataFolder
{
public:
    DataFolder()
    {
        static int counter = 0;
        _path = std::filesystem::temp_directory_path() /
                ("ravelwick-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(_path);
    }
    ~DataFolder() { std::filesystem::remove_all(_path); }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A headless game: its own data folder, a device clock the benchmark moves, no window.
class HeadlessGame
{
public:
    explicit HeadlessGame(engine::RenderMode mode = engine::RenderMode::Headless, bool artCache = false,
                          int rasterThreads = 0)
        : _mode(mode), _artCache(artCache), _rasterThreads(rasterThreads)
    {
        start();
    }
    ~HeadlessGame() { engine.reset(); }

    void start()
    {
        engine::Log::setStderrEnabled(false);
        engine::EngineOptions options;
        options.dataDir = folder.path();
        options.seed = 1;
        options.clock = clock;
        engine = std::make_unique<engine::Engine>(options);
        engine::RendererOptions render;
        render.mode = _mode;
        if (_artCache)
            render.artCache = folder.path() / "cache" / "art";
        render.rasterThreads = _rasterThreads;
        if (!engine->addModule<engine::Renderer>(render).open())
            throw std::runtime_error("the renderer did not open");
        engine::AudioModule::installSilent(*engine);
    }
    void restart()
    {
        engine->quit();
        engine.reset();
        start();
    }
    void open(const char* scene)
    {
        engine->scenes().loadScene(scene);
        engine->runFrames(engine::SceneManager::kPrepareFrames + 2, kFrame);
    }

    DataFolder folder;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine;

private:
    engine::RenderMode _mode;
    bool _artCache;
    int _rasterThreads;
};

/// The first `floors` floors unlocked and managed, at levels a late game has; elevator and base
/// managed. With fewer than six floors, the blockade of floor 6 shows once the scene opens again.
void makeLateGame(HeadlessGame& game, int floors = kLateGameFloors)
{
    game.open(kLateGameScene);
    IdleManager& idle = *IdleManager::find();
    for (int i = 0; i < floors; ++i)
    {
        FloorIdleProps& record = idle.HellIdles.at(static_cast<size_t>(i));
        record.unlocked = true;
        record.idleLevel = 200 - 5 * i;
        if (FloorIdle* floor = idle.lookups().getFloorIdle(-1 - i))
            floor->hireManagerAndReturnIndex(IdleNumber(0.0));
    }
    idle.elevatorIdle.idleLevel = 400;
    idle.baseIdle.idleLevel = 400;
    engine::GameObject::find(IdleManager::kElevatorObject)
        ->getComponent<IdleBase>()
        ->hireManagerAndReturnIndex(IdleNumber(0.0));
    engine::GameObject::find(IdleManager::kBaseObject)
        ->getComponent<IdleBase>()
        ->hireManagerAndReturnIndex(IdleNumber(0.0));
    // Saved and opened again, so the building lays itself out with every floor open and staffed.
    Service<ISaveLoadManager>::get().Save(false, false);
    game.open(kLateGameScene);
    game.engine->runFrames(60, kFrame);
}

/// The wall time of the reference frame in this run (0 until it has run).
double g_referenceFrameSeconds = 0.0;

void BM_FrameOf1000Objects300Updating(benchmark::State& state)
{
    g_referenceFrameSeconds = benchscene::runReferenceFrame(state);
}

void BM_LateGameBusinessFrame(benchmark::State& state)
{
    HeadlessGame game;
    makeLateGame(game);
    const double frame = benchscene::stepEachIteration(state, *game.engine, kFrame);
    state.counters["idleCashPerSecond"] = IdleManager::find()->getCurrentIdleCash().getValue();
    if (g_referenceFrameSeconds > 0.0)
        state.counters["xReferenceFrame"] = frame / g_referenceFrameSeconds;
}

/// The process's resident memory in megabytes (Linux), 0 where /proc does not tell it.
double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

void BM_DrawnLateGameBusinessFrameOffscreen(benchmark::State& state)
{
    HeadlessGame game(engine::RenderMode::Offscreen);
    makeLateGame(game);
    for (auto _ : state)
        game.engine->step(kFrame);
    state.counters["residentMB"] = residentMegabytes();
}

/// Stage 1 offers the payment, stage 2 runs the countdown with its bar and buttons.
void BM_FrameWithBlockadeShowing(benchmark::State& state)
{
    HeadlessGame game;
    makeLateGame(game, 5);
    GameSceneManager* scene = GameSceneManager::find();
    if (!scene || !scene->isBlockadeStage1())
    {
        state.SkipWithError("the blockade of floor 6 does not show");
        return;
    }
    if (state.range(0) == 2)
        scene->setNextBlockageStage();
    game.engine->runFrames(2, kFrame);
    for (auto _ : state)
        game.engine->step(kFrame);
    if (scene->getBlockadeStage() != state.range(0))
        state.SkipWithError("the blockade left its stage");
}

void BM_OneHourOfGameTimeAt60Fps(benchmark::State& state)
{
    HeadlessGame game;
    makeLateGame(game);
    for (auto _ : state)
        game.engine->runFrames(3600 * 60, kFrame);
}

/// The world map of a late game: every business owned with its idle cash, cash in every city.
void BM_MapSceneFrame(benchmark::State& state)
{
    HeadlessGame game;
    game.open("Scene_A1");
    GameManager& manager = *GameManager::find();
    double idleCash = 1e6;
    for (const std::string& id : Service<IMapController>::get().GetSceneOrderList())
        if (SceneInfo* record = manager.getSceneInfo(id, true))
            record->IdleCash = IdleNumber(idleCash *= 3.0);
    for (int city = 1; city <= 4; ++city)
        manager.setCashMoney(static_cast<GameManager::Location>(city), IdleNumber(1e20 * city));
    Service<ISaveLoadManager>::get().Save(false, false);
    game.open(MapController::kSceneName);
    game.engine->runFrames(60, kFrame);
    if (engine::Scene* active = game.engine->scenes().activeScene();
        !active || active->name() != MapController::kSceneName)
        state.SkipWithError("the map was not reached");
    for (auto _ : state)
        game.engine->step(kFrame);
}

/// Headless (range 0), or with every frame drawn offscreen as the window draws them, the art rasterised
/// on the window's raster threads: at every start (range 1, a first start) or read from the rasters an
/// earlier start kept (range 2); range 3 is a first start that rasterises each sprite on the frame's
/// thread when it is first drawn. The counter "artShownMs" is the time until a frame of "Scene_A1"
/// shows every raster asked for.
void BM_StartUpToFirstFrameOfSceneA1(benchmark::State& state)
{
    const int64_t mode = state.range(0);
    HeadlessGame game(mode ? engine::RenderMode::Offscreen : engine::RenderMode::Headless, mode == 2,
                      mode == 1 || mode == 2 ? engine::RasterWorkers::suggestedThreads() : 0);
    game.open("Scene_A1"); // the saves exist and name A1 as the active scene
    double artShownSeconds = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        game.restart();
        state.ResumeTiming();
        const auto launch = std::chrono::steady_clock::now();
        game.engine->scenes().loadScene(StartSceneLayout::kSceneName);
        for (int frame = 0; frame < 600; ++frame)
        {
            game.engine->step(kFrame);
            engine::Scene* active = game.engine->scenes().activeScene();
            if (active && active->name() == "Scene_A1" && IdleManager::find())
                break;
        }
        game.engine->step(kFrame); // the first frame of the business scene
        state.PauseTiming();
        const engine::Renderer* renderer = game.engine->module<engine::Renderer>();
        for (int frame = 0; frame < 600 && renderer && renderer->rastersPending() > 0; ++frame)
            game.engine->step(kFrame);
        artShownSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - launch).count();
        state.ResumeTiming();
    }
    state.counters["artShownMs"] = benchmark::Counter(artShownSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    if (engine::Scene* active = game.engine->scenes().activeScene(); !active || active->name() != "Scene_A1")
        state.SkipWithError("Scene_A1 was not reached");
}

void BM_SaveAllFiles(benchmark::State& state)
{
    HeadlessGame game;
    makeLateGame(game);
    SaveLoadManager& saves = *SaveLoadManager::find();
    for (auto _ : state)
        saves.SaveAllToServer();
}

/// A level bought on floor 1 of the late game and the frame it is bought in. Arg 0 writes the game
/// and scene saves at once, each synced before the frame goes on; arg 1 writes them as one commit,
/// as a tap does, with the syncs left to the syncer.
void BM_LevelBuyFrame(benchmark::State& state)
{
    HeadlessGame game;
    makeLateGame(game);
    game.engine->runFrames(2, kFrame);
    FloorIdle& floor = *IdleManager::find()->lookups().getFloorIdle(-1);
    const bool committed = state.range(0) == 1;
    for (auto _ : state)
    {
        game.engine->step(kFrame);
        GameManager::find()->addCashMoney(floor.getLevelUpCost());
        if (committed)
        {
            engine::FileCommit tap;
            floor.BuyLevel();
        }
        else
            floor.BuyLevel();
        state.PauseTiming();
        engine::FileCommit::waitForDisk();
        state.ResumeTiming();
    }
}

void BM_OfflineEarningsAfter30Days(benchmark::State& state)
{
    HeadlessGame game;
    makeLateGame(game);
    engine::PlayerPrefs::SetInt(OfflineManager::kMinTimeToShowDialogKey, 1 << 30); // pay at once, no dialog
    OfflineManager& offline = *OfflineManager::find();
    constexpr double kThirtyDays = 30.0 * 86400.0;
    for (auto _ : state)
    {
        offline.oldDateTime = engine::DeviceClock::now() - engine::DeviceClock::ticksFromSeconds(kThirtyDays);
        offline.HandleOfflineTime();
    }
    state.counters["earnings"] = offline.CalculateOfflineEarnings(kThirtyDays).getValue();
}
} // namespace

BENCHMARK(BM_FrameOf1000Objects300Updating)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LateGameBusinessFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawnLateGameBusinessFrameOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithBlockadeShowing)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneHourOfGameTimeAt60Fps)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MapSceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUpToFirstFrameOfSceneA1)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAllFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelBuyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfflineEarningsAfter30Days)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
