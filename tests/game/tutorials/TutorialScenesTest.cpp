// The checkpoint hints of New York and Chicago: the cash triggers of the businesses open their
// tutorial scene once, its panel follows the stored checkpoint and its buttons lead on; the map's
// demonstration unlock hands over to the New-York scene, whose last panel opens the Chicago map.
#include "game/foundation/TutorialSettings.h"
#include "game/interface/MapShowNotShow.h"
#include "game/tutorials/TutorialSceneController.h"
#include "game/tutorials/TutorialSceneControllerChicago.h"
#include "tests/game/interface/MapFixture.h"
#include "tests/game/interface/ScreenshotChecks.h"

#include <cmath>
#include <limits>
#include <string>

namespace
{
using City = GameManager::Location;
constexpr const char* kNewYork = "TutorialSceneCanvas/";
constexpr const char* kChicago = "TutorialSceneChicagoCanvas/";

class TutorialScenesTest : public MapFixture
{
protected:
    TutorialScenesTest() : MapFixture(true) {}

    static TutorialSettings& settings() { return TutorialSettings::getInstance(); }
    /// The business as a player past the main tutorial finds it, with the checkpoint `checkpoint`.
    void openPastTheMainTutorial(int checkpoint, const std::string& key = "ActiveTutorial",
                                 std::initializer_list<const char*> unlocked = {})
    {
        openBusiness();
        unlock(unlocked);
        settings().SetInt("A1", 41);
        // Cuts "Scene_" off the name: "Scene_A2" gives the key "A2". For "Scene_A1" this writes
        // the same key as the line above, with the same value.
        settings().SetInt(businessScene.substr(std::string("Scene_").size()), 41); // its own tutorial too
        settings().SetInt(key, checkpoint);
        reopen(1.0);
    }
    /// A cash change of the city to `amount`, as the business announces one.
    void cashChangesTo(City city, double amount)
    {
        setCash(city, amount);
        // Setting the cash alone is not an announced change; adding zero is, and it leaves the
        // amount exact, which the test of equal cash relies on.
        game().addCashMoney(IdleNumber(0.0));
    }
    // Counts instead of asking whether the scene is loaded, since a trigger firing twice would
    // leave two copies that a yes-or-no check cannot tell from one.
    int loadedCopies(const std::string& name) const
    {
        int copies = 0;
        for (const std::string& loaded : loadedScenes())
            copies += loaded == name ? 1 : 0;
        return copies;
    }
    // The canvas argument brings its own trailing slash, and the panel must have children named
    // OkButton and Title.
    void expectPanelReadable(const std::string& canvas, const std::string& panel, const std::string& file)
    {
        const interfacetest::Screenshot screen = interfacetest::takeScreenshot(*engine, dataDir.path(), file);
        EXPECT_EQ(screen.overlaps(), "");
        EXPECT_GT(screen.fill(canvas + panel), 0.5) << panel << " is drawn";
        EXPECT_EQ(screen.textIn(canvas + panel + "/OkButton"), "OK");
        EXPECT_FALSE(screen.textIn(canvas + panel + "/Title").empty());
    }
};

TEST_F(TutorialScenesTest, CashAboveTheFirstThresholdOpensTheNewYorkSceneOnceAndEqualCashDoesNot)
{
    openPastTheMainTutorial(0);
    cashChangesTo(City::Location1, 7.68e19);
    frames(5);
    EXPECT_EQ(loadedCopies(TutorialSceneController::kSceneName), 0) << "equal is not above";
    // The next double above the threshold. Near 7.68e19 neighbouring doubles lie 16384 apart, so
    // this is the smallest excess the cash can have, and it must already open the scene.
    cashChangesTo(City::Location1, std::nextafter(7.68e19, std::numeric_limits<double>::infinity()));
    // Every round announces cash above the threshold while the scene is still loading and the
    // checkpoint is still 0. Without a guard against that, each of them could load another copy.
    for (int frame = 0; frame < 6; ++frame)
    {
        game().addCashMoney(IdleNumber(0.0)); // the changes of the loading frames
        frames(1);
    }
    gameSeconds(0.6);
    EXPECT_EQ(loadedCopies(TutorialSceneController::kSceneName), 1);
    EXPECT_TRUE(shown(std::string(kNewYork) + "IntroBarPanel"));
    EXPECT_FALSE(shown(std::string(kNewYork) + "IntroGW1Panel"));
    expectPanelReadable(kNewYork, "IntroBarPanel", "tutorial_scene.png");
    ASSERT_TRUE(tap(std::string(kNewYork) + "IntroBarPanel/OkButton").clicked());
    gameSeconds(0.6);
    EXPECT_EQ(settings().GetInt("ActiveTutorial"), 1);
    EXPECT_EQ(loadedCopies(TutorialSceneController::kSceneName), 0) << "closed";
}

// Starts at checkpoint 1; the unlock in the map's dialog and the four OKs after it lead to 6, and
// the last OK stores 7.
TEST_F(TutorialScenesTest, TheMapsDemonstrationLeadsThroughFourPagesToTheNotEnoughPanelWhoseOkStoresSeven)
{
    openPastTheMainTutorial(1);
    setCash(City::Location1, 7.7e19);
    openMap();
    tapAndWait(button("D1"));
    // The tap was on D1, yet the dialog is about B1: at this checkpoint the map steers the player
    // to the business the tutorial is about.
    ASSERT_EQ(map().unlockButtonOrFakeButton, "B1") << "the laundry offers the betting office";
    tapAndWait(std::string(kDialog) + "UnlockButton");
    ASSERT_TRUE(sceneLoaded(TutorialSceneController::kSceneName));
    const char* pages[] = {"IntroGW2Panel", "IntroGW3Panel", "IntroGW4Panel", "IntroGW5Panel", "NotEnoughMoneyPanel"};
    // Runs over the first four names only. The fifth panel is checked by itself below, because its
    // OK closes the scene instead of showing another page.
    for (int ok = 0; ok < 4; ++ok)
    {
        ASSERT_TRUE(shown(std::string(kNewYork) + pages[ok])) << pages[ok];
        tapAndWait(std::string(kNewYork) + pages[ok] + "/OkButton");
        EXPECT_FALSE(shown(std::string(kNewYork) + pages[ok]));
    }
    ASSERT_TRUE(shown(std::string(kNewYork) + "NotEnoughMoneyPanel"));
    EXPECT_EQ(settings().GetInt("ActiveTutorial"), 6);
    tapAndWait(std::string(kNewYork) + "NotEnoughMoneyPanel/OkButton");
    EXPECT_EQ(settings().GetInt("ActiveTutorial"), 7);
    EXPECT_FALSE(sceneLoaded(TutorialSceneController::kSceneName));
    // The cash is the same as before the tap on UnlockButton, so that tap must hand over to the
    // tutorial without paying for B1.
    EXPECT_DOUBLE_EQ(cashIn(City::Location1), 7.7e19) << "the demonstration took nothing";
}

TEST_F(TutorialScenesTest, ChicagoCashAboveItsThresholdWithTheBarOpensTheChicagoScene)
{
    // Has to be set before the helper runs, which opens this scene and derives the tutorial key
    // from its name.
    businessScene = "Scene_A2";
    openPastTheMainTutorial(0, "ActiveTutorialChicago");
    // Far more than the 4.7e20 that opens the scene further down, but in the other city: a trigger
    // reading the wrong balance would fire here.
    cashChangesTo(City::Location1, 1e30);
    frames(5);
    EXPECT_FALSE(sceneLoaded(TutorialSceneControllerChicago::kSceneName)) << "New York's cash is not compared";
    cashChangesTo(City::Location2, 4.7e20);
    gameSeconds(0.6);
    ASSERT_TRUE(sceneLoaded(TutorialSceneControllerChicago::kSceneName));
    EXPECT_TRUE(shown(std::string(kChicago) + "IntroBarPanel"));
    expectPanelReadable(kChicago, "IntroBarPanel", "tutorial_scene_chicago.png");
    tapAndWait(std::string(kChicago) + "IntroBarPanel/OkButton");
    EXPECT_EQ(settings().GetInt("ActiveTutorialChicago"), 1);
    EXPECT_FALSE(sceneLoaded(TutorialSceneControllerChicago::kSceneName));
}

TEST_F(TutorialScenesTest, TheChicagoPanelsOkOpensTheMapOnChicagoOnce)
{
    // Checkpoint 10 with these four businesses unlocked is the state in which New York cash of
    // 8e36 brings up the Chicago panel.
    openPastTheMainTutorial(10, "ActiveTutorial", {"B1", "D1", "E1", "F1"});
    cashChangesTo(City::Location1, 8e36);
    gameSeconds(0.6);
    ASSERT_TRUE(shown(std::string(kNewYork) + "ChicagoPanel"));
    tapAndWait(std::string(kNewYork) + "ChicagoPanel/OkButton");
    gameSeconds(1.0);
    ASSERT_TRUE(sceneLoaded(MapController::kSceneName));
    EXPECT_EQ(settings().GetInt("ActiveTutorial"), 11);
    // The raised flag is static and so does not go away with a scene. The map must take it down
    // when it reads it, or every later visit would open on Chicago as well.
    EXPECT_FALSE(MapShowNotShow::isChicagoUnlockedRaised()) << "taken by the map";
    const MapShowNotShow* maps = engine::GameObject::find("Canvas")->getComponentInChildren<MapShowNotShow>();
    ASSERT_NE(maps, nullptr);
    EXPECT_EQ(maps->shownMap(), 2) << "the Chicago map";

    // A second visit in a reopened business: with the flag taken, the map falls back to its first
    // page, 1, in place of 2.
    reopen(1.0);
    openMap();
    const MapShowNotShow* next = engine::GameObject::find("Canvas")->getComponentInChildren<MapShowNotShow>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->shownMap(), 1) << "the next visit opens on New York again";
    EXPECT_FALSE(sceneLoaded(TutorialSceneController::kSceneName)) << "checkpoint 11 has no trigger";
}
} // namespace
