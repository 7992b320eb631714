// The prestige hints as a New York player meets them: the map reached from the business's map
// symbol with its arrow, explanation panel and New York mark; the scenes overview from the map's
// overview button; the prestige dialog from a card's prestige button.
#include "engine/core/Time.h"
#include "engine/input/Key.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/TutorialSettings.h"
#include "game/interface/ScenesOverviewPanelController.h"
#include "game/progression/PrestigePanelController.h"
#include "game/tutorials/PrestigeTutorialPrestigeScene.h"
#include "support/CasePrinter.h"
#include "tests/game/interface/MapFixture.h"
#include "tests/game/interface/ScreenshotChecks.h"

namespace
{
using Location = GameManager::Location;
const std::string kMark = "Canvas/Top/Image/ButtonNewYork/PrestigeMark";
const std::string kArrow = "ScenesOverviewButton/Button/TutArrow1";
const std::string kPanel = "Canvas/PrestigeTutPanel";
// Ends in a slash, as does kPrestigeDialog, so child names are appended directly; kPanel has none
// and needs "/CloseButton".
const std::string kFirstCard = "ScenesOverviewPanel/SafeAreaPanel/Panel/Scroll View/Viewport/PanelGrid/Card0/";
const std::string kPrestigeDialog = "PrestigeCanvas/SafeAreaPanel/PrestigePanel/";

// The constructor opens the business, so a test starts with a live game whose flags, counters and
// cash it can change. Tests put these in place before openMap(), because the hints are judged on
// what the map finds when it opens; later changes are made only to see what the open map or
// overview does with them.
class PrestigeHintsTest : public MapFixture
{
protected:
    PrestigeHintsTest() { openBusiness(); }

    static void store(const char* key, int value) { TutorialSettings::getInstance().SetInt(key, value); }
    static int stored(const char* key) { return TutorialSettings::getInstance().GetInt(key); }
    /// A1's prestige counter, live in the open business and in its record.
    void prestigeA1(int counter)
    {
        engine::GameObject::find(GameManager::kScriptsObject)
            ->getComponent<GameSceneManager>()
            ->SetPrestigeCounter("A1", counter);
        // Comes after the live counter is set, so that the record is brought up to date with the
        // new value and not the old one.
        game().updateCurrentSceneInfo(nullptr);
    }
    // Having a scene record is what makes a business count as unlocked in these tests; no other
    // call unlocks it. A counter of 0 is thus an unlocked business without a prestige, not a
    // locked one.
    void unlockAt(const char* id, int counter) { game().getSceneInfo(id, true)->PrestigeCounter = counter; }
    void openOverview()
    {
        tapAndWait("ScenesOverviewButton/Button");
        // The scene is not there right after the tap: loading takes the preparation frames, and
        // three more leave room for it to appear before the check.
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded(ScenesOverviewPanelController::kSceneName));
    }
    // Needs openOverview() first, since the tapped button sits on a card of the overview scene.
    void openPrestigeDialog()
    {
        tapAndWait(kFirstCard + "PrestigeButton");
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded(PrestigePanelController::kSceneName));
    }
};

// One row of the mark table: the state set up before the map opens, and whether New York's mark
// must then show.
struct MarkCase
{
    const char* name;
    int a1Counter;
    const char* other; // unlocked beside A1 ("" none)
    // Used only when `other` names a business.
    int otherCounter;
    double cash;
    bool mark;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MarkCase. Failures then name the case with its counter and cash.
void PrintTo(const MarkCase& c, std::ostream* os)
{
    testsupport::printCase(os, c.name, {{"A1", c.a1Counter}, {"cash", c.cash}});
}

// Adds the parameter in a class of its own, so that the TEST_F cases can go on using
// PrestigeHintsTest without one.
class NewYorkPrestigeMark : public PrestigeHintsTest, public ::testing::WithParamInterface<MarkCase>
{
};

TEST_P(NewYorkPrestigeMark, ShowsWhenA1OrTheFirstOtherUnlockedBusinessCanAffordItsNextPrestige)
{
    const MarkCase& c = GetParam();
    prestigeA1(c.a1Counter);
    if (*c.other)
        unlockAt(c.other, c.otherCounter);
    setCash(Location::Location1, c.cash);
    openMap();
    EXPECT_EQ(shown(kMark), c.mark);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewYorkPrestigeMark,
                         ::testing::Values(MarkCase{"A1AffordableAtItsPrice", 0, "", 0, 2.33e22, true},
                                           MarkCase{"A1JustBelowItsPrice", 0, "", 0, 2.32e22, false},
                                           MarkCase{"D1DecidesWhenB1IsLocked", 1, "D1", 0, 5.8e36, true},
                                           MarkCase{"D1BelowItsPrice", 1, "D1", 0, 5.7e36, false},
                                           MarkCase{"D1PastItsCostList", 5, "D1", 5, 1e300, false},
                                           MarkCase{"A1AloneAtCounterFive", 5, "", 0, 1e300, false},
                                           MarkCase{"A1AloneAtCounterNinetyNine", 99, "", 0, 1e300, false}),
                         [](const ::testing::TestParamInfo<MarkCase>& param) { return std::string(param.param.name); });

TEST_F(PrestigeHintsTest, TheMarkStaysWhileTheFirstOtherBusinessIsUnaffordableAndOnlyD1Decides)
{
    prestigeA1(1);
    unlockAt("D1", 0);
    unlockAt("E1", 0); // E1's price is never looked at: D1 comes first
    setCash(Location::Location1, 5.8e36);
    openMap();
    ASSERT_TRUE(shown(kMark));
    // Falls from just enough for D1 to almost nothing while the map is open; the two frames give
    // the map the chance to react, and it must not take the mark away.
    setCash(Location::Location1, 1.0);
    frames(2);
    EXPECT_TRUE(shown(kMark)) << "nothing affordable leaves the mark as it was";
}

TEST_F(PrestigeHintsTest, TheMapLeadsToTheOverviewWhileThePrestigeIsAvailableWithArrowAndMark)
{
    store("PrestigeAvailable", 1);
    prestigeA1(1);
    unlockAt("D1", 0);
    // The same counters and cash as the case "D1DecidesWhenB1IsLocked", which brings the mark; the
    // arrow comes from the stored flag instead.
    setCash(Location::Location1, 5.8e36);
    openMap();
    EXPECT_TRUE(shown(kArrow));
    EXPECT_TRUE(shown(kMark));
    EXPECT_FALSE(shown(kPanel));
    const interfacetest::Screenshot screen = interfacetest::takeScreenshot(*engine, dataDir.path(), "map-hints.png");
    EXPECT_GT(screen.fill(kArrow), 0.2) << "the arrow over the overview button";
    EXPECT_GT(screen.fill(kMark), 0.2) << "the mark on New York's button";

    openOverview();
    EXPECT_TRUE(shown(kFirstCard + "PrestigeButton/TutArrow1"));
    store("PrestigeAvailable", 0);
    frames(2);
    EXPECT_TRUE(shown(kFirstCard + "PrestigeButton/TutArrow1")) << "a cleared flag leaves the arrow as it is";
}

TEST_F(PrestigeHintsTest, WithoutThePrestigeFlagTheMapShowsNoArrow)
{
    openMap();
    EXPECT_FALSE(shown(kArrow));
    EXPECT_FALSE(shown(kPanel));
}

TEST_F(PrestigeHintsTest, ThePrestigeInTheDialogEndsTheLeadAndTheReloadedBusinessLeavesThePanelFlagAtZero)
{
    store("PrestigeAvailable", 1);
    // Above A1's first price of at most 2.33e22, so the tap in the dialog really carries out the
    // prestige.
    setCash(Location::Location1, 3e22);
    openMap();
    openOverview();
    openPrestigeDialog();
    EXPECT_TRUE(shown(kPrestigeDialog + "TutArrow1"));
    tapAndWait(kPrestigeDialog + "PrestigeButton");
    EXPECT_EQ(stored("PrestigeAvailable"), 0);
    // Longer than the five seconds after which the hint would set SetTutPanel. Had its wait
    // outlived the dialog, the flag would read 1 below.
    gameSeconds(6.0);
    EXPECT_TRUE(sceneLoaded("Scene_A1")) << "the prestige loads the business anew";
    EXPECT_EQ(stored("SetTutPanel"), 0) << "the wait ended with the dialog";
}

TEST_F(PrestigeHintsTest, FiveSecondsAfterThePrestigeClickTheMapShowsItsPanelUntilItsCloseButton)
{
    store("PrestigeAvailable", 1);
    openMap();
    openOverview();
    openPrestigeDialog();
    // Not affordable: the dialog stays, and the hint's own click handler is what the tap reaches.
    PrestigeTutorialPrestigeScene& hint = *engine::GameObject::find("PrestigeCanvas/SafeAreaPanel/PrestigePanel")
                                               ->getComponent<PrestigeTutorialPrestigeScene>();
    hint.PrestigeClicked();
    EXPECT_FALSE(shown(kPrestigeDialog + "TutArrow1"));
    EXPECT_EQ(stored("PrestigeAvailable"), 0);
    // 4.9 s and then 0.2 s more put the two checks on either side of the five-second mark, at 4.9
    // s and 5.1 s after the click.
    gameSeconds(4.9);
    EXPECT_EQ(stored("SetTutPanel"), 0);
    gameSeconds(0.2);
    EXPECT_EQ(stored("SetTutPanel"), 1);

    // The dialog lies over the overview and the overview over the map, so they are closed from the
    // top down. The map has to be the only scene left before its panel is looked for.
    tapAndWait(kPrestigeDialog + "TitlePanel/ExitButton");
    tapAndWait("ScenesOverviewPanel/SafeAreaPanel/Panel/TitlePanel/ExitButton");
    frames(engine::SceneManager::kPrepareFrames + 3);
    ASSERT_EQ(loadedScenes(), std::vector<std::string>{MapController::kSceneName});
    EXPECT_TRUE(shown(kPanel)) << "the map shows its panel";
    tapAndWait(kPanel + "/CloseButton");
    EXPECT_FALSE(shown(kPanel));
    EXPECT_EQ(stored("SetTutPanel"), 0);
}

TEST_F(PrestigeHintsTest, TheBackKeyClosesThePanelOnceAndLeavesTheMapOpen)
{
    store("SetTutPanel", 1);
    openMap();
    ASSERT_TRUE(shown(kPanel));
    input->pressKey(engine::Key::Escape);
    gameSeconds(0.6);
    EXPECT_FALSE(shown(kPanel));
    EXPECT_EQ(stored("SetTutPanel"), 0);
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{MapController::kSceneName}) << "the press closed only the panel";
    // With the panel gone, a second press must not close the map either.
    input->pressKey(engine::Key::Escape);
    gameSeconds(0.6);
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{MapController::kSceneName});
}

TEST_F(PrestigeHintsTest, OnceA2IsUnlockedTheMapClearsBothFlagsForGood)
{
    // Both flags start at 1, so the zeros below can only come from the map clearing them as it
    // opens.
    store("PrestigeAvailable", 1);
    store("SetTutPanel", 1);
    unlockAt("A2", 0);
    openMap();
    EXPECT_EQ(stored("PrestigeAvailable"), 0);
    EXPECT_EQ(stored("SetTutPanel"), 0);
    EXPECT_FALSE(shown(kArrow));
    EXPECT_FALSE(shown(kPanel));
}
} // namespace
