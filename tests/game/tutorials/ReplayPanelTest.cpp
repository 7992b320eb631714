// A game save of the old version "1.0" (the golden files of that version) opened in "Scene_A1": the
// business stops behind the replay panel, which pages through the outro to its button; two quick taps
// on it start the game anew once with 18000 boss money; a pause or a quit instead saves nothing, and
// the panel is back at the next start.
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Key.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/SecureVrax.h"
#include "game/interface/StreamVideo.h"
#include "game/tutorials/Outro.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"
#include "support/TestFiles.h"
#include "tests/game/interface/ScreenshotChecks.h"
#include "tests/game/tutorials/MainTutorialFixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr const char* kPanelPath = "Game_UI/DaCapoAlFine";
constexpr double kLeastContrast = 4.5;

std::string panel(const std::string& child)
{
    return std::string(kPanelPath) + "/" + child;
}

class ReplayPanelTest : public MainTutorialFixture
{
protected:
    /// The golden 1.0 game and scene saves in the data folder, and the business opened on them.
    void openAnOutdatedGame()
    {
        for (const auto& [golden, file] :
             {std::pair{"Game_save_1.0.json", "Game_save.dat"}, std::pair{"Scene_save_1.0.json", "Scene_A1_save.dat"}})
        {
            const std::string text = testsupport::readTestFile(std::string("golden/saves/") + golden);
            dataDir.write(file, SecureVrax::getInstance().EncryptString(text).value);
        }
        openBusiness();
    }
    /// Every file of the data folder but the preferences and the device's notification schedule, with
    /// its bytes.
    std::map<std::string, std::string> saveFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir.path()))
        {
            const std::string name = std::filesystem::relative(entry.path(), dataDir.path()).string();
            if (!entry.is_regular_file() || name.starts_with("prefs.") || name.starts_with("sdk-"))
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[name] = bytes.str();
        }
        return files;
    }
    /// The names of the files that differ between the two takes (added, changed or gone), one a line.
    static std::string changedFiles(const std::map<std::string, std::string>& before,
                                    const std::map<std::string, std::string>& after)
    {
        std::string changed;
        for (const auto& [name, bytes] : after)
            if (!before.count(name) || before.at(name) != bytes)
                changed += name + "\n";
        for (const auto& [name, bytes] : before)
            if (!after.count(name))
                changed += name + " (gone)\n";
        return changed;
    }
    /// The middle of the object on the screen, where a finger taps it.
    static engine::Vec2 spot(const std::string& path)
    {
        return engine::GameObject::find(path)->getComponent<engine::RectTransform>()->screenCenter();
    }
    /// The panel's own texts as drawn, in drawing order (the game below is drawn first, under the panel).
    static std::vector<engine::test::DrawnText> panelTexts(const interfacetest::Screenshot& screen)
    {
        std::vector<engine::test::DrawnText> found;
        for (const engine::test::DrawnText& drawn : screen.texts)
            if (isPanelText(drawn.text))
                found.push_back(drawn);
        return found;
    }
    /// The lines of the panel's texts drawn inside the object's rectangle, joined by blanks.
    static std::string panelTextIn(const interfacetest::Screenshot& screen, const std::string& path)
    {
        const engine::Rect area = engine::test::screenRect(path);
        std::string joined;
        for (const engine::test::DrawnText& drawn : panelTexts(screen))
            if (engine::Rect::intersect(drawn.ink, area) == drawn.ink)
                joined += (joined.empty() ? "" : " ") + drawn.text;
        return joined;
    }
    static bool isPanelText(const std::string& line)
    {
        for (const char* child : {"WelcomeText1", "WelcomeText2", "WelcomeText3", "SwitchButton/Text", "Button/Text"})
            if (engine::GameObject* object = engine::GameObject::find(panel(child)))
                if (object->getComponent<engine::Text>()->text().find(line) != std::string::npos)
                    return true;
        return false;
    }
    static void expectReadable(const engine::test::DrawnText& text)
    {
        if (text.label)
            return;
        EXPECT_GE(text.contrast, kLeastContrast) << "\"" << text.text << "\"";
        EXPECT_FALSE(text.coveredInPart) << "\"" << text.text << "\" is partly covered";
    }
    /// Pages from the first text to the last, checking that each shows alone.
    void pageThrough()
    {
        const char* pages[] = {"WelcomeText1", "WelcomeText2", "WelcomeText3"};
        for (int page = 0; page < 3; ++page)
        {
            for (int other = 0; other < 3; ++other)
                EXPECT_EQ(shown(panel(pages[other])), other == page) << pages[other] << " on page " << page;
            EXPECT_EQ(shown(panel("Button")), page == 2) << "the replay button on page " << page;
            EXPECT_EQ(shown(panel("SwitchButton")), page < 2) << "the next button on page " << page;
            EXPECT_EQ(shown(panel("WelcomeText3/Video")), page == 2) << "the video on page " << page;
            if (page < 2)
            {
                ASSERT_TRUE(tap(panel("SwitchButton")).clicked()) << "page " << page;
            }
        }
    }
};

TEST_F(ReplayPanelTest, ThePanelCoversTheStoppedBusinessWithReadableTexts)
{
    openAnOutdatedGame();
    ASSERT_TRUE(shown(kPanelPath));
    EXPECT_FALSE(GameSceneManager::gameStarted());
    EXPECT_FALSE(shown(kPanel)) << "the tutorial waits for a loaded scene";
    const interfacetest::Screenshot screen = interfacetest::takeScreenshot(*engine, dataDir.path(), "replay.png");
    EXPECT_GT(screen.fill(panel("Page")), 0.5) << "the page is drawn";
    EXPECT_EQ(panelTextIn(screen, panel("WelcomeText1")), "Thank you for playing the first version of Ravelwick.");
    EXPECT_TRUE(screen.shows(panel("SwitchButton"), "Next"));
    EXPECT_EQ(screen.overlaps(), "");
    EXPECT_GE(panelTexts(screen).size(), 2u);
    for (const engine::test::DrawnText& text : panelTexts(screen))
        expectReadable(text);
    for (const char* below : {"Game_UI/Bottom/ShopSymbol", "Game_UI/Bottom/MapSymbol", "Lift"})
        if (shown(below))
        {
            EXPECT_FALSE(input->tapAt(spot(below)).clicked()) << below << " takes no tap under the panel";
        }
    // The old game cannot go on: the panel has no way back, and the back key leaves it as it is.
    input->pressKey(engine::Key::Escape);
    frames(3);
    EXPECT_TRUE(shown(panel("WelcomeText1")));
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Scene_A1"});
}

// The page is a preference that an earlier outro may have left anywhere: each start shows the first.
class ReplayPanelPagesTest : public ReplayPanelTest, public ::testing::WithParamInterface<int>
{
protected:
    ~ReplayPanelPagesTest() override
    {
        platform::Settings::current().setString(platform::SettingKey::kOutroVideoBaseUrl, "");
    }
};

TEST_P(ReplayPanelPagesTest, ItPagesThroughThreeTextsToTheReplayButtonAndTheVideoFromTheFirst)
{
    platform::Settings::current().setString(platform::SettingKey::kOutroVideoBaseUrl, "https://videos.test/");
    engine::PlayerPrefs::SetInt(Outro::kPagePref, GetParam());
    openAnOutdatedGame();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Outro::kPagePref, -1), 0);
    pageThrough();
    const StreamVideo* video = engine::GameObject::find(panel("WelcomeText3/Video"))->getComponent<StreamVideo>();
    ASSERT_TRUE(video->videoPlayer) << "the video starts with the last page";
    EXPECT_EQ(video->videoPlayer->url(), "https://videos.test/videos/the_end.mp4");
    const interfacetest::Screenshot last = interfacetest::takeScreenshot(*engine, dataDir.path(), "replay3.png");
    EXPECT_TRUE(last.shows(panel("Button"), "Play again"));
    EXPECT_EQ(last.overlaps(), "");
    EXPECT_GE(panelTexts(last).size(), 3u);
    for (const engine::test::DrawnText& text : panelTexts(last))
        expectReadable(text);
}

INSTANTIATE_TEST_SUITE_P(StoredPage, ReplayPanelPagesTest, ::testing::Values(0, 5),
                         [](const ::testing::TestParamInfo<int>& page)
                         { return "Stored" + std::to_string(page.param); });

TEST_F(ReplayPanelTest, TwoQuickTapsOnItsButtonStartTheGameAnewOnceWith18000BossMoney)
{
    openAnOutdatedGame();
    pageThrough();
    int firstSceneLoads = 0;
    engine->scenes().onSceneLoaded([&](engine::Scene& scene, engine::LoadSceneMode)
                                   { firstSceneLoads += scene.name() == "Scene_A1" ? 1 : 0; });
    gameSeconds(0.6); // past the debounce of the last page's tap
    const engine::Vec2 button = spot(panel("Button"));
    ASSERT_TRUE(input->tapAt(button).clicked());
    EXPECT_FALSE(input->tapAt(button).clicked()) << "the second tap, where the button was, opens nothing";
    frames(engine::SceneManager::kPrepareFrames + 4);
    gameSeconds(1.0);
    EXPECT_EQ(firstSceneLoads, 1);
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Scene_A1"}) << "the second tap opened nothing below";
    EXPECT_EQ(GameManager::getBossMoney(), 18000);
    EXPECT_EQ(gameSave()["savedVersion"], "1.2");
    EXPECT_FALSE(shown(kPanelPath));
    EXPECT_TRUE(GameSceneManager::gameStarted());
    EXPECT_TRUE(shown(std::string(kPanel) + "/Intro1")) << "the new game begins with the tutorial's intro";
}

TEST_F(ReplayPanelTest, APauseOrAQuitInsteadSavesNothingAndThePanelIsBackAtTheNextStart)
{
    openAnOutdatedGame();
    const std::map<std::string, std::string> before = saveFiles();
    ASSERT_TRUE(before.count("Game_save.dat"));
    engine->pause(true);
    engine->pause(false);
    gameSeconds(1.0);
    EXPECT_EQ(changedFiles(before, saveFiles()), "") << "the pause";
    engine->quit();
    EXPECT_EQ(changedFiles(before, saveFiles()), "") << "the quit";
    clock->advance(1.0);
    restartEngine(false);
    prepareEngine();
    openBusiness();
    EXPECT_TRUE(shown(kPanelPath));
    EXPECT_EQ(gameSave()["savedVersion"], "1.0");
}
} // namespace
