#include "app/App.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Scene.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SecureVrax.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "support/ui/UiTestBed.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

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

// A data folder whose own name ends in ".json" is the folder written to: only the save files'
// names change their extension.
TEST(AppRunTest, ADataFolderNamedLikeAPlainFileHoldsTheSaves)
{
    testsupport::ScratchFolder data;
    const std::filesystem::path folder = data / "saves.json";
    for (int run = 0; run < 2; ++run)
    {
        app::App game(headless(folder, 3.0, data / "game.png"));
        ASSERT_EQ(game.run(), 0);
        EXPECT_EQ(game.engine().scenes().activeScene()->name(), "Scene_A1");
    }
    for (const char* file : {"Game_save.dat", "Scene_A1_save.dat", "TutorialSettings.dat"})
        EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
    EXPECT_FALSE(std::filesystem::exists(data / "saves.dat")) << "no sibling folder";
}

// On the first frame of the business after a second there, the cash becomes a figure the game
// never reaches by itself, and in the same frame the process is asked to end as `kill` would: only
// the save of the pause and quit can carry that figure.
class CashThenSigterm : public engine::EngineModule
{
public:
    static constexpr double kCash = 123456.0;
    void afterUpdate() override
    {
        engine::Scene* scene = engine::Engine::current().scenes().activeScene();
        GameManager* game = GameManager::find();
        if (raised || !scene || scene->name() != "Scene_A1" || !game || engine::Engine::current().time().time < 1.0)
            return;
        game->setCashMoney(game->getCurrentLocation(), IdleNumber(kCash));
        raised = true;
        std::raise(SIGTERM);
    }
    bool raised = false;
};

TEST(AppRunTest, SigtermEndsTheRunWithAPauseAndAQuitThatSaveTheCash)
{
    testsupport::ScratchFolder data;
    app::App game(headless(data.path(), 100000.0, data / "last.png"));
    CashThenSigterm& killer = game.engine().addModule<CashThenSigterm>();
    EXPECT_EQ(game.run(), 0);
    ASSERT_TRUE(killer.raised) << "the business never opened";
    EXPECT_LT(game.engine().time().time, 100000.0);
    EXPECT_TRUE(game.engine().hasQuit());
    EXPECT_TRUE(std::filesystem::exists(data / "last.png"));

    std::ifstream in(data / "Game_save.dat", std::ios::binary);
    const std::string enciphered((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::CryptoResult plain = SecureVrax::getInstance().DecryptString(enciphered);
    ASSERT_TRUE(plain) << "the game save deciphers";
    const nlohmann::json save = nlohmann::json::parse(plain.value, nullptr, false);
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save["savedCashMoney"]["value"], CashThenSigterm::kCash);
}

// `make run` on a machine without a display: the window cannot open (the tests' video driver is
// SDL's offscreen one), so the new game plays 30 s headless, logs no error, leaves its last frame in
// the data folder and says in one line where it is and what the player has.
TEST(AppRunTest, WithoutADisplayANewGamePlaysThirtySecondsHeadlessWithoutAnErrorLine)
{
    testsupport::ScratchFolder data;
    testsupport::LogCapture log;
    app::AppOptions options;
    options.dataDir = data.path();
    app::App game(options);
    ::testing::internal::CaptureStdout();
    const int code = game.run();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    EXPECT_NEAR(game.engine().time().time, 30.0, 1e-6) << "a run without a display plays 30 s";
    EXPECT_EQ(log.errors(), std::vector<std::string>{});

    const std::filesystem::path shot = data / app::App::kNoDisplayScreenshot;
    engine::test::PngPixels last(shot);
    ASSERT_TRUE(last.loaded()) << shot;
    EXPECT_EQ(last.width(), 540);
    ASSERT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find("no display, so the game ran 30 s without a window"), std::string::npos) << out;
    EXPECT_NE(out.find("the last frame is " + shot.string()), std::string::npos) << out;
    EXPECT_NE(out.find("scene Scene_A1, cash "), std::string::npos) << out;
    EXPECT_NE(out.find(", boss money "), std::string::npos) << out;
}

// The testers' options in one headless run: a tap opens the login calendar, the back key pressed at
// a given time closes it again, and the terminal shows the info lines that say so.
TEST(AppRunTest, AScheduledTapAndBackKeyOpenAndCloseTheCalendarAndTheTerminalShowsTheirInfoLines)
{
    testsupport::ScratchFolder data;
    {
        app::App intro(headless(data.path(), 0.05, data / "intro.png"));
        ASSERT_EQ(intro.run(), 0);
    }
    {
        // The main tutorial switched off in the settings, so that the HUD's calendar button shows.
        app::AppOptions skip = headless(data.path(), 6.0, data / "skip.png");
        skip.taps = {{1.5, "Game_UI/DataPrivacyPanel/ConfirmButton"},
                     {2.0, "Game_UI/Settings Button"},
                     {3.5, "SettingsCanvas/Settings/Settings_UI/Scroll View/Viewport/Content/TutorialOff"}};
        app::App game(skip);
        ASSERT_EQ(game.run(), 0);
    }
    const auto run = [&](bool pressBack)
    {
        app::AppOptions options = headless(data.path(), 6.0, data / "game.png");
        options.taps = {{2.5, "Game_UI/DataPrivacyPanel/ConfirmButton"}, {3.0, "Game_UI/DailyRewardButton"}};
        if (pressBack)
            options.keys = {{4.5, engine::Key::Escape}};
        options.logLevel = engine::LogLevel::Info;
        app::App game(options);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(game.run(), 0);
        const std::string terminal = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(terminal.find("[info] tap Game_UI/DailyRewardButton: clicked"), std::string::npos) << terminal;
        EXPECT_EQ(terminal.find("[info] key Escape: pressed") != std::string::npos, pressBack) << terminal;
        return game.engine().scenes().sceneByName("DailyRewards") != nullptr;
    };
    EXPECT_TRUE(run(false)) << "the tap opens the calendar";
    EXPECT_FALSE(run(true)) << "the back key closes it";
}
