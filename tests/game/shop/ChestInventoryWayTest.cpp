// The way to the chest inventory as the player takes it: the shop's card-deck button and the
// not-enough dialogs' chest button leave only the business scene and "ChestInventory" loaded, the
// inventory counts what is owned now, and the business scene's own canvas keeps its components.
#include "tests/game/shop/ShopFixture.h"

#include "game/foundation/IChestManager.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const std::string kFloor2Unlock =
    "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid/Floor -2/FloorLockedSymbol/UnlockPanel/";

struct WayCase
{
    const char* name;
    /// The floor unlock tapped short of money (empty: the shop is opened instead).
    const char* unlockButton;
    const char* dialog;
    const char* button;
};

void PrintTo(const WayCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"button", std::string(c.button)}});
}

class ChestInventoryWayTest : public ShopFixture, public ::testing::WithParamInterface<WayCase>
{
protected:
    static size_t componentsOf(const std::string& path)
    {
        return engine::GameObject::find(path)->getComponents<engine::Component>().size();
    }
};

TEST_P(ChestInventoryWayTest, TheButtonLeavesTheBusinessAndTheInventoryWithFreshCounts)
{
    const WayCase& c = GetParam();
    openBusinessWithStore();
    gameSeconds(1.0); // the floors already unlocked have played their animation
    setBossMoney(0);
    const size_t businessCanvas = componentsOf("Canvas");
    std::string button = c.button;
    if (*c.unlockButton)
    {
        ASSERT_TRUE(tap(kFloor2Unlock + c.unlockButton).clicked());
        settleScenes();
        ASSERT_TRUE(sceneLoaded(c.dialog));
        gameSeconds(0.6);
    }
    else
    {
        openShop();
        scrollTo("CardPack");
    }
    Service<IChestManager>::get().addCommonChest();
    Service<IChestManager>::get().addCommonChest();
    ASSERT_TRUE(tap(button).clicked()) << button;
    settleScenes();
    EXPECT_EQ(loadedScenes(), (std::vector<std::string>{"Scene_A1", "ChestInventory"}));
    EXPECT_EQ(text("ChestUICanvas/SafeAreaPanel/ChestCounter"), "x2");
    EXPECT_EQ(componentsOf("Canvas"), businessCanvas) << "the building keeps what it has";
}

const std::string kShopList = std::string(ShopScene::kWindowPath) + "/" + ShopScene::kContentPath + "/";
const std::string kDeckButton = kShopList + "CardPack/CardDeckButton";
const std::string kBossMoneyDialog =
    "NotEnoughBossMoneyCanvas/SafeAreaPanel/NotEnoughBossMoneyPanel/ChestInventoryButton";
const std::string kCashDialog = "NotEnoughMoneyCanvas/SafeAreaPanel/NotEnoughMoneyPanel/ChestInventoryButton";

INSTANTIATE_TEST_SUITE_P(Ways, ChestInventoryWayTest,
                         ::testing::Values(WayCase{"FromTheShop", "", "", kDeckButton.c_str()},
                                           WayCase{"FromTheBossMoneyDialog", "UnlockWithSCButton", "NotEnoughBossMoney",
                                                   kBossMoneyDialog.c_str()},
                                           WayCase{"FromTheCashDialog", "UnlockWithCashButton", "NotEnoughMoney",
                                                   kCashDialog.c_str()}),
                         [](const auto& c) { return std::string(c.param.name); });
} // namespace
