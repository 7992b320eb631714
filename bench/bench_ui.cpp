// Drawing cost of a busy screen: 300 widgets (buttons with labels, filled bars, texts in a grid)
// drawn offscreen with the software renderer, reported as frames per second.
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/UiFactory.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
using namespace engine;

// Each pass adds two children to one grid, 200 in all, so ten fixed columns give 20 rows.
void buildScreen(Scene& scene)
{
    Canvas& canvas = UiFactory::createCanvas(scene);
    RectTransform& grid = UiFactory::createStretched(canvas.gameObject(), "Grid");
    auto& layout = grid.gameObject().addComponent<GridLayoutGroup>();
    layout.cellSize = {100.f, 60.f};
    layout.spacing = {6.f, 6.f};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 10;
    for (int i = 0; i < 100; ++i)
    {
        std::string n = std::to_string(i);
        // The sprite path cycles through seven names: i = 0, 7 and 14 all ask for Bench/Button0.
        UiFactory::createButton(grid.gameObject(), "Button" + n, "B" + n, {}, {100.f, 60.f},
                                spriteFromPath("Bench/Button" + std::to_string(i % 7)));
        Image& bar = UiFactory::createImage(grid.gameObject(), "Bar" + n, {}, {100.f, 60.f}, nullptr,
                                            Color{0.2f, 0.7f, 0.3f, 1.f});
        bar.setType(Image::Type::Filled);
        bar.setFillMethod(Image::FillMethod::Horizontal);
        // The last digit of i sets the fill: i = 37 gives 0.7, and i = 0, 10, 20 and so on give 0.
        bar.setFillAmount(static_cast<float>(i % 10) / 10.f);
    }
}

/// Draws the 300-widget screen offscreen `iterations` times with `frame`: the drawing alone, or a
/// whole engine frame that draws.
template <class Frame> void runScreen(benchmark::State& state, const char* sceneName, Frame frame)
{
    EngineOptions options;
    options.seed = 1;
    options.clock = std::make_shared<ManualClock>();
    Engine engine(options);
    Renderer& renderer = engine.addModule<Renderer>(RendererOptions{RenderMode::Offscreen, 540, 960, "bench"});
    // Without an open renderer there is nothing to measure, so the run is marked as failed and
    // ends before the timing loop.
    if (!renderer.open())
    {
        state.SkipWithError("the offscreen renderer did not open");
        return;
    }
    // The library may call a benchmark function several times to settle its iteration count, so
    // the same name can be registered again.
    SceneManager::registerScene(sceneName, buildScreen);
    engine.scenes().loadScene(sceneName);
    // Loading and one step come before the loop, which keeps first-frame work out of the measured
    // time.
    engine.step();
    for (auto _ : state)
        frame(engine, renderer);
    // kIsRate divides the count by the measured time: 500 iterations in 2 seconds show as 250.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DrawScreenOf300Widgets(benchmark::State& state)
{
    runScreen(state, "BenchUiScene", [](Engine&, Renderer& renderer) { renderer.drawFrame(); });
}
BENCHMARK(BM_DrawScreenOf300Widgets)->Unit(benchmark::kMillisecond);

// Compared with the benchmark above, this shows what a frame costs besides the drawing.
void BM_FrameWithDrawing(benchmark::State& state)
{
    runScreen(state, "BenchUiFrameScene", [](Engine& engine, Renderer&) { engine.step(); });
}
BENCHMARK(BM_FrameWithDrawing)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
