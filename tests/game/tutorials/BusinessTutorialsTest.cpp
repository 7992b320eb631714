// The business tutorials, the short tutorials and the second-city intro in their businesses: one
// table of every member's edge cases (a later start at a crafted step), and the first minutes of
// the bank and the second-city intro as a new player takes them.
#include "BusinessTutorialFixture.h"

#include "game/tutorials/TutorialBar2.h"
#include "game/tutorials/TutorialCasino.h"
#include "game/tutorials/TutorialCasino2.h"
#include "game/tutorials/TutorialGW2.h"
#include "support/CasePrinter.h"

namespace
{
// Starts businesses at crafted tutorial steps and compares the step kept in the settings, the
// controls and hints on screen, and the number of registered triggers. The table cases open a
// business once so that a running game exists, then go through reloadAt so that the tutorial
// starts anew from the stored step. The cases after the table play by taps and game time instead,
// and each tap relies on the step the one before it left behind.
constexpr const char* kBankPanel = "TutorialCanvas/TutorialPannel";
constexpr const char* kBarPanel = "TutorialCanvas/TutorialPanel";
/// What a case looks at: the two panels, a Don, a late intro page and three managed controls.
constexpr std::initializer_list<const char*> kLooked{
    kBankPanel, kBarPanel,     "TutorialCanvas/Don3", "TutorialCanvas/TutorialPannel/Intro6",
    "Lift",     "BaseManager", "Floor -1/LevelButton"};
// The three managed controls in the order of the list above, since shownOf joins names in list
// order and the cases compare the whole string.
constexpr const char* kFinished = "Lift BaseManager Floor -1/LevelButton";

struct MemberCase
{
    const char* name;
    // Serves both as the settings key of the step and, behind "Scene_", as the scene to load.
    const char* scene;
    int step;
    int levelIndex; // of the first floor; -1 as built
    double cash;    // of the open city; 0 as built
    // Zero is a real value here, unlike for cash: the bar passes step 20 with a counter of 0 and
    // not with 1.
    int a1Prestige; // A1's record's counter; -1 as built
    int storedAfter;
    // Compared whole, so a looked-at object that is shown but not listed fails the case too.
    const char* shows;
    bool prestigeAvailable;
};

void PrintTo(const MemberCase& c, std::ostream* os)
{
    testsupport::printCase(os, c.name, {{"scene", c.scene}, {"step", c.step}});
}

class EveryMember : public BusinessTutorialFixture, public ::testing::WithParamInterface<MemberCase>
{
protected:
    /// How many triggers the business's tutorial registered; -1 for a tutorial that is none.
    int triggers()
    {
        engine::GameObject* scripts = engine::GameObject::find("Scripts");
        if (auto* casino = scripts->getComponent<TutorialCasino>())
            return static_cast<int>(casino->invokeElements().size());
        if (auto* bar2 = scripts->getComponent<TutorialBar2>())
            return static_cast<int>(bar2->invokeElements().size());
        if (auto* gw2 = scripts->getComponent<TutorialGW2>())
            return static_cast<int>(gw2->invokeElements().size());
        if (auto* casino2 = scripts->getComponent<TutorialCasino2>())
            return static_cast<int>(casino2->invokeElements().size());
        // Keeps a business with none of the four types apart from one whose list is empty, which
        // would give 0.
        return -1;
    }
};

TEST_P(EveryMember, ALaterStartAtTheStepShowsWhatItsTableSays)
{
    const MemberCase& c = GetParam();
    open(c.scene);
    // Set before the reload, so the tutorial's start already meets the counter.
    if (c.a1Prestige >= 0)
        game().getSceneInfo("A1", true)->PrestigeCounter = c.a1Prestige;
    store("PrestigeInvokerBar", 2); // the bar's own prestige rule alone raises the flag here
    reloadAt(c.step);
    // Set after the reload, on the floors of the newly loaded business, and before the two frames
    // below. Casino2 at step 10 moves on to 11 with index 4 but stays at 10 with index 3.
    if (c.levelIndex >= 0)
        idle().HellIdles[0].idleLevel = c.levelIndex; // as levelled before the start
    if (c.cash > 0)
        game().setCashMoney(game().getCurrentLocation(), IdleNumber(c.cash));
    frames(2);
    EXPECT_EQ(stored(c.scene), c.storedAfter);
    EXPECT_EQ(shownOf(kLooked), c.shows);
    EXPECT_EQ(stored("PrestigeAvailable"), c.prestigeAvailable ? 1 : 0);
    // A std::string makes the comparisons below go by content; two const char* would compare
    // addresses.
    const std::string scene = c.scene;
    // Finished tutorials count as well: E1 at step 17 must still have its 5 triggers and D2 at 13
    // its 4.
    const int expected = scene == "E1" ? 5 : (scene == "B2" || scene == "D2" || scene == "E2") ? 4 : -1;
    EXPECT_EQ(triggers(), expected) << "the triggers are registered at every start";
}

// Neighbouring rows pin limits: the bar at step 20 stays there with 2.33e22 in cash, but moves to
// 21 and raises PrestigeAvailable with 2.34e22. Step 8 of the city intro ends at 9 in both A2 and
// A3, yet only A3 shows Intro6.
INSTANTIATE_TEST_SUITE_P(
    Cases, EveryMember,
    ::testing::Values(
        MemberCase{"BankAtItsLevelUpStepWithLevelIndexFour", "F2", 15, 4, 0, -1, 17,
                   "TutorialCanvas/TutorialPannel TutorialCanvas/Don3 Lift BaseManager Floor -1/LevelButton", false},
        MemberCase{"BankLaterStartKeepsTheBuiltScene", "F2", 9, -1, 0, -1, 9, kFinished, false},
        MemberCase{"BankPastItsEnd", "F2", 19, -1, 0, -1, 19, kFinished, false},
        MemberCase{"CasinoFinishedStillTriggers", "E1", 17, -1, 0, -1, 17, kFinished, false},
        MemberCase{"HarborAtItsLevelUpStep", "F1", 9, 4, 0, -1, 11,
                   "TutorialCanvas/TutorialPannel TutorialCanvas/Don3 Lift BaseManager Floor -1/LevelButton", false},
        MemberCase{"BarAtTwentyAtThePrestigePrice", "B1", 20, -1, 2.33e22, 0, 20, kFinished, false},
        MemberCase{"BarAtTwentyAboveThePrestigePrice", "B1", 20, -1, 2.34e22, 0, 21, kFinished, true},
        MemberCase{"BarAtTwentyWithA1Prestiged", "B1", 20, -1, 2.34e22, 1, 20, kFinished, false},
        MemberCase{"BarFinished", "B1", 21, -1, 0, -1, 21, kFinished, false},
        MemberCase{"GWFromSeventeenOnIsFinished", "D1", 17, -1, 0, -1, 17, kFinished, false},
        MemberCase{"Bar2AtItsLevelUpStepAboveIndexThree", "B2", 12, 4, 0, -1, 13, kFinished, false},
        MemberCase{"Bar2PastItsTableShowsTheFinishedSet", "B2", 15, -1, 0, -1, 15, kFinished, false},
        MemberCase{"Bar2NegativeShowsTheFinishedSet", "B2", -2, -1, 0, -1, -2, kFinished, false},
        MemberCase{"GW2Finished", "D2", 13, -1, 0, -1, 13, kFinished, false},
        MemberCase{"Casino2AtItsLevelUpStep", "E2", 10, 4, 0, -1, 11, kFinished, false},
        MemberCase{"Casino2AtItsLevelUpStepBelowTheGoal", "E2", 10, 3, 0, -1, 10, "Lift Floor -1/LevelButton", false},
        MemberCase{"IntroChicagoAtEightInA2ShowsNothing", "A2", 8, -1, 0, -1, 9, kFinished, false},
        MemberCase{"IntroChicagoAtEightInA3ShowsItsLastPage", "A3", 8, -1, 0, -1, 9,
                   "TutorialCanvas/TutorialPannel TutorialCanvas/TutorialPannel/Intro6 Lift BaseManager "
                   "Floor -1/LevelButton",
                   false}),
    [](const ::testing::TestParamInfo<MemberCase>& param) { return std::string(param.param.name); });

class BusinessTutorialsTest : public BusinessTutorialFixture
{
};

TEST_F(BusinessTutorialsTest, TheSecondCityIntroPagesItsClosingAndIntroPagesOnePerTap)
{
    open("A2");
    const char* pages[] = {"Outro1", "Outro2", "Intro1", "Intro2", "Intro3", "Intro4", "Intro5"};
    for (int tapCount = 0; tapCount < 7; ++tapCount)
    {
        EXPECT_TRUE(hint(std::string("TutorialPannel/") + pages[tapCount])) << "before tap " << tapCount + 1;
        // The stored step is already past the shown page: 2 while Outro1 shows, 8 while Intro5
        // shows, and so 9 after the seventh tap.
        EXPECT_EQ(stored("A2"), tapCount + 2);
        gameSeconds(0.6);
        ASSERT_TRUE(tap(kBankPanel).clicked());
    }
    EXPECT_EQ(stored("A2"), 9) << "the seventh tap passes the last page of A3 by";
    EXPECT_FALSE(hint("TutorialPannel"));
    EXPECT_TRUE(shown("Lift")) << "the intro leaves the business's controls alone";
}

TEST_F(BusinessTutorialsTest, TheBankShowsItsFirstPageAndTwoSecondsAfterATapTheDonsFirstMessage)
{
    open("F2");
    EXPECT_EQ(stored("F2"), 2);
    EXPECT_TRUE(hint("TutorialPannel/Intro1"));
    EXPECT_FALSE(shown("Lift")) << "the controls wait for their lessons";
    ASSERT_TRUE(tap(kBankPanel).clicked());
    EXPECT_EQ(stored("F2"), 8) << "one tap runs the intro chain";
    EXPECT_FALSE(hint("TutorialPannel"));
    // 1.8 s and then 0.4 s more put the checks on both sides of the two-second delay: nothing at
    // 1.8, the message at 2.2.
    gameSeconds(1.8);
    EXPECT_FALSE(hint("TutorialPannel"));
    gameSeconds(0.4);
    EXPECT_TRUE(hint("TutorialPannel/Tut1"));
    EXPECT_TRUE(hint("Don1"));
    EXPECT_FALSE(tap("Lift").clicked()) << "hidden until its lesson";
    gameSeconds(0.6);
    ASSERT_TRUE(tap(kBankPanel).clicked());
    EXPECT_EQ(stored("F2"), 9);
    EXPECT_TRUE(shown("Floor -1/FloorWorker/TutArrow1"));
}
TEST_F(BusinessTutorialsTest, ALaterStartOfTheBankShowsNothingAndWaitsForTheTapOfTheStepBefore)
{
    open("F2");
    reloadAt(9);
    frames(2);
    EXPECT_FALSE(hint("TutorialPannel"));
    // A first start hides the lift, as the case above checks; a later start at 9 does not.
    EXPECT_TRUE(shown("Lift")) << "the scene as it was built";
    gameSeconds(0.6);
    ASSERT_TRUE(tap("Lift").clicked());
    EXPECT_EQ(stored("F2"), 9) << "the lift's lesson comes later";
    gameSeconds(0.6);
    // Of the two controls tapped, only this one is the goal: the lift took its click and left the
    // step at 9, the worker moves it to 10.
    ASSERT_TRUE(tap("Floor -1/FloorWorker").clicked());
    EXPECT_EQ(stored("F2"), 10);
    gameSeconds(7.2);
    EXPECT_TRUE(hint("TutorialPannel/Tut2"));
}
} // namespace
