// The window mode: without a usable display the renderer says so and how to run instead; with
// SDL's dummy video driver (a window in memory, no GL stack) a window opens, draws and screenshots.
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiFactory.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine
{
namespace
{
// Sets SDL_VIDEODRIVER for the lifetime of one object and puts the environment back in the
// destructor, so a test leaves no trace in the process even when it ends early through a skip or a
// failed assertion. The variable is process-wide, so overrides must be nested scopes.
class VideoDriverOverride
{
public:
    explicit VideoDriverOverride(const char* driver)
    {
        // The old value is copied before setenv runs, because the pointer from getenv may no
        // longer be valid once the variable is changed.
        const char* old = std::getenv("SDL_VIDEODRIVER");
        _had = old != nullptr;
        if (old)
            _old = old;
        setenv("SDL_VIDEODRIVER", driver, 1);
    }
    ~VideoDriverOverride()
    {
        // A variable that did not exist before is removed again rather than left behind with some
        // value.
        if (_had)
            setenv("SDL_VIDEODRIVER", _old.c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }

private:
    bool _had = false;
    std::string _old;
};

TEST(WindowModeTest, NoDisplayIsReportedWithTheHeadlessHint)
{
    // Declared before the engine, so it is destroyed after it: the override holds for the engine's
    // whole life, shutdown included.
    VideoDriverOverride driver("no-such-display-driver");
    Engine engine;
    Renderer& renderer = engine.addModule<Renderer>();
    RenderStatus status = renderer.open();
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.message.find("cannot open a window"), std::string::npos);
    EXPECT_NE(status.message.find("--headless --screenshot"), std::string::npos);
    EXPECT_FALSE(renderer.isOpen());
    engine.step(); // a renderer that did not open draws nothing and does not crash
    EXPECT_EQ(renderer.framesDrawn(), 0);
}

TEST(WindowModeTest, WindowOpensDrawsEachFrameAndTakesScreenshots)
{
    VideoDriverOverride driver("dummy");
    EngineOptions options;
    options.seed = 1;
    Engine engine(options);
    Renderer& renderer = engine.addModule<Renderer>(RendererOptions{RenderMode::Window, 270, 480, "test", true});
    engine.addModule<InputModule>(InputOptions{true});
    RenderStatus status = renderer.open();
    // The skip leaves the test body here, so nothing below runs without an open window.
    if (!status.ok)
        GTEST_SKIP() << "SDL's dummy video driver is not available here: " << status.message;
    SceneManager::registerScene("WindowModeScene",
                                [](Scene& scene)
                                {
                                    Canvas& canvas = UiFactory::createCanvas(scene);
                                    UiFactory::createImage(canvas.gameObject(), "Box", {0.f, 0.f}, {540.f, 960.f},
                                                           nullptr, {1.f, 0.f, 0.f, 1.f});
                                });
    engine.scenes().loadScene("WindowModeScene");
    engine.runFrames(3);
    EXPECT_EQ(renderer.framesDrawn(), 3);
    EXPECT_EQ(Screen::width(), 270);
    // A scale factor of 0.25 on a window 270 wide means 1080 design units across. The 540 by 960
    // box is then 135 by 240 pixels around the centre, and the sample at (135, 240) lies well
    // inside it.
    EXPECT_FLOAT_EQ(GameObject::find("Canvas")->getComponent<Canvas>()->scaleFactor(), 0.25f);
    std::filesystem::path file = std::filesystem::temp_directory_path() / "ravelwick-window-mode.png";
    ASSERT_TRUE(renderer.writePng(file).ok);
    test::PngPixels png(file);
    EXPECT_TRUE(test::near(png.at(135.f, 240.f), {1.f, 0.f, 0.f, 1.f}));
    std::filesystem::remove(file);
}

TEST(InputModuleTest, QuitEventSetsTheFlagTheAppReads)
{
    Engine engine;
    InputModule& input = engine.addModule<InputModule>();
    EXPECT_FALSE(input.quitRequested());
    input.inject(InputEvent::quit());
    // The injected event is checked only after a step, since the frame is what hands it to the
    // module.
    engine.step();
    EXPECT_TRUE(input.quitRequested());
}

} // namespace
} // namespace engine
