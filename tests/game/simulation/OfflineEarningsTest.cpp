#include "BusinessSceneFixture.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/simulation/CashCounter.h"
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
    IdleNumber CalculateIdleCash() override { return IdleNumber(perSecond); }
    SceneSettlement sceneSettlement() const override { return real->sceneSettlement(); }
    std::string sceneSaveText(const SceneSettlement& settlement) override { return real->sceneSaveText(settlement); }
    void setSceneInfos(SceneInfo& record) override { real->setSceneInfos(record); }
    double perSecond = 0.0;
    IdleManager* real = nullptr;
};

TEST(WelcomeBackLabel, TheTimeAwayLabelLeavesOutLeadingZeroParts)
{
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
        engine::PlayerPrefs::SetInt(OfflineManager::kMinTimeToShowDialogKey, 1'000'000);
        fixed.perSecond = perSecond;
        fixed.real = &idle();
        Service<IIdleManager>::install(fixed);
        offline().oldDateTime = engine::DeviceClock::now() - engine::DeviceClock::ticksFromSeconds(seconds);
        const double before = cash();
        offline().HandleOfflineTime();
        Service<IIdleManager>::install(idle());
        return cash() - before;
    }

    FixedIdleCash fixed;
};

TEST_F(OfflineEarningsTest, MoreThanTwoMinutesAwayPayTheRoundedSecondsAtTheIdleCash)
{
    const std::tuple<double, double, double> cases[] = {{120.0, 1.5, 0.0},   {121.0, 1.5, 181.5}, {120.5, 1.5, 0.0},
                                                        {121.5, 1.0, 122.0}, {122.5, 1.0, 122.0}, {3600.0, 0.0, 0.0}};
    for (auto [away, perSecond, paid] : cases)
    {
        EXPECT_DOUBLE_EQ(settle(away, perSecond), paid) << away << " s at " << perSecond;
        EXPECT_TRUE(offline().welcomeBackDialogHandlingFinished());
        EXPECT_FALSE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    }
}

TEST_F(OfflineEarningsTest, EarningsAreRoundedToCentsHalvesToEven)
{
    fixed.real = &idle();
    Service<IIdleManager>::install(fixed);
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
    hireManagers();
    const double before = cash();
    reopen(-3600.0);
    EXPECT_EQ(cash(), before);
    EXPECT_FALSE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    EXPECT_EQ(offline().oldDateTime, engine::DeviceClock::now());
    EXPECT_TRUE(offline().welcomeBackDialogHandlingFinished());
}

class WelcomeBackTest : public OfflineEarningsTest
{
protected:
    /// Managers everywhere, then closes the app for `seconds` and opens it again.
    double awayWithManagers(double seconds)
    {
        hireManagers();
        const double perSecond = idle().CalculateIdleCash().getValue();
        reopen(seconds);
        frames(2);
        return perSecond;
    }
    std::string earningsText() { return text(dialogPath(WelcomeBackPanelController::kEarningsPath)); }
};

TEST_F(WelcomeBackTest, ReopeningAfterSomeMinutesShowsTheEarningsAndCollectingPaysThemOnce)
{
    const double perSecond = awayWithManagers(600.0);
    ASSERT_GT(perSecond, 0.0);
    ASSERT_TRUE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    const double earnings = std::nearbyint(600.0 * perSecond * 100.0) / 100.0;
    EXPECT_DOUBLE_EQ(offline().calculatedOfflineEarnings, earnings);
    engine->runRealSeconds(CashCounter::kCountSeconds + 0.1);
    EXPECT_EQ(earningsText(), IdleNumber(earnings).ToString());
    EXPECT_NE(text(dialogPath(WelcomeBackPanelController::kSummaryObject)).find("10m:00s"), std::string::npos);
    EXPECT_FALSE(offline().welcomeBackDialogHandlingFinished());

    const double before = cash();
    ASSERT_TRUE(tap(dialogPath(WelcomeBackPanelController::kButtonX1Object)).clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_FALSE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    ASSERT_EQ(coins.transfers.size(), 1u);
    EXPECT_DOUBLE_EQ(coins.transfers[0].amount, earnings);
    EXPECT_EQ(coins.transfers[0].coins, 200);
    EXPECT_DOUBLE_EQ(cash(), before + earnings);
    EXPECT_EQ(offline().calculatedOfflineEarnings, 0.0);
    EXPECT_TRUE(offline().welcomeBackDialogHandlingFinished());
}

TEST_F(WelcomeBackTest, DoublingThroughAVideoPaysTwiceTheAmountOnce)
{
    const double perSecond = awayWithManagers(300.0);
    ASSERT_TRUE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    const double earnings = std::nearbyint(300.0 * perSecond * 100.0) / 100.0;
    engine->runRealSeconds(Ads::kInitializeSeconds + Ads::kLoadSeconds + 0.1);
    ASSERT_TRUE(RewardedVideoInterface::getInstance().isAdAvailable());

    ASSERT_TRUE(tap(dialogPath(WelcomeBackPanelController::kButtonX2Object)).clicked());
    EXPECT_EQ(text(dialogPath("ButtonX2/Text")), "PLAYING");
    engine->runRealSeconds(Ads::kDefaultAdSeconds + 0.5);
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_FALSE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    ASSERT_EQ(coins.transfers.size(), 1u) << "one dialog pays once";
    EXPECT_DOUBLE_EQ(coins.transfers[0].amount, 2 * earnings);
    EXPECT_EQ(coins.transfers[0].coins, 1600);
    frames(30);
    EXPECT_EQ(coins.transfers.size(), 1u);
}

TEST_F(WelcomeBackTest, TheFirstAnswerClosesTheDialogAndLaterOnesPayNothing)
{
    awayWithManagers(300.0);
    WelcomeBackPanelController* panel = engine::GameObject::find(kDialog)->getComponent<WelcomeBackPanelController>();
    panel->OnButtonX1Clicked();
    panel->OnButtonX1Clicked();
    panel->OnExitButtonClicked();
    panel->OnVideoWatched(true, "a late reward");
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_FALSE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    ASSERT_EQ(coins.transfers.size(), 1u);
    EXPECT_EQ(coins.transfers[0].coins, 200) << "the first answer counts";
    frames(30);
    EXPECT_EQ(coins.transfers.size(), 1u);
}

TEST_F(WelcomeBackTest, PendingEarningsOfADialogLeftOpenArePaidWithTheNextSettlement)
{
    const double perSecond = awayWithManagers(600.0);
    ASSERT_TRUE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    const double pending = offline().calculatedOfflineEarnings;
    ASSERT_GT(pending, 0.0);

    reopen(300.0); // the app ended with the dialog open
    frames(2);
    ASSERT_TRUE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    const double more = std::nearbyint(300.0 * perSecond * 100.0) / 100.0;
    EXPECT_DOUBLE_EQ(offline().calculatedOfflineEarnings, pending + more);

    reopen(0.0); // and once more, without time away
    frames(2);
    ASSERT_TRUE(sceneLoaded(OfflineManager::kWelcomeBackScene)) << "still unpaid";
    EXPECT_DOUBLE_EQ(offline().calculatedOfflineEarnings, pending + more);
    ASSERT_TRUE(tap(dialogPath(WelcomeBackPanelController::kButtonX1Object)).clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    ASSERT_EQ(coins.transfers.size(), 1u);
    EXPECT_DOUBLE_EQ(coins.transfers[0].amount, pending + more);
}

TEST_F(WelcomeBackTest, WithoutManagersNothingIsShown)
{
    const double before = cash();
    reopen(3600.0);
    EXPECT_FALSE(sceneLoaded(OfflineManager::kWelcomeBackScene));
    EXPECT_EQ(cash(), before);
    EXPECT_TRUE(offline().welcomeBackDialogHandlingFinished());
}

} // namespace
