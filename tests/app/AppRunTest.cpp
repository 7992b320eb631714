#include "app/App.h"
#include "engine/core/Scene.h"
#include "support/ScratchFolder.h"
#include "support/ui/UiTestBed.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace
{
app::AppOptions headless(const std::filesystem::path& dataDir, double seconds, const std::filesystem::path& shot)
{
    app::AppOptions options;
    options.headless = true;
    options.seconds = seconds;
    options.dataDir = dataDir;
    options.screenshot = shot;
    return options;
}

int differingPixels(const engine::test::PngPixels& a, const engine::test::PngPixels& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); y += 8)
        for (int x = 0; x < a.width(); x += 8)
            differing += engine::test::near(a.at(x, y), b.at(x, y), 0.05f) ? 0 : 1;
    return differing;
}
} // namespace

TEST(AppRunTest, AHeadlessFirstRunEndsInA1WithTheFirstStartSaves)
{
    testsupport::ScratchFolder data;
    {
        app::App intro(headless(data / "intro", 0.05, data / "intro.png"));
        ASSERT_EQ(intro.run(), 0);
        EXPECT_EQ(intro.engine().scenes().activeScene()->name(), "StartScene");
    }
    app::App game(headless(data / "game", 3.0, data / "game.png"));
    ASSERT_EQ(game.run(), 0);
    EXPECT_EQ(game.engine().scenes().activeScene()->name(), "Scene_A1");
    for (const char* file : {"Game_save.dat", "Scene_A1_save.dat", "TutorialSettings.dat"})
        EXPECT_TRUE(std::filesystem::exists(data / "game" / file)) << file;

    engine::test::PngPixels intro(data / "intro.png"), business(data / "game.png");
    ASSERT_TRUE(intro.loaded());
    ASSERT_TRUE(business.loaded());
    EXPECT_EQ(business.width(), 540);
    EXPECT_EQ(business.height(), 960);
    const int samples = (540 / 8 + 1) * (960 / 8);
    EXPECT_GT(differingPixels(intro, business), samples / 2) << "the business scene, not the intro, is shown";
}

TEST(AppRunTest, SigtermEndsTheRunWithAPauseAndAQuitThatSave)
{
    testsupport::ScratchFolder data;
    app::App game(headless(data.path(), 100000.0, data / "last.png"));
    std::thread signaller(
        []
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            std::raise(SIGTERM);
        });
    int code = game.run();
    signaller.join();
    EXPECT_EQ(code, 0);
    EXPECT_LT(game.engine().time().time, 100000.0);
    EXPECT_TRUE(game.engine().hasQuit());
    EXPECT_TRUE(std::filesystem::exists(data / "Game_save.dat"));
    EXPECT_TRUE(std::filesystem::exists(data / "last.png"));
}
