// The bar's tutorial in "Scene_B1" as a new player takes it, against a loopback game server and
// tracking gateway: the intro page, the Don's first message once the car is home, then the car,
// the lift and the floor worker, each when its arrow shows, up to the level-up step; the records
// the gateway gets. And the bar's lead to the first prestige.
#include "engine/core/Time.h"
#include "game/foundation/TutorialSettings.h"
#include "game/online/TrackingFixture.h"
#include "game/simulation/GetAwayCar.h"
#include "tests/game/interface/ScreenshotChecks.h"
#include "tests/game/tutorials/ControlPaths.h"

#include <string>
#include <vector>

namespace
{
constexpr const char* kPanel = "TutorialCanvas/TutorialPanel";

class BarTutorialWalkTest : public TrackingFixture
{
protected:
    BarTutorialWalkTest() : TrackingFixture(true)
    {
        storeIdentity();
        businessScene = "Scene_B1";
    }
    static int stored(const char* key) { return TutorialSettings::getInstance().GetInt(key); }
    bool shown(const std::string& path) const { return tutorialtest::shown(*engine, path); }
    engine::TapResult tap(const std::string& path)
    {
        return TrackingFixture::tap(tutorialtest::tapPath(*engine, path));
    }
    std::vector<std::string> tutorialSteps() const
    {
        std::vector<std::string> found;
        for (const nlohmann::json& record : records("Tutorial"))
            found.push_back(record.value("tutorialStep", std::string()) + "@" + record.value("scene", std::string()));
        return found;
    }
    /// Taps the object past the click debounce and expects a click.
    void tapOn(const std::string& path)
    {
        gameSeconds(0.6);
        ASSERT_TRUE(tap(path).clicked()) << path;
    }
    /// Waits (up to 30 s of game time) until the object shows.
    void waitFor(const std::string& path)
    {
        for (int i = 0; i < 300 && !shown(path); ++i)
            gameSeconds(0.1);
        ASSERT_TRUE(shown(path)) << path;
    }
};

TEST_P(BarTutorialWalkTest, FromTheIntroToTheLevelUpStepWithTheRecordsOfB1)
{
    openBusiness();
    EXPECT_EQ(stored("B1"), 2);
    EXPECT_TRUE(shown(std::string(kPanel) + "/Intro1"));
    const interfacetest::Screenshot intro = interfacetest::takeScreenshot(*engine, dataDir.path(), "bar-intro.png");
    EXPECT_TRUE(intro.textIn(kPanel).find("A new business for the family.") != std::string::npos)
        << intro.textIn(kPanel);
    tapOn(kPanel);
    EXPECT_EQ(stored("B1"), 8) << "one tap runs the intro chain";
    EXPECT_FALSE(shown(std::string(kPanel) + "/Intro1"));
    waitFor(std::string(kPanel) + "/Tut1"); // the first frame the car stands at home
    EXPECT_TRUE(shown("TutorialCanvas/Don1"));
    EXPECT_TRUE(engine::GameObject::find("GetAwayCar")->getComponent<GetAwayCar>()->GetAwayCarIsInHomePosition());
    const interfacetest::Screenshot message = interfacetest::takeScreenshot(*engine, dataDir.path(), "bar-tut1.png");
    EXPECT_TRUE(message.textIn(kPanel).find("tap it to send the cash away") != std::string::npos);

    tapOn(kPanel);
    ASSERT_TRUE(shown("GetAwayCar/TutArrow1"));
    EXPECT_FALSE(tap("Lift").clicked()) << "the lift waits for its lesson";
    tapOn("GetAwayCar");
    waitFor(std::string(kPanel) + "/Tut2");
    tapOn(kPanel);
    ASSERT_TRUE(shown("Lift/TutArrow2"));
    tapOn("Lift");
    waitFor(std::string(kPanel) + "/Tut3");
    tapOn(kPanel);
    ASSERT_TRUE(shown("Floor -1/FloorWorker/TutArrow3"));
    tapOn("Floor -1/FloorWorker");
    waitFor(std::string(kPanel) + "/Tut5");
    tapOn(kPanel);
    EXPECT_EQ(stored("B1"), 15);
    EXPECT_TRUE(shown("Floor -1/LevelButton"));
    EXPECT_TRUE(shown("Floor -1/LevelButton/TutArrow4"));

    run(2.0);
    EXPECT_EQ(tutorialSteps(),
              (std::vector<std::string>{"CarClicked@B1", "ElevatorClicked@B1", "FloorWorkerClicked@B1"}));
}

TEST_P(BarTutorialWalkTest, CashAboveThePrestigePriceShowsTheDonAndATapTheArrowAtTheMap)
{
    openBusiness();
    TutorialSettings::getInstance().SetInt("B1", 21); // the bar's own tutorial is over
    game().setCashMoney(GameManager::Location::Location1, IdleNumber(2.33e22));
    frames(2);
    EXPECT_EQ(stored("PrestigeAvailable"), 0) << "the price itself is not above it";
    EXPECT_EQ(stored("PrestigeInvokerBar"), 0);
    game().setCashMoney(GameManager::Location::Location1, IdleNumber(2.34e22));
    frames(2);
    EXPECT_EQ(stored("PrestigeAvailable"), 1);
    EXPECT_EQ(stored("PrestigeInvokerBar"), 2);
    EXPECT_TRUE(shown("TutorialCanvas/TutPanel/TutPrestige"));
    EXPECT_TRUE(shown("TutorialCanvas/TutPanel/Don"));
    tapOn("TutorialCanvas/TutPanel");
    EXPECT_FALSE(shown("TutorialCanvas/TutPanel"));
    EXPECT_TRUE(shown("Game_UI/Bottom/MapSymbol/TutArrowMap"));
    EXPECT_EQ(stored("PrestigeInvokerBar"), 2) << "step 2 is final";
}

TEST_P(BarTutorialWalkTest, WithA1PrestigedNoCashRaisesThePrestigeFlag)
{
    openBusiness();
    game().getSceneInfo("A1", true)->PrestigeCounter = 1;
    game().setCashMoney(GameManager::Location::Location1, IdleNumber(1e30));
    frames(2);
    EXPECT_EQ(stored("PrestigeAvailable"), 0);
    EXPECT_EQ(stored("PrestigeInvokerBar"), 0);
}

INSTANTIATE_TEST_SUITE_P(Transports, BarTutorialWalkTest, ::testing::Values(Transport::Plain), transportName);
} // namespace
