/*
 * Checks the idle cash of a business scene: the production of the slowest of floors, elevator and
 * base, divided by IdleCash::dividendIdleCash. The tests hire managers or change records and
 * boosts, then call CalculateIdleCash(), whose result stays readable through getCurrentIdleCash()
 * and ends up in the scene record. A parameterized test compares the stages with values worked out
 * by hand for two buildings. Fill steps, unlock prices and the boost counter for production are
 * checked beside it.
 */
#include "BusinessSceneFixture.h"

#include "engine/core/DeviceClock.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IBoostManager.h"
#include "game/simulation/UnlockPrices.h"
#include "support/CasePrinter.h"

#include <gtest/gtest.h>

namespace
{
using Location = GameManager::Location;

class IdleCashTest : public BusinessSceneFixture
{
protected:
    // The scene is opened in the constructor, so a test body can use idle() and floor() from its
    // first line.
    IdleCashTest() { openBusiness(); }

    // Puts the stages back to -1, no manager, so that a case does not inherit the managers hired
    // for the case before it.
    void fireManagers()
    {
        for (FloorIdleProps& record : idle().HellIdles)
            record.managerIndex = -1;
        idle().elevatorIdle.managerIndex = -1;
        idle().baseIdle.managerIndex = -1;
    }

    /// A started boost item of the boosts subsystem's running list.
    static BoostInfo runningBoost(int factor)
    {
        // The factor is part of the name, so boosts with different factors can be told apart, as
        // Boost2 and Boost10.
        BoostInfo boost("Boost" + std::to_string(factor), 1, factor, 600.f);
        boost.addBoostDurationAndStartBoost(600.f);
        return boost;
    }
};

TEST_F(IdleCashTest, TheSlowestStageLimitsTheIdleCash)
{
    struct Case
    {
        const char* what;
        // The stages that get a manager in this case, in the order of the arguments of
        // hireManagers().
        bool floors, lift, transport;
        bool positive;
    };
    // Keep the fully managed case last: the comparison after the loop works with the managers and
    // productions that the last pass leaves behind.
    const Case cases[] = {{"no managers", false, false, false, false},
                          {"no elevator manager", true, false, true, false},
                          {"no base manager", true, true, false, false},
                          {"every stage managed", true, true, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        fireManagers();
        hireManagers(c.floors, c.lift, c.transport);
        const double cash = idle().CalculateIdleCash().getValue();
        EXPECT_EQ(cash > 0.0, c.positive) << cash;
        // CalculateIdleCash() also stores its result, so the getter has to agree without another
        // calculation.
        EXPECT_DOUBLE_EQ(idle().getCurrentIdleCash().getValue(), cash);
    }
    const double f = idle().cash().getCurrentFloorCashProduction().getValue();
    const double e = idle().cash().getCurrentElevatorCashProduction().getValue();
    const double b = idle().cash().getCurrentBaseCashProduction().getValue();
    // Dividing after taking the minimum means that raising a stage other than the slowest does not
    // change the idle cash.
    EXPECT_DOUBLE_EQ(idle().getCurrentIdleCash().getValue(), std::min({f, e, b}) / IdleCash::dividendIdleCash);
}

TEST_F(IdleCashTest, BoostsMultiplyTheIdleCash)
{
    hireManagers();
    const double plain = idle().CalculateIdleCash().getValue();
    ASSERT_GT(plain, 0.0);

    // The x2 video doubles every stage, the idle flag doubles the result, the cash flag the factor.
    idle().boosts().addBoost();
    GameManager::setAllTimeIdleCashBoost(true);
    GameManager::setAllTimeCashBoost(true);
    // Three independent doublings multiply: 2 x 2 x 2 = 8.
    EXPECT_DOUBLE_EQ(idle().CalculateIdleCash().getValue(), 8 * plain);
    // The argument says whether the x2 video counts. Without it the cash flag's 2 is left, with it
    // the factor is 2 x 2 = 4. The idle flag is not part of this factor; it brings the 4 to the 8
    // above.
    EXPECT_EQ(idle().boosts().getTotalBoostsFactorWithoutSkills(false), 2);
    EXPECT_EQ(idle().boosts().getTotalBoostsFactorWithoutSkills(true), 4);
    EXPECT_DOUBLE_EQ(idle().boosts().getTotalBoostsFactor(true).getValue(), 4.0);

    // Once the x2 time is over and the flags are off, two running boosts of factors 2 and 10 add up.
    GameManager::setAllTimeIdleCashBoost(false);
    GameManager::setAllTimeCashBoost(false);
    // One second more than the boost lasts, so it has run out before the checks.
    runFor(IdleBoosts::kX2BoostSeconds + 1.0);
    EXPECT_FALSE(idle().boosts().isVideoBoostActive());
    // Back to the exact starting value, so an expired boost leaves nothing behind in the stages.
    EXPECT_DOUBLE_EQ(idle().CalculateIdleCash().getValue(), plain);
    Service<IBoostManager>::get().setBoostInfos({}, {runningBoost(2), runningBoost(10)});
    // Running boosts are added to each other before they multiply the cash: 2 + 10 = 12, where a
    // product would give 20.
    EXPECT_EQ(idle().boosts().getTotalBoostsFactorWithoutSkills(false), 12);
    EXPECT_DOUBLE_EQ(idle().CalculateIdleCash().getValue(), 12 * plain);
    EXPECT_TRUE(idle().boosts().isAnyBoostActive());
}

TEST_F(IdleCashTest, TheFloorSumFollowsLevelsManagersAndTheX2State)
{
    hireManagers();
    // At this point the sum holds the production of floor 1 alone, which is the base for the
    // comparisons below.
    const double first = idle().cash().CalculateFloorIdleCash(false).getValue();
    ASSERT_GT(first, 0.0);
    // Floor 2 unlocked with a manager adds its production; a level up of floor 1 raises the sum.
    idle().HellIdles[1].unlocked = true;
    floor(2).hireManagerAndReturnIndex(IdleNumber(0.0));
    const double two = idle().cash().CalculateFloorIdleCash(false).getValue();
    // The margin grows with the sum, since a fixed one would be too strict or too loose for
    // numbers of another size.
    EXPECT_NEAR(two, first + idle().cash().CalculateFloorIdleCashWithoutBoosts(-2).getValue(), 1e-9 * two);
    idle().HellIdles[0].idleLevel = 20;
    const double raised = idle().cash().CalculateFloorIdleCash(false).getValue();
    EXPECT_GT(raised, two);
    // The argument asks for the sum as it would be during the x2 time. No x2 boost was started in
    // this test, yet true gives exactly double.
    EXPECT_DOUBLE_EQ(idle().cash().CalculateFloorIdleCash(true).getValue(), 2 * raised);
    // The same rule holds for a single floor. These calls take the negative floor index, so -1 is
    // floor 1 and -3 the third floor.
    EXPECT_DOUBLE_EQ(idle().cash().GetDirtyFloorIdleCash(-1, true).getValue(),
                     2 * idle().cash().GetDirtyFloorIdleCashWithoutBoosts(-1).getValue());
    EXPECT_EQ(idle().cash().GetDirtyFloorIdleCash(-3, false).getValue(), 0.0) << "a locked floor earns nothing";
}

TEST_F(IdleCashTest, TheFillIndexIsTheSmallestStepThatHoldsTheMoney)
{
    // Five backgrounds make index 0 for empty and four steps of 25 for a capacity of 100. The step
    // is rounded up: 25 gives 1, 26 gives 2, 76 gives 4. Money below 0 counts as empty, and 150
    // stays at the last index, 4.
    idle().lookups().LiftFillLevelBackgrounds.resize(5);
    const std::pair<double, int> cases[] = {{0, 0}, {-3, 0}, {1, 1}, {25, 1}, {26, 2}, {75, 3}, {76, 4}, {150, 4}};
    for (auto [money, index] : cases)
        EXPECT_EQ(idle().lookups().getLiftFillLevelBackgroundsIndex(IdleNumber(money), IdleNumber(100.0)), index)
            << money;
    // With a single background there are no steps to divide the capacity into, so index 0 is the
    // one valid answer.
    idle().lookups().LiftFillLevelBackgrounds.resize(1);
    EXPECT_EQ(idle().lookups().getLiftFillLevelBackgroundsIndex(IdleNumber(50.0), IdleNumber(100.0)), 0)
        << "one sprite";
}

// Two buildings at level 0, each with a manager on floor 1, the elevator and the base and no boost,
// worked by hand from the stage tables (P is the scene's prestige factor at its counter):
//   floor 1: 1 worker x capacity 20P / (walk 2 s + capacity 20P / earn rate 5P) = 20P / 6
//   elevator: capacity 600P / ((2 x 1 floor + 2) / speed 0.5 + 2 x 600P / load speed 150P) = 600P / 16 = 37.5P
//   base: 1 car x 1030P / ((2.5 x walk 2 s + 1030P / load speed 129.75P) x 2) = 1030P / 25.87669 = 39.80417P
//   idle cash: the slowest stage, the floor, / 5 = 20P / 30 = 0.6666667P per second
// "A1" never prestiged has P = 1; "A2" in Chicago at its first prestige has P = 4.
struct GoldenBuilding
{
    const char* scene;
    const char* sceneId;
    // With 0 the test stays in the scene that openBusiness() opened; a higher count is stored and
    // the scene reopened.
    int prestige;
    double floor, elevator, base, idleCash;
};

// Gives names such as A2AtPrestige1. gtest accepts just letters, digits and underscores in the
// name of a parameterized case.
std::string testName(const GoldenBuilding& c)
{
    return std::string(c.sceneId) + "AtPrestige" + std::to_string(c.prestige);
}

// gtest finds this function through the namespace of its argument, so it has to stay beside
// GoldenBuilding. Without it a failing case would be printed as raw bytes.
void PrintTo(const GoldenBuilding& c, std::ostream* out)
{
    testsupport::printCase(out, testName(c),
                           {{"scene", c.scene},
                            {"floor", c.floor},
                            {"elevator", c.elevator},
                            {"base", c.base},
                            {"idle cash", c.idleCash}});
}

// Built on the plain fixture and not on IdleCashTest, because the test opens the building itself
// and may then switch to another scene.
class GoldenIdleCash : public BusinessSceneFixture, public ::testing::WithParamInterface<GoldenBuilding>
{
};

TEST_P(GoldenIdleCash, TheSlowestStageOverFiveIsTheIdleCash)
{
    const GoldenBuilding& b = GetParam();
    openBusiness();
    if (b.prestige > 0)
    {
        // Counter and scene name are set before reopen(), which brings up the other scene with
        // them. The two assertions below make sure of both before a number is compared.
        game().getSceneInfo(b.sceneId, true)->PrestigeCounter = b.prestige;
        businessScene = b.scene;
        reopen(0.0);
    }
    ASSERT_EQ(engine->scenes().activeScene()->name(), b.scene);
    ASSERT_EQ(GameSceneManager::find()->GetPrestigeCounter(b.sceneId), b.prestige);
    hireManagers();
    EXPECT_NEAR(idle().CalculateIdleCash().getValue(), b.idleCash, 1e-6);
    EXPECT_NEAR(idle().cash().getCurrentFloorCashProduction().getValue(), b.floor, 1e-6);
    EXPECT_NEAR(idle().cash().getCurrentElevatorCashProduction().getValue(), b.elevator, 1e-6);
    // The expected base values have five decimals, so the margin is ten times wider than for the
    // other stages.
    EXPECT_NEAR(idle().cash().getCurrentBaseCashProduction().getValue(), b.base, 1e-5);
}

// P cancels out of the times in the formulas above, so the production grows in step with it: with
// P = 4 the A2 row is four times the A1 row, for example 4 x 37.5 = 150.
INSTANTIATE_TEST_SUITE_P(Buildings, GoldenIdleCash,
                         ::testing::Values(GoldenBuilding{"Scene_A1", "A1", 0, 3.333333, 37.5, 39.80417, 0.6666667},
                                           GoldenBuilding{"Scene_A2", "A2", 1, 13.333333, 150.0, 159.21668, 2.6666667}),
                         [](const auto& c) { return testName(c.param); });

TEST(IdleUnlockPrices, ScenesAndCitiesHaveTheirFixedPrices)
{
    // Ids outside the price table cost 0 and raise no error. The match is exact: "a2" in lower
    // case and "B12" with two digits are not taken for A2 or B1.
    const std::pair<const char*, double> scenes[] = {{"A1", 0.0},     {"B1", 7.6e19},  {"D1", 6e24},    {"E1", 2.45e29},
                                                     {"F1", 4.91e35}, {"A2", 7.37e36}, {"E2", 3.24e30}, {"B3", 1.72e21},
                                                     {"F3", 7.37e36}, {"A4", 2.75e38}, {"D4", 1.84e26}, {"C3", 0.0},
                                                     {"a2", 0.0},     {"B12", 0.0},    {"", 0.0}};
    for (auto [id, price] : scenes)
        EXPECT_EQ(UnlockPrices::getSceneUnlockCosts(id).getValue(), price) << id;

    // City, price and the city whose cash pays. Locations 2 to 4 are paid from the city before
    // them; the first one and the unknown one cost nothing and have no payer.
    const std::tuple<Location, double, Location> cities[] = {
        {Location::Location1, 0.0, Location::UnknownLocation},
        {Location::Location2, 7.37e36, Location::Location1},
        {Location::Location3, 1.59e38, Location::Location2},
        {Location::Location4, 2.75e38, Location::Location3},
        {Location::UnknownLocation, 0.0, Location::UnknownLocation}};
    for (auto [city, price, payer] : cities)
    {
        EXPECT_EQ(UnlockPrices::getLocationUnlockCosts(city).getValue(), price) << static_cast<int>(city);
        EXPECT_EQ(UnlockPrices::getLocationUnlockCostsLocation(city), payer) << static_cast<int>(city);
    }
}

TEST_F(IdleCashTest, AnEmptyLoadedProductionCounterKeepsTheOldOneAndAppendsAZero)
{
    idle().boosts().addBoost();
    EXPECT_EQ(IdleQuestCounters::getBoostCounterForProduction(), std::vector<int>{1});
    // An empty list does not clear the counter: [1] becomes [1, 0].
    IdleQuestCounters::setBoostCounterForProduction({});
    EXPECT_EQ(IdleQuestCounters::getBoostCounterForProduction(), (std::vector<int>{1, 0}));
    // A list with entries replaces the counter as a whole, so the result is [4] and not [1, 0, 4].
    IdleQuestCounters::setBoostCounterForProduction({4});
    EXPECT_EQ(IdleQuestCounters::getBoostCounterForProduction(), std::vector<int>{4});
}

TEST_F(IdleCashTest, TheSceneRecordCarriesTheIdleCashAndTheX2Record)
{
    hireManagers();
    idle().boosts().addBoost();
    // Called once managers and boost are in place, so the cash in the record must be above 0 and
    // equal to the current value.
    idle().setIdleCashAfterHiringManager();
    SceneInfo* record = game().getSceneInfo("A1", false);
    ASSERT_NE(record, nullptr);
    EXPECT_DOUBLE_EQ(record->IdleCash.getValue(), idle().getCurrentIdleCash().getValue());
    EXPECT_GT(record->IdleCash.getValue(), 0.0);
    EXPECT_TRUE(record->X2Boost.isRunning());
    EXPECT_EQ(record->NumUnlockedFloors, 1);
}

} // namespace
