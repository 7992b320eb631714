#pragma once
// The game application: builds the engine with its modules, opens the first scene of the build
// list and runs the frame loop in a window, or headless at a fixed frame time. Pause and quit
// reach the components also when the process is asked to end (SIGTERM, SIGINT, closing the window).
#include "app/AppOptions.h"
#include "engine/core/Engine.h"

#include <memory>

namespace engine
{
class InputModule;
class Renderer;
} // namespace engine

namespace app
{

class App
{
public:
    /// The scene shown while the game has no scene in its build list; kept out of that list.
    static constexpr const char* kEmptySceneName = "EmptyScene";

    explicit App(AppOptions options);
    ~App();

    /// Runs until the asked time has passed or the app is asked to quit; returns the exit code.
    int run();
    engine::Engine& engine() { return *_engine; }
    /// The first scene that start-up opens: the first of the build list, or the empty scene.
    static std::string firstScene();

private:
    void checkDataFolder();
    void installModules();
    void installAudio();
    bool finished() const;
    bool stopRequested() const;
    void runFrame(double frameSeconds);

    AppOptions _options;
    std::unique_ptr<engine::Engine> _engine;
    engine::InputModule* _input = nullptr;
    engine::Renderer* _renderer = nullptr;
    size_t _nextTap = 0;
    /// Why the data folder cannot be used at all; the run then ends with status 2.
    std::string _dataFolderProblem;
};

} // namespace app
