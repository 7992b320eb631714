// The not-enough dialogs as the player meets them: a floor's unlock tapped with too little boss
// money or cash opens the dialog over the business scene; its buttons, tapped by path, lead to the
// shop or close it.
#include "tests/game/shop/ShopFixture.h"

#include "support/CasePrinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const std::string kFloor2Unlock =
    "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid/Floor -2/FloorLockedSymbol/UnlockPanel/";

struct DialogCase
{
    const char* name;
    const char* unlockButton;
    const char* dialog;
    const char* tapped;
    std::vector<std::string> loadedAfter;
};

void PrintTo(const DialogCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"dialog", std::string(c.dialog)}, {"tapped", std::string(c.tapped)}});
}

const DialogCase kCases[] = {
    {"BossMoneyShopButton", "UnlockWithSCButton", "NotEnoughBossMoney", "ConfirmButton", {"Scene_A1", "ShopScene"}},
    {"BossMoneyCloseButton", "UnlockWithSCButton", "NotEnoughBossMoney", "CloseButton", {"Scene_A1"}},
    {"CashShopButton", "UnlockWithCashButton", "NotEnoughMoney", "ShopButton", {"Scene_A1", "ShopScene"}},
    {"CashCloseButton", "UnlockWithCashButton", "NotEnoughMoney", "Close_Button", {"Scene_A1"}},
};

class NotEnoughDialogFixture : public ShopFixture
{
protected:
    static std::string dialogPath(const std::string& scene, const std::string& child)
    {
        return scene + "Canvas/SafeAreaPanel/" + scene + "Panel/" + child;
    }
};

class NotEnoughDialogsTest : public NotEnoughDialogFixture, public ::testing::WithParamInterface<DialogCase>
{
};

TEST_P(NotEnoughDialogsTest, TheDialogOfAShortUnlockLeadsToTheShopOrCloses)
{
    const DialogCase& c = GetParam();
    openBusiness();
    gameSeconds(1.0); // the floors already unlocked have played their animation
    setBossMoney(0);
    const double cashBefore = cash();
    ASSERT_TRUE(tap(kFloor2Unlock + c.unlockButton).clicked());
    settleScenes();
    ASSERT_EQ(loadedScenes(), (std::vector<std::string>{"Scene_A1", c.dialog}));
    EXPECT_EQ(activeScene(), c.dialog);
    gameSeconds(0.6); // past the click debounce of the unlock's tap

    ASSERT_TRUE(tap(dialogPath(c.dialog, c.tapped)).clicked());
    settleScenes();
    EXPECT_EQ(loadedScenes(), c.loadedAfter);
    EXPECT_EQ(activeScene(), c.loadedAfter.back());
    EXPECT_EQ(bossMoney(), 0);
    EXPECT_DOUBLE_EQ(cash(), cashBefore);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, NotEnoughDialogsTest, ::testing::ValuesIn(kCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(NotEnoughDialogFixture, TheBackKeyClosesTheNotEnoughCashDialog)
{
    openBusiness();
    gameSeconds(1.0);
    ASSERT_TRUE(tap(kFloor2Unlock + "UnlockWithCashButton").clicked());
    settleScenes();
    ASSERT_TRUE(sceneLoaded("NotEnoughMoney"));
    gameSeconds(0.6);
    pressBack();
    settleScenes();
    EXPECT_EQ(loadedScenes(), std::vector<std::string>{"Scene_A1"});
}
} // namespace
