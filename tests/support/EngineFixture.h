#pragma once
// A test fixture with a running engine on a fresh data folder, a fixed random seed and a device
// clock the test moves. Frames run at a fixed frame time. An error line that no check of the test
// reads fails the test (see LogCapture). The settings are read afresh for each test, as a new app
// reads them, and what a test changed in them is dropped when it ends.
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "platform/settings/Settings.h"
#include "support/FrameLoop.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace testsupport
{

class EngineFixture : public ::testing::Test
{
protected:
    EngineFixture()
    {
        platform::Settings::setCurrent(nullptr);
        restartEngine();
    }
    ~EngineFixture() override
    {
        engine.reset();
        platform::Settings::setCurrent(nullptr);
    }

    /// Ends the running engine (as the app would quit) and starts a new one on the same data folder.
    void restartEngine(bool quitFirst = true)
    {
        if (engine && quitFirst)
            engine->quit();
        engine.reset();
        engine::EngineOptions options;
        options.dataDir = dataDir.path();
        options.seed = 1234;
        options.clock = clock;
        engine = std::make_unique<engine::Engine>(options);
    }

    void frames(int n) { engine->runFrames(n); }
    void gameSeconds(double s) { engine->runGameSeconds(s); }
    /// Time that passes while the game runs: the device clock and the frames' real time move on
    /// together, as one frame of that length.
    void runFor(double seconds)
    {
        clock->advance(seconds);
        engine->step(seconds);
    }
    /// The names of the loaded scenes, the base scene first.
    std::vector<std::string> loadedScenes() const { return ravelwick::test::loadedScenes(*engine); }

    ScratchFolder dataDir;
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    LogCapture log{ErrorLines::FailTheTest};
    std::unique_ptr<engine::Engine> engine;
};

} // namespace testsupport
