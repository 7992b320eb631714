// The drawn skill-point rows, the one-time offer and the two not-enough dialogs: every text where
// its rectangle is, none over another.
#include "tests/game/shop/ShopFixture.h"

#include "game/shop/OneTimeOfferPanelController.h"
#include "game/shop/ShopCatalogue.h"
#include "tests/game/interface/ScreenshotChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
const std::string kFloorGrid = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid/";

// Opens the business with its store running, so prices are known before any picture is taken. The
// first-spend flag is cleared before the scene opens. The not-enough tests derive from this class
// and share the same start.
class ShopDialogsScreenshotTest : public ShopFixture
{
protected:
    ShopDialogsScreenshotTest()
    {
        firstSpendMade = false; // the one-time offer opens at the first spend
        openBusinessWithStore();
        gameSeconds(1.0); // the floors already unlocked have played their animation
    }
    // Which dialog appears depends on the money set beforehand: with enough boss money the floor
    // is bought and this first spend opens the one-time offer, with too little the matching
    // not-enough dialog opens. Callers therefore set the money first and check the loaded scene
    // afterwards.
    void openDialogOfFloor2(const std::string& unlockButton)
    {
        ASSERT_TRUE(tap(kFloorGrid + "Floor -2/FloorLockedSymbol/UnlockPanel/" + unlockButton).clicked());
        settleScenes();
    }
    interfacetest::Screenshot shoot(const std::string& name)
    {
        return interfacetest::takeScreenshot(*engine, dataDir.path(), name);
    }
};

TEST_F(ShopDialogsScreenshotTest, TheSkillPointRowsShowTheirTitlesCountsAndPrices)
{
    openShop();
    // The rows must be scrolled into view before the picture is taken, because the checks below
    // read the picture and not the scene objects.
    scrollTo("SkillPoints");
    const interfacetest::Screenshot screen = shoot("shop_skillpoints.png");
    EXPECT_EQ(screen.overlaps(), "");
    EXPECT_EQ(screen.textIn(inList("SkillPoints/Title")), "Skill points");
    const std::pair<const char*, const char*> rows[] = {{"NewYorkSkillPoint", "New York: 1 point"},
                                                        {"x10ChicagoSkillPoint", "Chicago: 10 points"}};
    for (const auto& [row, title] : rows)
    {
        const std::string path = "SkillPoints/" + std::string(row) + "/";
        EXPECT_EQ(screen.textIn(inList(path + "Title")), title);
        EXPECT_EQ(screen.textIn(inList(path + "YouHaveTextSkill")), "0");
        EXPECT_EQ(screen.textIn(inList(path + "ButtonBossMoneyLabel")), "Boss money");
        EXPECT_GT(screen.fill(inList(path + "ButtonBossMoney")), 0.9) << row;
        EXPECT_GT(screen.fill(inList(path + "ButtonCash")), 0.9) << row;
    }
    // The ten-point row costs ten times the single point in boss money: 10 x 200 = 2,000, which is
    // drawn shortened as "2K".
    EXPECT_EQ(screen.textIn(inList("SkillPoints/NewYorkSkillPoint/ButtonBossMoney")), "200");
    EXPECT_EQ(screen.textIn(inList("SkillPoints/x10ChicagoSkillPoint/ButtonBossMoney")), "2K");
    EXPECT_EQ(screen.textIn(inList("SkillPoints/NewYorkSkillPoint/ButtonCash")), "8.5aa");
    EXPECT_EQ(screen.textIn(inList("SkillPoints/x10ChicagoSkillPoint/ButtonCash")), "2.4ab");
}

TEST_F(ShopDialogsScreenshotTest, TheOneTimeOfferShowsItsTitleContentsPriceAndExit)
{
    // Enough for floor 2, so the unlock goes through and counts as the first spend. With too
    // little, the not-enough dialog would open instead.
    setBossMoney(10000);
    openDialogOfFloor2("UnlockWithSCButton");
    ASSERT_TRUE(sceneLoaded(OneTimeOfferPanelController::kSceneName));
    const std::string panel = std::string(OneTimeOfferPanelController::kPanelPath) + "/";
    const interfacetest::Screenshot screen = shoot("one_time_offer.png");
    EXPECT_EQ(screen.overlaps(), "");
    EXPECT_EQ(screen.textIn(panel + "Title"), "One Time Offer");
    // The expected price comes from the store instead of a literal, as it is localized. The text
    // is empty until the store has started, which the constructor has already waited for.
    EXPECT_EQ(screen.textIn(panel + "Button"), ShopManager::getLocalizedText(ShopCatalogue::oneTimeOffer));
    EXPECT_GT(screen.fill(panel + "Button"), 0.9);
    EXPECT_EQ(screen.textIn(panel + "Exit"), "X");
}

struct DialogShot
{
    // Serves four purposes: the scene to expect, the stem of the object paths, the picture's file
    // name and the test's name suffix. The button names are separate fields because the two
    // dialogs name the same buttons differently, such as "CloseButton" and "Close_Button".
    const char* scene;
    const char* unlockButton;
    const char* title;
    const char* shopButton;
    const char* closeButton;
};

class NotEnoughScreenshotTest : public ShopDialogsScreenshotTest, public ::testing::WithParamInterface<DialogShot>
{
};

TEST_P(NotEnoughScreenshotTest, TheDialogShowsItsTitleAndItsThreeButtons)
{
    const DialogShot& d = GetParam();
    // Makes the boss money case fall short. The cash case sets no cash and relies on a newly
    // opened business having less than floor 2 costs.
    setBossMoney(0);
    openDialogOfFloor2(d.unlockButton);
    ASSERT_TRUE(sceneLoaded(d.scene));
    // For "NotEnoughMoney" this gives "NotEnoughMoneyCanvas/SafeAreaPanel/NotEnoughMoneyPanel/".
    const std::string panel = std::string(d.scene) + "Canvas/SafeAreaPanel/" + d.scene + "Panel/";
    const interfacetest::Screenshot screen = shoot(std::string(d.scene) + ".png");
    EXPECT_EQ(screen.overlaps(), "");
    EXPECT_EQ(screen.textIn(panel + "Title"), d.title);
    EXPECT_EQ(screen.textIn(panel + d.shopButton), "Shop");
    EXPECT_EQ(screen.textIn(panel + "ChestInventoryButton"), "Chests");
    EXPECT_EQ(screen.textIn(panel + d.closeButton), "X");
    for (const char* button : {d.shopButton, "ChestInventoryButton", d.closeButton})
        EXPECT_GT(screen.fill(panel + button), 0.9) << button;
}

// gtest needs unique suffixes of letters, digits and underscores, so a new row needs a scene name
// of its own that fits this.
INSTANTIATE_TEST_SUITE_P(Dialogs, NotEnoughScreenshotTest,
                         ::testing::Values(DialogShot{"NotEnoughBossMoney", "UnlockWithSCButton",
                                                      "Not enough boss money", "ConfirmButton", "CloseButton"},
                                           DialogShot{"NotEnoughMoney", "UnlockWithCashButton", "Not enough cash",
                                                      "ShopButton", "Close_Button"}),
                         [](const auto& c) { return std::string(c.param.scene); });
} // namespace
