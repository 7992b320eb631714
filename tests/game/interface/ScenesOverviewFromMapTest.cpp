// The scenes overview as the player reaches it: from the business to the map, then the map's
// overview button; the dialog lists the displayed city's businesses over the map.
#include "game/interface/MapController.h"
#include "game/interface/ScenesOverviewPanelController.h"
#include "tests/game/interface/MapFixture.h"

namespace
{
class ScenesOverviewFromMapTest : public MapFixture
{
};

TEST_F(ScenesOverviewFromMapTest, TheMapsOverviewButtonListsTheCitysBusinesses)
{
    openBusiness();
    unlock({"B1"});
    game().getSceneInfo("B1", false)->IdleCash = IdleNumber(100.0);
    openMap();
    tapAndWait("ScenesOverviewButton/Button");
    frames(engine::SceneManager::kPrepareFrames + 3);
    ASSERT_TRUE(sceneLoaded(ScenesOverviewPanelController::kSceneName));
    const std::string grid = "ScenesOverviewPanel/SafeAreaPanel/Panel/Scroll View/Viewport/PanelGrid/";
    EXPECT_TRUE(shown(grid + "Card0"));
    EXPECT_TRUE(shown(grid + "Card1"));
    EXPECT_FALSE(shown(grid + "Card2"));
    EXPECT_EQ(text(grid + "Card1/IdleCashValue"), "100/s");
    EXPECT_TRUE(sceneLoaded(MapController::kSceneName)) << "on top of the map";
}
} // namespace
