// The shop's skill-point rows as the player uses them in "Scene_A1" (New York): the rows' prices,
// a boss-money purchase through its confirmation panel, and a cash purchase paid by the row's own
// city, each read back from the rows, the balances and the files right after the tap.
#include "tests/game/shop/ShopFixture.h"

#include "game/progression/SkillTreeManager.h"
#include "game/shop/ShopPanelController.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Colors = SkilltreeInfo::SkillColors;
using Location = GameManager::Location;
// The price the cash cases are built around. The refused case at 8.46e15 works only while this
// price is above that amount and still prints as the same text.
constexpr double kFirstPoint = SkillTreeManager::kFirstPointPrice;

class ShopSkillPointsTest : public ShopFixture
{
protected:
    // The business and its store are up before a test body starts, but the shop is not. A test can
    // therefore set balances first and open the shop afterwards through openSkillPoints.
    ShopSkillPointsTest() { openBusinessWithStore(); }
    void openSkillPoints()
    {
        openShop();
        scrollTo("SkillPoints");
    }
    // Builds a path relative to the shop's list. The name may carry a child with it, as in
    // "x10ChicagoSkillPoint/ButtonBossMoney", so the result can go straight to tapList, while
    // rowText needs inList to turn it into a full path.
    static std::string row(const std::string& name) { return "SkillPoints/" + name; }
    std::string rowText(const std::string& name, const std::string& child) const
    {
        return text(inList(row(name) + "/" + child));
    }
    std::string bossPrice(const std::string& name) const { return rowText(name, "ButtonBossMoney/Price"); }
    std::string cashPrice(const std::string& name) const { return rowText(name, "ButtonCash/Price"); }
    // The confirmation panels hang under "Scroll View" beside the list, not inside a row, so this
    // path belongs to tapShop or at and not to tapList.
    static std::string confirmButton(const std::string& panel) { return "Scroll View/" + panel + "/Content/Button"; }
    static int points(Colors color) { return SkillTreeManager::Instance()->getSkillpoints(color); }
    // Writes the balance of the named city whichever city is open, which is what lets a test give
    // Chicago or Los Angeles money while New York is on screen.
    void setCityCash(Location city, double amount) { game().setCashMoney(city, IdleNumber(amount)); }
    /// The points of a colour the skill-tree file holds (0 while the tree has no file).
    int savedPoints(const char* member) const
    {
        // A missing member reads as 0 just like a missing file, so an expected 0 says that no
        // point was saved, not that the tree was written.
        const nlohmann::json tree = savedFile("Skilltree.dat");
        return tree.is_object() ? tree.value(member, 0) : 0;
    }
};

TEST_F(ShopSkillPointsTest, FreshRowsShowNoPointsAndTheFirstPrices)
{
    // An amount given to Los Angeles alone. It prints as "1.2K", so a row that showed the open
    // city's cash instead would be noticed.
    setCityCash(Location::Location3, 1234.0);
    openSkillPoints();
    for (const ShopPanelController::SkillPointRow& r : ShopPanelController::kSkillPointRows)
    {
        // The row's name decides which prices are expected. Ten points cost ten times one in boss
        // money, 200 against 2K. In cash they cost far more than ten times 8.5aa, because the cash
        // price climbs with the points already held.
        const bool ten = std::string(r.row).starts_with("x10");
        EXPECT_EQ(bossPrice(r.row), ten ? "2K" : "200") << r.row;
        EXPECT_EQ(cashPrice(r.row), ten ? "2.4ab" : "8.5aa") << r.row;
        EXPECT_EQ(rowText(r.row, "YouHaveTextSkill"), "0") << r.row;
    }
    EXPECT_EQ(rowText("LosAngelesSkillPoint", "YouHaveTextCash"), "1.2K") << "each row shows its own city's cash";
    EXPECT_EQ(rowText("NewYorkSkillPoint", "YouHaveTextCash"), IdleNumber(cash()).ToString());
}

TEST_F(ShopSkillPointsTest, AConfirmedTenPointsOfChicagoPayTheBossMoneyAndRaiseOnlyChicagosPrices)
{
    // Exactly the price of ten points, so the purchase must accept equality, and the final balance
    // of 0 shows that the whole price was taken.
    setBossMoney(2000);
    openSkillPoints();
    tapList(row("x10ChicagoSkillPoint/ButtonBossMoney"));
    ASSERT_TRUE(shownInShop("Scroll View/ConfirmPurchasePanelChicagox10SkillPoint"));
    EXPECT_EQ(bossMoney(), 2000) << "nothing is paid before the confirmation";

    tapShop(confirmButton("ConfirmPurchasePanelChicagox10SkillPoint"));
    EXPECT_FALSE(shownInShop("Scroll View/ConfirmPurchasePanelChicagox10SkillPoint"));
    EXPECT_EQ(bossMoney(), 0);
    EXPECT_EQ(points(Colors::Blue), 10);
    // Read from the file with no save requested by the test, so the purchase itself must have
    // written it.
    EXPECT_EQ(savedPoints("blueSkillpoints"), 10) << "the tree and the game save are written by the tap";
    EXPECT_EQ(savedBossMoney(), 0.0);
    // Stops the test here if nothing was recorded, because the next lines index the first entry.
    ASSERT_EQ(tracking.spends.size(), 1u);
    EXPECT_EQ(tracking.spends[0].amount, 2000);
    EXPECT_EQ(tracking.spends[0].kind, BossMoneyPurchase::Skillpoints);

    // The shop was not closed in between, so the open rows must have refreshed themselves after
    // the purchase.
    EXPECT_EQ(rowText("ChicagoSkillPoint", "YouHaveTextSkill"), "10");
    // Both Chicago rows price from the same ten blue points: the single one climbs from 8.5aa to
    // 1.7ab, the tenfold one from 2.4ab to 489.3ab. The other cities' rows keep the first prices
    // because their colours hold no points.
    EXPECT_EQ(cashPrice("ChicagoSkillPoint"), "1.7ab");
    EXPECT_EQ(cashPrice("x10ChicagoSkillPoint"), "489.3ab");
    EXPECT_EQ(cashPrice("NewYorkSkillPoint"), "8.5aa");
    EXPECT_EQ(cashPrice("x10LasVegasSkillPoint"), "2.4ab");
    EXPECT_EQ(rowText("NewYorkSkillPoint", "YouHaveTextSkill"), "0");
}

TEST_F(ShopSkillPointsTest, APanelOpenedClosedAndOpenedAgainBuysOnce)
{
    // Five times the price, so a double charge would go through and show: one purchase leaves 800,
    // two would leave 600.
    setBossMoney(1000);
    openSkillPoints();
    const std::string panel = "ConfirmPurchasePanelNewYorkSkillPoint";
    tapList(row("NewYorkSkillPoint/ButtonBossMoney"));
    // Closing must drop the pending purchase. If it stayed attached to the panel, the confirmation
    // after the second opening could pay for both.
    tapShop("Scroll View/" + panel + "/Content/CloseButton");
    EXPECT_FALSE(shownInShop("Scroll View/" + panel));
    tapList(row("NewYorkSkillPoint/ButtonBossMoney"));
    tapShop(confirmButton(panel));
    EXPECT_EQ(bossMoney(), 800);
    EXPECT_EQ(points(Colors::Red), 1);
    EXPECT_EQ(tracking.spends.size(), 1u);
    EXPECT_FALSE(tap(at(confirmButton(panel))).clicked()) << "the panel is gone with its action";
}

TEST_F(ShopSkillPointsTest, BossMoneySpentWhileThePanelWasOpenLeavesItShortWithoutPoints)
{
    // Just enough for the tap on the row to open the panel. The price is then compared again at
    // the confirmation, where only 150 are left.
    setBossMoney(200);
    openSkillPoints();
    tapList(row("LasVegasSkillPoint/ButtonBossMoney"));
    setBossMoney(150); // spent elsewhere meanwhile
    tapShop(confirmButton("ConfirmPurchasePanelLasVegasSkillPoint"));
    // The dialog is a scene of its own and takes some frames to load, so it cannot be asked for
    // right after the tap.
    settleScenes();
    EXPECT_TRUE(sceneLoaded("NotEnoughBossMoney"));
    EXPECT_EQ(bossMoney(), 150);
    EXPECT_EQ(points(Colors::Purple), 0);
    EXPECT_TRUE(tracking.spends.empty());
}

TEST_F(ShopSkillPointsTest, TooLittleBossMoneyOpensTheDialogAndNoPanel)
{
    // One short of the 2000 that ten points cost, the largest balance that must still be refused.
    setBossMoney(1999);
    openSkillPoints();
    tapList(row("x10NewYorkSkillPoint/ButtonBossMoney"));
    settleScenes();
    EXPECT_TRUE(sceneLoaded("NotEnoughBossMoney"));
    EXPECT_FALSE(shownInShop("Scroll View/ConfirmPurchasePanelNewx10YorkSkillPoint"));
    EXPECT_EQ(bossMoney(), 1999);
}

// One balance for Chicago and whether it is enough for that city's first point.
struct CashCase
{
    // Becomes part of the test's name, so it has to be unique among the cases and hold only
    // letters, digits or underscores.
    const char* name;
    double chicagoCash;
    bool buys;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CashCase. Without it a failure would print the case as raw bytes.
void PrintTo(const CashCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"chicagoCash", std::to_string(c.chicagoCash)}});
}

// Adds the parameter to the fixture so that the case can use the same row helpers. The plain tests
// of the base fixture are not run again for each parameter.
class ShopSkillPointCashTest : public ShopSkillPointsTest, public ::testing::WithParamInterface<CashCase>
{
};

// The open city is New York: Chicago's cash pays for Chicago's point, New York's stays as it is.
TEST_P(ShopSkillPointCashTest, ChicagosCashPaysForAChicagoPointWhenItIsNotBelowThePrice)
{
    const CashCase& c = GetParam();
    // The precondition that gives the cases their point: if both amounts print alike, only a
    // comparison of the values, not of the shown texts, can tell them apart.
    ASSERT_EQ(IdleNumber(c.chicagoCash).ToString(), IdleNumber(kFirstPoint).ToString()) << "both print alike";
    setCityCash(Location::Location2, c.chicagoCash);
    openSkillPoints();
    // These baselines are taken after the shop has opened, so whatever opening it changes or saves
    // is not mistaken for an effect of the purchase.
    const double newYorkCash = cash();
    const std::string hudCash = text("CashText");
    const nlohmann::json savedNewYork = gameSave()["savedCashMoney"]["value"];
    const nlohmann::json savedChicago = gameSave()["savedCashMoneyChicago"]["value"];

    tapList(row("ChicagoSkillPoint/ButtonCash"));
    settleScenes();
    EXPECT_EQ(sceneLoaded("NotEnoughMoney"), !c.buys);
    EXPECT_EQ(points(Colors::Blue), c.buys ? 1 : 0);
    // The exact price leaves nothing behind, and a refused tap leaves the amount untouched to the
    // last digit.
    EXPECT_DOUBLE_EQ(game().getCashMoney(Location::Location2).getValue(), c.buys ? 0.0 : c.chicagoCash);
    EXPECT_EQ(savedPoints("blueSkillpoints"), c.buys ? 1 : 0);
    EXPECT_EQ(gameSave()["savedCashMoneyChicago"]["value"], c.buys ? nlohmann::json(0.0) : savedChicago);
    EXPECT_DOUBLE_EQ(cash(), newYorkCash);
    EXPECT_EQ(text("CashText"), hudCash);
    EXPECT_EQ(gameSave()["savedCashMoney"]["value"], savedNewYork);
    EXPECT_TRUE(tracking.spends.empty());
    if (c.buys)
    {
        // The row now asks for the second point. Its price is the first price times the factor for
        // the step from index 0, and it is compared as text because the row shows only text.
        EXPECT_EQ(cashPrice("ChicagoSkillPoint"),
                  IdleNumber(kFirstPoint * SkillTreeManager::getSkillPointFactor(0)).ToString());
    }
}

// The two sides of the boundary: a balance equal to the price buys, and one slightly below it is
// refused even though the player reads the same number.
INSTANTIATE_TEST_SUITE_P(Cash, ShopSkillPointCashTest,
                         ::testing::Values(CashCase{"ThePriceExactly", kFirstPoint, true},
                                           CashCase{"BelowButPrintingAlike", 8.46e15, false}),
                         [](const auto& c) { return std::string(c.param.name); });
} // namespace
