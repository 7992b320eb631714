// The screens a player opens over the map, reached the player's way: the skill tree from the map's
// bottom bar, the prestige dialog from a card of the scenes overview. A tap lands on the screen on
// top, not on the map's buttons below it, and what it buys is in the saved files before the map is
// left (the map loads a business without saving).
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/interface/ScenesOverviewPanelController.h"
#include "game/progression/PrestigePanelController.h"
#include "game/progression/SkillTreeManager.h"
#include "game/progression/SkillTreePanelController.h"
#include "tests/game/interface/MapFixture.h"

namespace
{
using City = GameManager::Location;
const std::string kTree = "SkilltreeCanvas/SafeAreaPanel/SkilltreeScreen/";
const std::string kGrid = "ScenesOverviewPanel/SafeAreaPanel/Panel/Scroll View/Viewport/PanelGrid/";
const std::string kPrestige = "PrestigeCanvas/SafeAreaPanel/PrestigePanel/";

class ScreensOverTheMapTest : public MapFixture
{
protected:
    /// Taps the button at the path, checks that the tap hit it (or a part of it), and waits for what
    /// it opens and past the click debounce.
    void tapOnTop(const std::string& path)
    {
        const engine::TapResult result = tap(path);
        ASSERT_TRUE(result.clicked()) << path << " hit " << result.hitPath;
        ASSERT_EQ(result.hitPath.rfind(path, 0), 0u) << path << " hit " << result.hitPath;
        frames(engine::SceneManager::kPrepareFrames + 3);
        gameSeconds(0.6);
    }
    double savedIdleCash(const std::string& sceneId) const
    {
        const nlohmann::json record = savedSceneInfo(sceneId);
        return record.is_null() ? -1.0 : record["IdleCash"]["value"].get<double>();
    }
};

TEST_F(ScreensOverTheMapTest, ACardBoughtOverTheMapIsSavedWithTheIdleCashItRescalesAndTheNextBusinessFindsBoth)
{
    // The player plays Chicago's A2 (all of New York owned), so A1's idle cash is the stored figure.
    openBusiness();
    unlock({"B1", "D1", "E1", "F1", "A2"});
    SceneChangeManager::find()->LoadScene("Scene_A2");
    frames(3);
    gameSeconds(0.6);
    SkillTreeManager& tree = *SkillTreeManager::Instance();
    tree.setLocked(false);
    tree.setSkillpoints(SkilltreeInfo::SkillColors::Red, 10);
    game().getSceneInfo("A1", false)->IdleCash = IdleNumber(100.0);
    openMap();

    tapOnTop("Background Bottom/Bottom/SkilltreeButton");
    ASSERT_TRUE(sceneLoaded(SkillTreePanelController::kSceneName));
    // The first card, A1's, is selected; ten points raise it to level 1 (factor 1.4).
    tapOnTop(kTree + "Bottom/ButtonCost");
    EXPECT_EQ(tree.getSkillInfo("01Card01")->level, 1);
    EXPECT_EQ(savedFile("Skilltree.dat")["skilltreeInfos"][0]["level"], 1);
    EXPECT_EQ(savedFile("Skilltree.dat")["redSkillpoints"], 0);
    EXPECT_NEAR(savedIdleCash("A1"), 140.0, 1e-4) << "100 x 1.4, in the game save at once";
    tapOnTop(kTree + "ConfirmUpgrade");
    tapOnTop(kTree + "Top/CloseButton");
    ASSERT_FALSE(sceneLoaded(SkillTreePanelController::kSceneName));

    tapOnTop(button("A2"));
    frames(engine::SceneManager::kPrepareFrames + 4);
    ASSERT_TRUE(sceneLoaded("Scene_A2"));
    EXPECT_NEAR(game().getIdleCashForSceneId("A1").getValue(), 140.0, 1e-4) << "read from the game save";
    EXPECT_EQ(tree.getSkillInfo("01Card01")->level, 1);
}

TEST_F(ScreensOverTheMapTest, APrestigeBoughtOverTheMapIsPaidAndSavedAndRestartsTheBusinessAtTheNextCounter)
{
    openBusiness();
    setCash(City::Location1, 3e22);
    openMap();
    tapOnTop("ScenesOverviewButton/Button");
    ASSERT_TRUE(sceneLoaded(ScenesOverviewPanelController::kSceneName));
    tapOnTop(kGrid + "Card0/PrestigeButton");
    ASSERT_TRUE(sceneLoaded(PrestigePanelController::kSceneName));
    EXPECT_EQ(text(kPrestige + "PrestigeOverviewPanel/Value"), "23.3ac") << "A1's first prestige";

    tapOnTop(kPrestige + "PrestigeButton");
    frames(engine::SceneManager::kPrepareFrames + 4);
    ASSERT_TRUE(sceneLoaded("Scene_A1"));
    EXPECT_FALSE(sceneLoaded(MapController::kSceneName));
    EXPECT_EQ(GameSceneManager::find()->GetPrestigeCounter("A1"), 1);
    EXPECT_NEAR(cashIn(City::Location1), 6.7e21, 1e7) << "3e22 - 2.33e22";
    EXPECT_NEAR(gameSave()["savedCashMoney"]["value"].get<double>(), 6.7e21, 1e7);
}
} // namespace
