// The drawn shop: the top bar with the cash and the boss money, the boosts section with every entry
// where its rectangle is and its label in it, and a sale's result panel; no text over another.
#include "tests/game/shop/ShopFixture.h"

#include "tests/game/interface/ScreenshotChecks.h"

#include <gtest/gtest.h>

namespace
{
class ShopScreenshotTest : public ShopFixture
{
protected:
    ShopScreenshotTest()
    {
        openBusinessWithStore();
        setBossMoney(1234);
        openShop();
    }
};

struct Entry
{
    const char* path;
    const char* label;
};

TEST_F(ShopScreenshotTest, TheBoostsSectionShowsEveryEntryUnderTheTopBarWithCashAndBossMoney)
{
    const interfacetest::Screenshot screen = interfacetest::takeScreenshot(*engine, dataDir.path(), "shop_boosts.png");
    EXPECT_EQ(screen.overlaps(), "");
    EXPECT_GT(screen.fill(at("Top Nav/Cash")), 0.9);
    EXPECT_EQ(screen.textIn(at("Top Nav/Cash")), IdleNumber(cash()).ToString());
    EXPECT_GT(screen.fill(at("Top Nav/Super Cash")), 0.9);
    EXPECT_EQ(screen.textIn(at("Top Nav/Super Cash")), "1234");
    EXPECT_EQ(screen.textIn(at("Top Nav/Exit")), "X");
    EXPECT_EQ(screen.textIn(inList("Boosts/Title")), "Boosts");
    const Entry entries[] = {{"Boosts/freeBoostButton/OpenFreeX2Boost", "Free x2 for 1h"},
                             {"Boosts/OpenPurchasePanel1h2x", "x2 1h: 70"},
                             {"Boosts/OpenPurchasePanel12h2x", "x2 12h: 400"},
                             {"Boosts/OpenPurchasePanel7d5x", "x5 7d: 2700"},
                             {"Boosts/OpenPurchasePanel1h10x", "x10 1h: 300"},
                             {"Boosts/OpenPurchasePanel12h10x", "x10 12h: 1800"},
                             {"Boosts/OpenPurchasePanel1h50x", "x50 1h: 3000"}};
    for (const Entry& e : entries)
    {
        EXPECT_GT(screen.fill(inList(e.path)), 0.9) << e.path;
        EXPECT_EQ(screen.textIn(inList(e.path)), e.label) << e.path;
    }
}

TEST_F(ShopScreenshotTest, ASoldBoostsResultPanelShowsItsTitleFactorAndCloseButton)
{
    tapList("Boosts/OpenPurchasePanel1h10x");
    tapShop("ConfirmPurchasePanel1h10x/BuyBoost1h10x");
    ASSERT_TRUE(shownInShop("BoostPanel"));
    const interfacetest::Screenshot screen = interfacetest::takeScreenshot(*engine, dataDir.path(), "shop_result.png");
    EXPECT_EQ(screen.overlaps(), "");
    EXPECT_EQ(screen.textIn(at("BoostPanel/Title")), "Boost");
    EXPECT_EQ(screen.textIn(at("BoostPanel/BoostTextLabel")), "x10");
    EXPECT_GT(screen.fill(at("BoostPanel/CloseBoostPanel")), 0.9);
    EXPECT_EQ(screen.textIn(at("BoostPanel/CloseBoostPanel")), "X");
    // The price is paid: the counter, dimmed behind the result while it shows, reads it once the result is closed.
    tapShop("BoostPanel/CloseBoostPanel");
    const interfacetest::Screenshot closed = interfacetest::takeScreenshot(*engine, dataDir.path(), "shop_closed.png");
    EXPECT_EQ(closed.textIn(at("Top Nav/Super Cash")), std::to_string(1234 - 300));
}
} // namespace
