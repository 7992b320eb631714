// One frame of a scene of 1,000 objects of which 300 carry an updating component, the stepping of
// 1,000 routines that wait, and one broadcast to N listeners (its time grows with N, not N squared).
#include "bench/ReferenceScene.h"
#include "engine/core/Bus.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace
{
class Waiter : public Component
{
public:
    static Routine loop()
    {
        // At 1/60 s a frame, 1000 s is about 60,000 steps, so the measured steps nearly all find
        // the routines still waiting.
        while (true)
            co_await seconds(1000.0);
    }

protected:
    void start() override { startRoutine(loop()); }
};

SceneRegistration regRoutines("Bench_Routines",
                              [](Scene& s)
                              {
                                  for (int i = 0; i < 1000; ++i)
                                      s.createRoot("W" + std::to_string(i)).addComponent<Waiter>();
                              });

void BM_FrameOf1000Objects300Updating(benchmark::State& state)
{
    // The returned mean is not needed here, as the benchmark library reports its own timing.
    benchscene::runReferenceFrame(state);
}
void BM_Step1000WaitingRoutines(benchmark::State& state)
{
    EngineOptions options;
    options.seed = 1;
    Engine engine(options);
    engine.scenes().loadScene("Bench_Routines");
    // These frames run before the timed loop, which keeps the work of the scene's first frames out
    // of the figure.
    engine.runFrames(3);
    benchscene::stepEachIteration(state, engine, Engine::kDefaultFrameTime);
}

void BM_BusBroadcastToNListeners(benchmark::State& state)
{
    Bus bus;
    long calls = 0;
    for (int64_t i = 0; i < state.range(0); ++i)
        bus.subscribe<int>("Bench", [&calls](const int& n) { calls += n; });
    for (auto _ : state)
        bus.broadcast<int>("Bench", 1);
    // Makes the compiler treat the sum as used, so the listeners' work is not optimised away.
    benchmark::DoNotOptimize(calls);
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(BM_FrameOf1000Objects300Updating)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step1000WaitingRoutines)->Unit(benchmark::kMicrosecond);
// Runs with 16, 64, 256, 1024 and 4096 listeners; Complexity() fits the growth over the N that
// SetComplexityN gave.
BENCHMARK(BM_BusBroadcastToNListeners)->RangeMultiplier(4)->Range(16, 4096)->Complexity();
BENCHMARK_MAIN();
