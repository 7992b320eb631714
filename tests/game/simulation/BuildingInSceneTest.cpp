// The building of the real business scene as the player sees it: a tapped worker earns into its
// bucket, with managers on every stage the cash travels to the base and the HUD shows it, and the
// car's load reaches cash times the boosts that run.
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "game/foundation/GameSceneManager.h"
#include "game/simulation/FloorIdleProps.h"
#include "support/CasePrinter.h"
#include "support/ui/UiTestBed.h"
#include "tests/game/simulation/BusinessSceneFixture.h"

#include <gtest/gtest.h>

namespace
{
const std::string kFloor1 = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid/Floor -1";
const std::string kCar = "Canvas/ScrollView/ScrollContents/House/Sky/GetAwayCar";

class BuildingInSceneTest : public BusinessSceneFixture
{
protected:
    engine::GameObject& lift() { return *engine::GameObject::find("Elevator")->findChild("Lift"); }
    std::string cashText() { return engine::GameObject::find("CashText")->getComponent<engine::Text>()->text(); }
};

// HellIdles.at(0) is floor 1, the floor whose worker is tapped. The amount is only required to
// rise within 30 seconds, so changed speeds or incomes do not break the test as long as one trip
// ends in that time.
TEST_F(BuildingInSceneTest, ATappedWorkerEarnsIntoItsBucket)
{
    openBusiness();
    const double before = idle().HellIdles.at(0).basketMoney.getValue();
    ASSERT_TRUE(tap(kFloor1 + "/FloorWorker").clicked());
    gameSeconds(30.0);
    EXPECT_GT(idle().HellIdles.at(0).basketMoney.getValue(), before);
}

TEST_F(BuildingInSceneTest, WithManagersEverywhereTheCashReachesTheBaseWithinAMinute)
{
    openBusiness();
    hireManagers();
    const double before = cash();
    const std::string textBefore = cashText();
    // Six samples, one per 10 seconds, cover the minute of the test's name. The lift counts as
    // moving if at least one sampled height differs from the others.
    std::vector<float> liftHeights;
    for (int i = 0; i < 6; ++i)
    {
        gameSeconds(10.0);
        liftHeights.push_back(lift().transform().position().y);
    }
    EXPECT_GT(cash(), before);
    EXPECT_NE(cashText(), textBefore) << "the HUD shows the risen cash";
    EXPECT_NE(*std::min_element(liftHeights.begin(), liftHeights.end()),
              *std::max_element(liftHeights.begin(), liftHeights.end()))
        << "the lift moves";

    // The picture is written to the test's data directory and read back, which shows that the
    // renderer produced a loadable file of the screen's width.
    const auto shot = dataDir.path() / "business.png";
    ASSERT_TRUE(engine->module<engine::Renderer>()->writePng(shot));
    engine::test::PngPixels pixels(shot);
    ASSERT_TRUE(pixels.loaded());
    EXPECT_EQ(pixels.width(), 540);
}

struct LivePayoutCase
{
    const char* name;
    bool x2Video;
    bool allTimeCash;
    double cashGained; // of a load of 10
};

// GoogleTest finds this overload through the type's namespace and prints it with a failing case,
// so it has to stay in the same namespace as LivePayoutCase.
void PrintTo(const LivePayoutCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name,
                           {{"x2 video", c.x2Video}, {"all-time cash", c.allTimeCash}, {"gained", c.cashGained}});
}

class LivePayoutTest : public BuildingInSceneTest, public ::testing::WithParamInterface<LivePayoutCase>
{
};

// The load goes straight into the transfer station and the car is started by a tap, so neither
// workers nor lift are needed to bring money up. The gain is taken as a difference because the
// cash need not start at zero.
TEST_P(LivePayoutTest, TheCarsLoadReachesCashTimesTheRunningBoosts)
{
    const LivePayoutCase c = GetParam();
    openBusiness();
    if (c.x2Video)
        idle().boosts().addBoost();
    // Set in every case, false included: the setting is static, so a true left by another case
    // would double this one's payout.
    GameManager::setAllTimeCashBoost(c.allTimeCash);
    GameSceneManager::setMoneyInTransferStation(IdleNumber(10.0)); // within the car's load
    const double before = cash();
    ASSERT_TRUE(tap(kCar).clicked());
    gameSeconds(40.0);
    EXPECT_DOUBLE_EQ(GameSceneManager::getMoneyInTransferStation().getValue(), 0.0);
    EXPECT_DOUBLE_EQ(cash() - before, c.cashGained);
}

// Both boosts multiply: a load of 10 gives 10 x 2 = 20 with the video, and 10 x 2 x 2 = 40 with
// all-time cash on top. The case name becomes part of the test name, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Boosts, LivePayoutTest,
                         ::testing::Values(LivePayoutCase{"NoBoost", false, false, 10.0},
                                           LivePayoutCase{"X2Video", true, false, 20.0},
                                           LivePayoutCase{"X2VideoAndAllTimeCash", true, true, 40.0}),
                         [](const auto& c) { return std::string(c.param.name); });
} // namespace
