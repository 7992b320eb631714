// Unlocking a floor in the real business scene, as the player does: tap the unlock button, watch the
// save file and the animation's end, reload the scene.
#include "engine/core/Bus.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Renderer.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/simulation/FloorController.h"
#include "tests/game/foundation/GameSaveFixture.h"

#include <gtest/gtest.h>

namespace
{
const std::string kGrid = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid";

class FloorUnlockInSceneTest : public GameSaveFixture
{
protected:
    void SetUp() override
    {
        addModules();
        startGame();
        enter("A1");
        gameSeconds(1.0); // the floors already unlocked have played their animation; no click is too early
    }
    void addModules()
    {
        input = &engine->addModule<engine::InputModule>();
        // A player who confirmed the consent panel once: it no longer covers the HUD.
        engine::PlayerPrefs::SetString("dataPrivacy", "checked");
        engine->addModule<engine::PhysicsModule>(); // as the app runs it: the unlock's debris falls
        engine::RendererOptions options;
        options.mode = engine::RenderMode::Headless;
        engine->addModule<engine::Renderer>(options).open();
    }
    engine::TapResult tapUnlock(int floor)
    {
        return input->tap(kGrid + "/Floor -" + std::to_string(floor) +
                          "/FloorLockedSymbol/UnlockPanel/UnlockWithCashButton");
    }
    bool savedUnlocked(int floor) { return json("Scene_A1_save.dat")["savedHellIdles"][floor - 1]["unlocked"] == true; }
    FloorController& grid() { return *engine::GameObject::find("HellFloorgrid")->getComponent<FloorController>(); }

    engine::InputModule* input = nullptr;
};

TEST_F(FloorUnlockInSceneTest, ABoughtFloorIsPaidSavedAtOnceAnnouncedAfterItsAnimationAndStaysAfterAReload)
{
    const double price = grid().getUnlockCash().getValue();
    ASSERT_GT(price, 0.0);
    gm().addCashMoney(IdleNumber(price + 25.0));
    const double before = cash(GameManager::Location::Location1);
    std::vector<int> announced;
    engine::Bus::instance().subscribe<int>("NFUL", [&](const int& floor) { announced.push_back(floor); });

    ASSERT_TRUE(tapUnlock(2).clicked());
    EXPECT_DOUBLE_EQ(cash(GameManager::Location::Location1), before - price);
    EXPECT_TRUE(savedUnlocked(2)) << "the purchase is in the scene save at the moment it is paid";
    EXPECT_TRUE(announced.empty());
    gameSeconds(2.0);
    EXPECT_EQ(announced, std::vector<int>{-2});

    restartApp();
    addModules();
    startGame();
    enter("A1");
    EXPECT_EQ(grid().getNumUnlockedFloors(), 2);
    EXPECT_EQ(engine::GameObject::find(kGrid + "/Floor -2/FloorLockedSymbol"), nullptr) << "shown unlocked";
}

TEST_F(FloorUnlockInSceneTest, WithTooLittleCashTheDialogOpensAndNothingChanges)
{
    const double before = cash(GameManager::Location::Location1);
    ASSERT_LT(before, grid().getUnlockCash().getValue());
    ASSERT_TRUE(tapUnlock(2).clicked());
    gameSeconds(2.0);
    EXPECT_TRUE(SceneChangeManager::IsSceneLoaded(FloorController::kNotEnoughMoneyScene)) << "the dialog says why";
    EXPECT_EQ(cash(GameManager::Location::Location1), before);
    EXPECT_FALSE(savedUnlocked(2));
    EXPECT_EQ(grid().getNumUnlockedFloors(), 1);
}
} // namespace
