// One frame of a scene of 1,000 objects of which 300 carry an updating component, the stepping of
// 1,000 routines that wait, and one broadcast to N listeners (its time grows with N, not N squared).
#include "engine/core/Bus.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace
{
class Spinner : public Component
{
protected:
    void update() override { transform().setLocalRotation(transform().localRotation() + 1.f); }
};

class Still : public Component
{
};

class Waiter : public Component
{
public:
    static Routine loop()
    {
        while (true)
            co_await seconds(1000.0);
    }

protected:
    void start() override { startRoutine(loop()); }
};

SceneRegistration regObjects("Bench_Objects",
                             [](Scene& s)
                             {
                                 GameObject& root = s.createRoot("Root");
                                 for (int i = 0; i < 1000; ++i)
                                 {
                                     GameObject& o = root.createChild("O" + std::to_string(i));
                                     if (i % 10 < 3)
                                         o.addComponent<Spinner>();
                                     else
                                         o.addComponent<Still>();
                                 }
                             });

SceneRegistration regRoutines("Bench_Routines",
                              [](Scene& s)
                              {
                                  for (int i = 0; i < 1000; ++i)
                                      s.createRoot("W" + std::to_string(i)).addComponent<Waiter>();
                              });

void runScene(benchmark::State& state, const char* scene)
{
    EngineOptions options;
    options.seed = 1;
    Engine engine(options);
    engine.scenes().loadScene(scene);
    engine.runFrames(3);
    for (auto _ : state)
        engine.step(Engine::kDefaultFrameTime);
}

void BM_FrameOf1000Objects300Updating(benchmark::State& state)
{
    runScene(state, "Bench_Objects");
}
void BM_Step1000WaitingRoutines(benchmark::State& state)
{
    runScene(state, "Bench_Routines");
}

void BM_BusBroadcastToNListeners(benchmark::State& state)
{
    Bus bus;
    long calls = 0;
    for (int64_t i = 0; i < state.range(0); ++i)
        bus.subscribe<int>("Bench", [&calls](const int& n) { calls += n; });
    for (auto _ : state)
        bus.broadcast<int>("Bench", 1);
    benchmark::DoNotOptimize(calls);
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(BM_FrameOf1000Objects300Updating)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step1000WaitingRoutines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusBroadcastToNListeners)->RangeMultiplier(4)->Range(16, 4096)->Complexity();
BENCHMARK_MAIN();
