/*
 * Steps an engine until a condition holds or time runs out, and lists its loaded scenes.
 */
#include "support/FrameLoop.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <chrono>
#include <thread>

namespace ravelwick::test
{

bool stepUntil(engine::Engine& engine, const std::function<bool()>& done, double realSecondsLimit)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(realSecondsLimit);
    // The condition is asked first, so no frame runs if it already holds.
    while (!done() && Clock::now() < deadline)
    {
        engine.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, so success in the last frame counts even past the deadline; `done` must
    // bear repeated calls.
    return done();
}

std::vector<std::string> loadedScenes(engine::Engine& engine)
{
    std::vector<std::string> names;
    engine::SceneManager& scenes = engine.scenes();
    for (size_t i = 0; i < scenes.sceneCount(); ++i)
        if (scenes.sceneAt(i)->isLoaded())
            names.push_back(scenes.sceneAt(i)->name());
    return names;
}

} // namespace ravelwick::test
