#pragma once
// The game application: builds the engine with its modules, opens the first scene of the build
// list and runs the frame loop in a window, or headless at a fixed frame time. Pause and quit
// reach the components also when the process is asked to end (SIGTERM, SIGINT, closing the window).
// A window run on a machine without a display plays headless instead and says what it left.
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
    /// A window run without a display plays this much game time headless instead...
    static constexpr double kNoDisplaySeconds = 30.0;
    /// ...and writes its last frame under this name in the data folder.
    static constexpr const char* kNoDisplayScreenshot = "last-frame.png";

    explicit App(AppOptions options);
    ~App();

    /// Runs until the asked time has passed or the app is asked to quit; returns the exit code.
    int run();
    engine::Engine& engine() { return *_engine; }
    /// The first scene that start-up opens: the first of the build list, or the empty scene.
    static std::string firstScene();
    /// What the player has now, in one line: the open scene, the city's cash and the boss money.
    std::string playerSummary() const;

private:
    void checkDataFolder();
    void installModules();
    void installAudio();
    bool finished() const;
    bool stopRequested() const;
    void runFrame(double frameSeconds);
    /// Opens the renderer; a window that cannot open turns the run into a headless one.
    bool openRenderer();
    int finish(int code);

    AppOptions _options;
    std::unique_ptr<engine::Engine> _engine;
    engine::InputModule* _input = nullptr;
    engine::Renderer* _renderer = nullptr;
    size_t _nextTap = 0;
    size_t _nextKey = 0;
    /// No window could open, so the run went on headless.
    bool _noDisplay = false;
    /// Why the data folder cannot be used at all; the run then ends with status 2.
    std::string _dataFolderProblem;
};

} // namespace app
