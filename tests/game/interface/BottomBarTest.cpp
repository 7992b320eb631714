// The bottom bar of "Scene_A1" as the player uses it: its buttons under "Game_UI/Bottom", the
// figures under "Game_UI/Top", the boost inventory and the shop on top of the business (a screen this build lacks: see
// the scene navigation tests).
#include "game/simulation/BusinessSceneFixture.h"

#include "game/rewards/BoostInventoryPanelController.h"
#include "support/ScopedScene.h"

namespace
{
class BottomBarTest : public BusinessSceneFixture
{
protected:
    BottomBarTest() { openBusiness(); }

    size_t loadedScenes() const

    {
        size_t n = 0;
        for (size_t i = 0; i < engine->scenes().sceneCount(); ++i)
            n += engine->scenes().sceneAt(i)->isLoaded() ? 1 : 0;
        return n;
    }
};

TEST_F(BottomBarTest, TheHudGroupsItsFiguresOnTopAndItsScreenButtonsAtTheBottom)
{
    for (const char* path : {"Game_UI/Top/CASH/CashText", "Game_UI/Top/SUPERCASH BACKGROUND/SuperCashText",
                             "Game_UI/Top/IdleCashText", "Game_UI/Bottom/BaseBoostSymbol", "Game_UI/Bottom/ShopSymbol",
                             "Game_UI/Bottom/BoostButton/Button", "Game_UI/Bottom/FastForwardBoostButton/Button",
                             "Game_UI/Bottom/IdleOverviewButton", "Game_UI/Bottom/MapSymbol"})
        EXPECT_NE(engine::GameObject::find(path), nullptr) << path;
}

TEST_F(BottomBarTest, ThePowerUpSymbolOpensTheBoostInventoryOnceWithinTheDebounce)
{
    ASSERT_TRUE(tap("Game_UI/Bottom/BaseBoostSymbol").clicked());
    ASSERT_TRUE(tap("Game_UI/Bottom/BaseBoostSymbol").clicked()) << "within half a second: refused";
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_TRUE(sceneLoaded(BoostInventoryPanelController::kSceneName));
    EXPECT_EQ(loadedScenes(), 2u);
}

TEST_F(BottomBarTest, TheShopSymbolOpensTheShopOnTopOfTheBusiness)
{
    // A stand-in for the shop's screen: this test is about the symbol, not the shop.
    const testsupport::ScopedScene shop("ShopScene", [](engine::Scene& s) { s.createRoot("ShopRoot"); });
    ASSERT_TRUE(tap("Game_UI/Bottom/ShopSymbol").clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_TRUE(sceneLoaded("ShopScene"));
    EXPECT_TRUE(sceneLoaded(kScene)) << "additive: the business stays";
}
} // namespace
