// The main tutorial resumed from crafted saves: each stored step re-shows the step before it and
// moves on by the goal it waits for; the floor jump, the damaged step, the free boost of step 25,
// the second floor's unlock and the hint arrow towards the explanation panel.
#include "engine/core/PlayerPrefs.h"
#include "game/foundation/GameManager.h"
#include "game/simulation/IdleManager.h"
#include "support/CaseName.h"
#include "support/CasePrinter.h"
#include "tests/game/interface/ScreenshotChecks.h"
#include "tests/game/tutorials/MainTutorialFixture.h"

#include <string>
#include <vector>

namespace
{
using S = TutorialStep;

// Restarts the first business from crafted saves and checks the step, the tracking records sent
// since the restart, and the hints on screen. A case opens the business, lets restartAt change the
// running game, store the step, quit and open again, then runs game time. Game state set up in the
// callback therefore has to pass through the save, while changes made after restartAt act on the
// new run directly. The values here name the goals a table case may have met before quitting.
enum class Given
{
    Nothing,
    FirstFloorAtLevel5,
    ThreeManagers,
    FiveFloors,
};

struct RestartCase
{
    const char* name;
    int stored;
    Given given;
    // Game time after the restart, long enough for delayed steps: the level case gets from 15 to
    // 18 within its 8 s.
    double seconds;
    int expectedStep;
    // In order of sending, and from the restart on only, as restartAt clears the first run's
    // records.
    std::vector<TutorialStep> records;
    /// A hint object the step shows (path), or empty.
    std::string shows;
};

void PrintTo(const RestartCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"stored", c.stored}});
}

class MainTutorialRestartTest : public MainTutorialFixture, public ::testing::WithParamInterface<RestartCase>
{
protected:
    // Called through restartAt before it quits, so it changes the first run and the second run
    // meets the result as loaded.
    void apply(Given given)
    {
        IdleManager& records = idle();
        switch (given)
        {
        case Given::Nothing:
            break;
        case Given::FirstFloorAtLevel5:
            // The index counts from 0, so 4 is level 5.
            records.floorIdleProps(-1)->idleLevel = 4;
            break;
        case Given::ThreeManagers:
            hireManagers();
            break;
        case Given::FiveFloors:
            for (size_t i = 0; i < 5; ++i)
                records.HellIdles[i].unlocked = true;
            break;
        }
    }
};

TEST_P(MainTutorialRestartTest, TheStoredStepResumesAndMovesOnByItsGoal)
{
    const RestartCase& c = GetParam();
    openBusiness();
    restartAt(c.stored, [&] { apply(c.given); });
    gameSeconds(c.seconds);
    EXPECT_EQ(step(), c.expectedStep);
    // Comparing the whole list also catches a record sent twice or out of order.
    EXPECT_EQ(tracking.steps, c.records);
    if (!c.shows.empty())
    {
        EXPECT_TRUE(shown(c.shows)) << c.shows;
    }
}

// The two rows at 15 differ only in the floor's level: with it the step reaches 18 and two records
// go out, without it the step stays at 15 and only CarClicked is sent. Five floors take 34 to 41
// but 35 only to 37. Both -3 and 99 end at 41.
INSTANTIATE_TEST_SUITE_P(
    Steps, MainTutorialRestartTest,
    ::testing::Values(
        RestartCase{"LevelFiveReached",
                    15,
                    Given::FirstFloorAtLevel5,
                    8.0,
                    18,
                    {S::CarClicked, S::UpgradeToLVL5},
                    kGrid + "Floor -1/Manager/TutArrow5_3"},
        RestartCase{"AtTheLevelUpWithoutTheLevel",
                    15,
                    Given::Nothing,
                    8.0,
                    15,
                    {S::CarClicked},
                    kGrid + "Floor -1/LevelButton/TutArrow4"},
        RestartCase{"ThreeManagersHired", 18, Given::ThreeManagers, 2.0, 20, {S::HireManagers}, ""},
        RestartCase{"FiveFloorsEndTheTutorial", 34, Given::FiveFloors, 2.0, 41, {}, "Game_UI/Bottom/MapSymbol"},
        // Past step 34 the step stays; the shown floors' "NFUL" then ends the wait for the third one.
        RestartCase{"FiveFloorsPastStep34KeepTheStep",
                    35,
                    Given::FiveFloors,
                    4.0,
                    37,
                    {S::Unlock4thFloor},
                    "TutorialCanvas/TutorialPanel/Tut11"},
        RestartCase{"ANegativeStepReadsAsFinished", -3, Given::Nothing, 2.0, 41, {}, "Lift"},
        RestartCase{"AStepPastTheEndReadsAsFinished", 99, Given::Nothing, 2.0, 41, {}, "Lift"},
        RestartCase{"AtTheMapButton", 38, Given::Nothing, 2.0, 38, {}, "Game_UI/Bottom/MapSymbol"},
        RestartCase{
            "TheDonsLastWordsLeadToTheEnd", 40, Given::Nothing, 1.0, 40, {}, "TutorialCanvas/TutorialPanel/Tut12"}),
    [](const auto& c) { return testsupport::caseName(c.param.name); });

class MainTutorialTest : public MainTutorialFixture
{
protected:
    // Looks in the save rather than in the running game, which is how a case sees that a boost was
    // stored at once. Without a save the result is an empty array.
    nlohmann::json freeBoosts() const
    {
        nlohmann::json found = nlohmann::json::array();
        const nlohmann::json save = gameSave();
        if (save.is_object())
            for (const nlohmann::json& boost : save["savedAvailableBoostsList"])
                if (boost.value("name", std::string()) == Tutorial::kFreeBoostName)
                    found.push_back(boost);
        return found;
    }
};

TEST_F(MainTutorialTest, TheShopLessonGivesOneFreeBoostSavedWithTheStepAfterIt)
{
    openBusiness();
    restartAt(25);
    ASSERT_TRUE(shown("Game_UI/Bottom/ShopSymbol/TutArrow7")) << "step 24 re-shown";
    ASSERT_TRUE(tap("Game_UI/Bottom/ShopSymbol").clicked());
    frames(3);
    EXPECT_EQ(step(), 26);
    const nlohmann::json boosts = freeBoosts();
    ASSERT_EQ(boosts.size(), 1u) << "saved at once";
    EXPECT_EQ(boosts[0]["amount"], 1);
    EXPECT_EQ(boosts[0]["factor"], 2);
    EXPECT_EQ(boosts[0]["durationInSeconds"], 3600);
    EXPECT_EQ(tracking.steps, std::vector<TutorialStep>{S::IntroductionShop});
}

TEST_F(MainTutorialTest, RestartsAtTheShopLessonResendItsRecordAndGiveNoFurtherBoost)
{
    openBusiness();
    restartAt(26);
    EXPECT_EQ(tracking.steps, std::vector<TutorialStep>{S::IntroductionShop});
    // Each restart empties the records, so one entry after each shows that the record was sent
    // again, not left over.
    restartAt(26);
    EXPECT_EQ(tracking.steps, std::vector<TutorialStep>{S::IntroductionShop});
    // The boost comes with the move from 25 to 26; a start at 26 has that move behind it.
    EXPECT_EQ(freeBoosts().size(), 0u);
    EXPECT_EQ(step(), 26);
}

TEST_F(MainTutorialTest, TheUnlockLessonPointsAtTheSecondFloorOnceAffordableAndItsPurchaseStoresStep24)
{
    openBusiness();
    restartAt(22);
    const std::string arrow = kGrid + "Floor -2/FloorLockedSymbol/UnlockPanel/TutArrow8";
    gameSeconds(1.0);
    EXPECT_FALSE(shown(arrow)) << "the cash of a new game does not cover the floor";
    // Given to the running game after the restart, so the arrow has to appear while the lesson is
    // waiting, without a reload.
    game().setCashMoney(GameManager::Location::Location1, IdleNumber(1000.0));
    gameSeconds(1.0);
    ASSERT_TRUE(shown(arrow));
    ASSERT_TRUE(tap(kGrid + "Floor -2/FloorLockedSymbol/UnlockPanel/UnlockWithCashButton").clicked());
    gameSeconds(3.0);
    EXPECT_EQ(step(), 24) << "the floor grid moved the lesson on at the click; its NFUL came too late";
    EXPECT_EQ(tracking.steps, std::vector<TutorialStep>{S::Unlock2ndFloor});
    EXPECT_TRUE(shown("TutorialCanvas/TutorialPanel/Tut7")) << "the Don's word on the new floor";
}

TEST_F(MainTutorialTest, TheExplainArrowShowsAfter20SecondsOfAWorkingFloorAndGoesOnceTheExplanationOpened)
{
    openBusiness();
    restartAt(15, [&] { idle().floorIdleProps(-1)->idleLevel = 1; });
    // Removed so that finding the key further down proves it was set during this run.
    engine::PlayerPrefs::DeleteKey(Tutorial::kCashEarnedPref);
    const std::string arrow = "Game_UI/TutorialExplanation/explainArrow";
    // 19 s and then 2 s more check both sides of the 20-second wait.
    gameSeconds(19.0);
    EXPECT_FALSE(shown(arrow));
    gameSeconds(2.0);
    ASSERT_TRUE(shown(arrow));
    const interfacetest::Screenshot before = interfacetest::takeScreenshot(*engine, dataDir.path(), "explain.png");
    EXPECT_GT(before.fill(arrow), 0.5) << "drawn beside the ? button";
    // Colour and place are taken while the arrow is shown; once it is gone there is nothing left
    // to measure.
    const engine::Color colour = engine::test::fillColour(arrow);
    const engine::Rect place = engine::test::screenRect(arrow);
    ASSERT_TRUE(tap("Game_UI/TutorialExplanation").clicked());
    gameSeconds(1.0);
    ASSERT_TRUE(sceneLoaded("TutorialExplanation"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(Tutorial::kCashEarnedPref));
    EXPECT_FALSE(shown(arrow));
    ASSERT_TRUE(tap("TutorialExplanationCanvas/SafeAreaPanel/ExplanationPanel/ExitButton").clicked());
    gameSeconds(1.0);
    EXPECT_FALSE(sceneLoaded("TutorialExplanation"));
    const interfacetest::Screenshot after = interfacetest::takeScreenshot(*engine, dataDir.path(), "explained.png");
    const int left = after.shot->count(place.xMin(), place.yMin(), place.xMax(), place.yMax(),
                                       [&](engine::Color c) { return engine::test::near(c, colour, 0.03f); });
    // Up to a tenth of the arrow's area may still match, since other drawing can have a similar
    // colour: for 40 by 20 pixels, fewer than 80.
    EXPECT_LT(left, place.width * place.height / 10) << "the arrow is gone from the screen";
}
} // namespace
