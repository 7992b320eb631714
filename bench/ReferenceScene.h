#pragma once
// The engine's reference frame, which the game's frames are measured against in the same run: the
// scene "Bench_Objects" of 1,000 objects, 300 of them with a component that turns them every frame.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace benchscene
{
class Spinner : public engine::Component
{
protected:
    void update() override { transform().setLocalRotation(transform().localRotation() + 1.f); }
};

class Still : public engine::Component
{
};

inline const engine::SceneRegistration regObjects("Bench_Objects",
                                                  [](engine::Scene& s)
                                                  {
                                                      engine::GameObject& root = s.createRoot("Root");
                                                      for (int i = 0; i < 1000; ++i)
                                                      {
                                                          engine::GameObject& o =
                                                              root.createChild("O" + std::to_string(i));
                                                          if (i % 10 < 3)
                                                              o.addComponent<Spinner>();
                                                          else
                                                              o.addComponent<Still>();
                                                      }
                                                  });

/// Steps `engine` once per iteration; answers the mean wall time of a step in seconds.
inline double stepEachIteration(benchmark::State& state, engine::Engine& engine, double frameSeconds)
{
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
        engine.step(frameSeconds);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
    return state.iterations() > 0 ? spent.count() / static_cast<double>(state.iterations()) : 0.0;
}

/// The reference frame: answers its mean wall time in seconds.
inline double runReferenceFrame(benchmark::State& state)
{
    engine::EngineOptions options;
    options.seed = 1;
    engine::Engine engine(options);
    engine.scenes().loadScene("Bench_Objects");
    engine.runFrames(3);
    return stepEachIteration(state, engine, engine::Engine::kDefaultFrameTime);
}
} // namespace benchscene
