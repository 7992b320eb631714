/*
 * Checks what the player is paid for time away from a business. The label test calls its formatter
 * alone. The settlement tests move the last-seen moment back or reopen the app, and compare cash
 * before and after. The dialog tests hire managers, reopen the app after an absence, answer the
 * welcome-back panel and then inspect the single coin payment that results. Both fixtures work on
 * an opened business, and the second builds on the first but pays through the coin payer on the
 * Scripts object.
 */
#include "BusinessSceneFixture.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/simulation/CashCounter.h"
#include "game/simulation/CashMoneyTransferer.h"
#include "game/simulation/WelcomeBackPanelController.h"
#include "platform/sdk/RewardedVideoAds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Ads = platform::RewardedVideoAds;
constexpr const char* kDialog = "WelcomeBackCanvas/SafeAreaPanel/WelcomeBackPanel";

std::string dialogPath(const std::string& below)
{
    return std::string(kDialog) + "/" + below;
}

/// The building with a fixed idle cash per second; its saves stay the real building's.
class FixedIdleCash : public IIdleManager
{
public:
    // Only the rate is replaced; the three save calls below go through real, which starts null and
    // so has to be set before this object is installed.
    IdleNumber CalculateIdleCash() override { return IdleNumber(perSecond); }
    SceneSettlement sceneSettlement() const override { return real->sceneSettlement(); }
    std::string sceneSaveText(const SceneSettlement& settlement) override { return real->sceneSaveText(settlement); }
    void setSceneInfos(SceneInfo& record) override { real->setSceneInfos(record); }
    double perSecond = 0.0;
    IdleManager* real = nullptr;
};

TEST(WelcomeBackLabel, TheTimeAwayLabelLeavesOutLeadingZeroParts)
{
    // Days come without padding, while the parts after the first have two digits: 125 s is 2 x 60
    // + 5, so 02m:05s. Seconds are rounded before they are split, so the 59.5 s in the last case
    // become 60 and carry into 01m:00s instead of showing 60s.
    const std::pair<double, const char*> cases[] = {{0.4, ""},
                                                    {59.0, "59s"},
                                                    {60.0, "01m:00s"},
                                                    {125.0, "02m:05s"},
                                                    {3605.0, "01h:00m:05s"},
                                                    {86400.0, "1d:00h:00m:00s"},
                                                    {3 * 86400.0 + 4 * 3600.0, "3d:04h:00m:00s"},
                                                    {12 * 86400.0 + 59.5, "12d:00h:01m:00s"}};
    for (auto [seconds, label] : cases)
        EXPECT_EQ(OfflineManager::CalculateWelcomeBackTimeLabel(seconds), label) << seconds;
}

class OfflineEarningsTest : public BusinessSceneFixture
{
protected:
    OfflineEarningsTest() { openBusiness(); }

    /// Settles an absence of `seconds` at a fixed idle cash, without the dialog.
    double settle(double seconds, double perSecond)
    {
        // The threshold is set far above the absences used here, so the settlement goes straight
        // into the cash and can be read in the same call.
        engine::PlayerPrefs::SetInt(OfflineManager::kMinTimeToShowDialogKey, 1'000'000);
        fixed.perSecond = perSecond;
        fixed.real = &idle();
        Service<IIdleManager>::install(fixed);
        // The last-seen moment moves back while the device clock stays put, so one test can settle
        // many absences in a row.
        offline().oldDateTime = engine::DeviceClock::now() - engine::DeviceClock::ticksFromSeconds(seconds);
        const double before = cash();
        offline().HandleOfflineTime();
        // The building's own idle manager goes back in before returning, so the fixed rate does
        // not leak into later steps of the test.
        Service<IIdleManager>::install(idle());
        return cash() - before;
    }

    FixedIdleCash fixed;
};

TEST_F(OfflineEarningsTest, MoreThanTwoMinutesAwayPayTheRoundedSecondsAtTheIdleCash)
{
    // The limit is compared after rounding halves to even: 120.5 s become 120, which is not more
    // than 120, and pay nothing. 121.5 s and 122.5 s both become 122 and pay 122.0 at 1 per
    // second, while 121 s at 1.5 pay 181.5.
    const std::tuple<double, double, double> cases[] = {{120.0, 1.5, 0.0},   {121.0, 1.5, 181.5}, {120.5, 1.5, 0.0},
                                                        {121.5, 1.0, 122.0}, {122.5, 1.0, 122.0}, {3600.0, 0.0, 0.0}};
    for (auto [away, perSecond, paid] : cases)
    {
        EXPECT_DOUBLE_EQ(settle(away, perSecond), paid) << away << " s at " << perSecond;
        // The finished flag has to be set even when nothing was paid, and no dialog may have been
        // opened.
        EXPECT_TRUE(offline().welcomeBackDialogHandlingFinished());
        EXPECT_FALSE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    }
}

TEST_F(OfflineEarningsTest, EarningsAreRoundedToCentsHalvesToEven)
{
    fixed.real = &idle();
    Service<IIdleManager>::install(fixed);
    // Two roundings take part. The amount goes to whole cents: 0.125 is 12.5 cents, and the tie
    // goes to the even 12, so 0.12. The time goes to whole seconds first: 2.5 s count as 2 and pay
    // 2.0, and 0.4 s count as 0.
    const std::tuple<double, double, double> cases[] = {
        {123.456, 1.0, 123.46}, {0.125, 1.0, 0.12}, {1.0, 2.5, 2.0}, {2.0, 0.4, 0.0}, {5.0, 0.0, 0.0}};
    for (auto [perSecond, seconds, earnings] : cases)
    {
        fixed.perSecond = perSecond;
        EXPECT_DOUBLE_EQ(offline().CalculateOfflineEarnings(seconds).getValue(), earnings) << perSecond;
    }
    Service<IIdleManager>::install(idle());
}

TEST_F(OfflineEarningsTest, AClockSetBackPaysNothingAndRestartsTheCount)
{
    // With managers hired the building earns on its own, so the unchanged cash comes from the
    // negative absence and not from an idle building.
    hireManagers();
    const double before = cash();
    reopen(-3600.0);
    EXPECT_EQ(cash(), before);
    EXPECT_FALSE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    // Counting restarts at the set-back time; keeping the later moment would leave the player
    // unpaid until the clock had caught up with it.
    EXPECT_EQ(offline().oldDateTime, engine::DeviceClock::now());
    EXPECT_TRUE(offline().welcomeBackDialogHandlingFinished());
}

// The welcome-back payout as the game makes it: the offline manager's own coin payer.
class WelcomeBackTest : public OfflineEarningsTest
{
protected:
    WelcomeBackTest() { payWithTheGamesCoins(); }

    // Looks the payer up on each call instead of keeping a pointer across a reopening. It throws
    // when there is none, because the fatal ASSERT macros only work in functions returning void.
    CashMoneyTransferer& payer()
    {
        auto* found = engine::GameObject::find(GameManager::kScriptsObject)->getComponent<CashMoneyTransferer>();
        if (!found)
            throw std::runtime_error("no coin payer on Scripts");
        return *found;
    }
    /// Checks the one payment the dialog made: its sum, its coins and the cash it reached.
    void expectOnePayment(double total, size_t coinCount, double cashBefore)
    {
        // A failed ASSERT leaves only this helper, not the calling test; the checks below need a
        // payment to look at.
        ASSERT_EQ(payer().payments, 1) << "one dialog pays once";
        EXPECT_NEAR(payer().lastPayment.total, total, 1e-9 * total);
        ASSERT_EQ(payer().lastPayment.coins.size(), coinCount);
        double sum = 0.0;
        for (double coin : payer().lastPayment.coins)
            sum += coin;
        // The coin sum gets a wider tolerance than the total, since rounding errors add up over
        // hundreds of coins: for 400 it is 0.0004 against 0.0000004.
        EXPECT_NEAR(sum, total, 1e-6 * total) << "the coins add up to the payout";
        EXPECT_NEAR(cash(), cashBefore + total, 1e-9 * (cashBefore + total));
    }

    /// Managers everywhere, then closes the app for `seconds` and opens it again.
    void awayWithManagers(double seconds)
    {
        hireManagers();
        reopen(seconds);
        // The dialog scene needs these frames to come up before a test can look for it.
        frames(2);
    }
    std::string earningsText() { return text(dialogPath(WelcomeBackPanelController::kEarningsPath)); }
};

TEST_F(WelcomeBackTest, ReopeningAfterSomeMinutesShowsTheEarningsAndCollectingPaysThemOnce)
{
    awayWithManagers(600.0);
    ASSERT_TRUE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    const double earnings = 400.0; // 600 s x 0.6666667 per second (A1's golden idle cash in IdleCashTest)
    EXPECT_DOUBLE_EQ(offline().calculatedOfflineEarnings, earnings);
    // The amount counts up on the panel, so the text is final only after the whole counting time;
    // the extra 0.1 s is margin.
    engine->runRealSeconds(CashCounter::kCountSeconds + 0.1);
    EXPECT_EQ(earningsText(), IdleNumber(earnings).ToString());
    EXPECT_NE(text(dialogPath(WelcomeBackPanelController::kSummaryObject)).find("10m:00s"), std::string::npos);
    EXPECT_FALSE(offline().welcomeBackDialogHandlingFinished());

    const double before = cash();
    ASSERT_TRUE(tap(dialogPath(WelcomeBackPanelController::kButtonX1Object)).clicked());
    // Closing the dialog scene takes several frames, so neither its absence nor the payment can be
    // checked right after the tap.
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_FALSE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    expectOnePayment(earnings, 200, before);
    // Paying clears the pending amount; left standing, it would be paid again with the next
    // settlement.
    EXPECT_EQ(offline().calculatedOfflineEarnings, 0.0);
    EXPECT_TRUE(offline().welcomeBackDialogHandlingFinished());
}

TEST_F(WelcomeBackTest, DoublingThroughAVideoPaysTwiceTheAmountOnce)
{
    awayWithManagers(300.0);
    ASSERT_TRUE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    const double earnings = 200.0; // 300 s x 0.6666667 per second
    // The video service must initialise and then load an ad before doubling can be tapped.
    engine->runRealSeconds(Ads::kInitializeSeconds + Ads::kLoadSeconds + 0.1);
    ASSERT_TRUE(RewardedVideoInterface::getInstance().isAdAvailable());

    const double before = cash();
    ASSERT_TRUE(tap(dialogPath(WelcomeBackPanelController::kButtonX2Object)).clicked());
    EXPECT_EQ(text(dialogPath("ButtonX2/Text")), "PLAYING");
    engine->runRealSeconds(Ads::kDefaultAdSeconds + 0.5);
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_FALSE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    // Twice 200 is 400, spread over 1600 coins, or 0.25 each on average; the plain answer uses 200
    // coins.
    expectOnePayment(2 * earnings, 1600, before);
    // The further frames give a second payment time to show up.
    frames(30);
    EXPECT_EQ(payer().payments, 1);
}

TEST_F(WelcomeBackTest, TheFirstAnswerClosesTheDialogAndLaterOnesPayNothing)
{
    awayWithManagers(300.0);
    const double before = cash();
    // Read before the first answer, since paying resets it to zero.
    const double earnings = offline().calculatedOfflineEarnings;
    WelcomeBackPanelController* panel = engine::GameObject::find(kDialog)->getComponent<WelcomeBackPanelController>();
    // The handlers are called directly with no frame in between, so all four answers reach the
    // panel while it is still open. The pointer must not be used once the frames below have closed
    // the scene.
    panel->OnButtonX1Clicked();
    panel->OnButtonX1Clicked();
    panel->OnExitButtonClicked();
    panel->OnVideoWatched(true, "a late reward");
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_FALSE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    expectOnePayment(earnings, 200, before); // the first answer counts: x1 pays in 200 coins
    frames(30);
    EXPECT_EQ(payer().payments, 1);
}

TEST_F(WelcomeBackTest, PendingEarningsOfADialogLeftOpenArePaidWithTheNextSettlement)
{
    awayWithManagers(600.0);
    ASSERT_TRUE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    const double pending = offline().calculatedOfflineEarnings;
    ASSERT_DOUBLE_EQ(pending, 400.0); // 600 s x 0.6666667 per second

    reopen(300.0); // the app ended with the dialog open
    frames(2);
    ASSERT_TRUE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    const double more = 200.0; // 300 s x 0.6666667 per second
    EXPECT_DOUBLE_EQ(offline().calculatedOfflineEarnings, pending + more);

    // No time has passed, so the dialog opens for the unpaid 400 + 200 = 600 alone, and the amount
    // must neither grow nor be lost.
    reopen(0.0); // and once more, without time away
    frames(2);
    ASSERT_TRUE(sceneLoaded(OfflineManager::kWelcomeBackScene)) << "still unpaid";
    EXPECT_DOUBLE_EQ(offline().calculatedOfflineEarnings, pending + more);
    const double before = cash();
    ASSERT_TRUE(tap(dialogPath(WelcomeBackPanelController::kButtonX1Object)).clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    expectOnePayment(pending + more, 200, before);
}

// Chicago's "A2" at its first prestige earns 2.6666667 per second (IdleCashTest's golden buildings):
// 600 s away pay 1600 into Chicago's cash; New York's cash is not touched.
TEST_F(WelcomeBackTest, ABusinessOfAnotherCityAtPrestigeOnePaysItsOwnCity)
{
    using City = GameManager::Location;
    game().getSceneInfo("A2", true)->PrestigeCounter = 1;
    businessScene = "Scene_A2";
    // Opens the other business with no time away, so the balances read below are those from before
    // the absence.
    reopen(0.0);
    ASSERT_EQ(engine->scenes().activeScene()->name(), "Scene_A2");
    const double newYork = game().getCashMoney(City::Location1).getValue();
    const double chicago = game().getCashMoney(City::Location2).getValue();
    awayWithManagers(600.0);
    ASSERT_TRUE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    EXPECT_DOUBLE_EQ(offline().calculatedOfflineEarnings, 1600.0);
    engine->runRealSeconds(CashCounter::kCountSeconds + 0.1);
    ASSERT_TRUE(tap(dialogPath(WelcomeBackPanelController::kButtonX1Object)).clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    // The cash helper follows the city of the open business, so the balance to start from is
    // Chicago's.
    expectOnePayment(1600.0, 200, chicago);
    EXPECT_DOUBLE_EQ(game().getCashMoney(City::Location2).getValue(), chicago + 1600.0);
    EXPECT_DOUBLE_EQ(game().getCashMoney(City::Location1).getValue(), newYork);
}

TEST_F(WelcomeBackTest, WithoutManagersNothingIsShown)
{
    // At the rate used above, an hour with managers would bring 3600 x 0.6666667, about 2400;
    // without them nothing accrues and the dialog stays closed.
    const double before = cash();
    reopen(3600.0);
    EXPECT_FALSE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    EXPECT_EQ(cash(), before);
    EXPECT_TRUE(offline().welcomeBackDialogHandlingFinished());
}

} // namespace
