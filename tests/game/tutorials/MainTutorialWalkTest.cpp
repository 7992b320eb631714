// A new player's first minute in "Scene_A1" against a loopback game server and tracking gateway:
// the intro pages, the floor worker, the lift and the car, each taken when its arrow shows, and the
// records the gateway gets; a tap on a control before its lesson moves nothing.
#include "engine/core/Time.h"
#include "game/foundation/TutorialSettings.h"
#include "game/online/TrackingFixture.h"
#include "tests/game/interface/ScreenshotChecks.h"
#include "tests/game/tutorials/MainTutorialFixture.h"

#include <string>
#include <vector>

namespace
{
// Parent of the intro pages: the walk looks up a page below this path, taps the panel itself to
// turn the pages, and takes a missing panel as the end of the intro.
constexpr const char* kPanel = "TutorialCanvas/TutorialPanel";

class MainTutorialWalkTest : public TrackingFixture
{
protected:
    MainTutorialWalkTest() : TrackingFixture(true)
    {
        storeIdentity();
        // The handler reads gatewayDown at each request and not once at registration, so a test
        // can still set the flag after this constructor has run and have the whole walk answered
        // with 503.
        gateway->handle(
            std::string("/") + kGateway,
            [this](const ravelwick::test::RecordedRequest&) { return Response::json("{}", gatewayDown ? 503 : 200); },
            true);
    }
    static int step() { return TutorialSettings::getInstance().GetInt("A1"); }
    // A null from find() counts as not shown; that is how the walk tells a control waiting for its
    // lesson from one on the screen.
    static bool shown(const std::string& path) { return engine::GameObject::find(path) != nullptr; }
    // Takes a moment on the game clock, not a duration: at 19.5 s, until(32.0) runs 12.5 s. Time
    // used up by taps therefore does not add up, but the moments in walk() must keep ascending.
    void until(double seconds) { gameSeconds(seconds - engine::Time::time()); }
    // Joins step and scene of each tracking record in the order records() gives them, such as
    // "CarClicked@A1". A missing field becomes an empty string, so an incomplete record shows up
    // as a mismatch instead of an exception.
    std::vector<std::string> tutorialSteps() const
    {
        std::vector<std::string> found;
        for (const nlohmann::json& record : records("Tutorial"))
            found.push_back(record.value("tutorialStep", std::string()) + "@" + record.value("scene", std::string()));
        return found;
    }

    /// The walk as the player takes it, with the checks of what shows on the way.
    void walk()
    {
        openBusiness();
        EXPECT_EQ(step(), 2) << "a new game shows intro page 1 and stores the next step";
        EXPECT_TRUE(shown(std::string(kPanel) + "/Intro1"));
        EXPECT_FALSE(shown("Lift")) << "the building's controls wait for their lessons";
        EXPECT_FALSE(shown("Game_UI/Bottom"));
        // Six taps, one a second from 4 s to 9 s. A failed ASSERT here leaves only walk(); the
        // calling test still runs its remaining checks.
        for (int second = 4; second <= 9; ++second)
        {
            until(second);
            ASSERT_TRUE(tap(kPanel).clicked()) << "intro tap at " << second << " s";
        }
        EXPECT_FALSE(shown(kPanel)) << "page 6 leads to step 8, past page 7";
        until(12.0);
        ASSERT_TRUE(shown(kGrid + "Floor -1/FloorWorker/TutArrow1"));
        ASSERT_TRUE(tap(kGrid + "Floor -1/FloorWorker").clicked());
        until(15.0);
        EXPECT_FALSE(tap("Lift").clicked()) << "the lift is not shown before its lesson";
        // The step must be read before the real lift tap at 19 s, which would hide an advance made
        // by the early one.
        EXPECT_EQ(step(), 11) << "the early lift tap moved nothing";
        until(19.0);
        ASSERT_TRUE(shown(kLift + "/TutArrow2"));
        ASSERT_TRUE(tap("Lift").clicked());
        until(32.0);
        ASSERT_TRUE(shown(kSky + "GetAwayCar/TutArrow3")) << "the car's arrow comes 5 s into its lesson";
        ASSERT_TRUE(tap(kSky + "GetAwayCar").clicked());
        until(40.0);
        EXPECT_EQ(step(), 15);
        EXPECT_TRUE(shown(kGrid + "Floor -1/LevelButton/TutArrow4"));
    }

    bool gatewayDown = false;
};

TEST_P(MainTutorialWalkTest, TheFirstLessonsReachTheLevelUpAndTheGatewayGetsTheirFourRecords)
{
    walk();
    const std::vector<std::string> expected{"TutorialIntroFinished@A1", "FloorWorkerClicked@A1", "ElevatorClicked@A1",
                                            "CarClicked@A1"};
    // Records arrive some time after the taps, so the test waits for the count first; comparing
    // the whole list afterwards also catches a wrong order or a surplus record.
    ASSERT_TRUE(stepUntil([&] { return tutorialSteps().size() >= expected.size(); }));
    EXPECT_EQ(tutorialSteps(), expected);
    const interfacetest::Screenshot screen = interfacetest::takeScreenshot(*engine, dataDir.path(), "tutorial.png");
    const engine::Rect arrow = engine::test::screenRect(kGrid + "Floor -1/LevelButton/TutArrow4");
    const engine::Rect button = engine::test::screenRect(kGrid + "Floor -1/LevelButton");
    EXPECT_NEAR(arrow.center().x, button.center().x, 1.0) << "the arrow stands over the level button";
    EXPECT_GT(arrow.center().y, button.center().y) << "above it (y grows upwards)";
    EXPECT_GT(screen.fill(kGrid + "Floor -1/LevelButton/TutArrow4"), 0.5) << "the arrow is drawn there";
    EXPECT_FALSE(shown("Game_UI/Bottom")) << "no bottom bar before its lesson";
    EXPECT_FALSE(shown("Game_UI/Bottom/ShopSymbol"));
}

TEST_P(MainTutorialWalkTest, AGatewayThatIsDownChangesNothingOfTheWalk)
{
    // Set before the walk so that no event request of it gets a 200. The checks inside walk() are
    // the same as in the test above, which is what shows that tracking failures do not reach the
    // tutorial.
    gatewayDown = true;
    walk();
    EXPECT_TRUE(stepUntil([&] { return !records("Tutorial").empty(); })) << "the records were offered all the same";
    EXPECT_TRUE(log.contains("Event request failed for", engine::LogLevel::Error)) << "the gateway said no";
}

INSTANTIATE_TEST_SUITE_P(Plain, MainTutorialWalkTest, ::testing::Values(Transport::Plain), transportName);
} // namespace
