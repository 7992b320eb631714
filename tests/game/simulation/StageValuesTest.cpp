#include "SimulationFixture.h"

#include <cmath>
#include <functional>

namespace
{
using T = IdleBase::IdleTypeIds;

class StageValuesTest : public SimulationFixture
{
};

// One row of the table. The stage is a function of the running test, so a row names a stage and
// the component is looked up when the row is checked.
struct ValueCase
{
    const char* what;
    std::function<IdleBase&(StageValuesTest&)> stage;
    T type;
    int level;
    double expected;
};

// The worked values of the stage tables, before skills, prestige, managers, cards, Don and posters.
TEST_F(StageValuesTest, WorkedValuesOfFloorElevatorAndBase)
{
    // The written return type matters: a deduced one would drop the reference and return the
    // component by value.
    auto floor1 = [](StageValuesTest& t) -> IdleBase& { return t.floor(1); };
    auto floor2 = [](StageValuesTest& t) -> IdleBase& { return t.floor(2); };
    auto lift = [](StageValuesTest& t) -> IdleBase& { return t.elevator(); };
    auto base = [](StageValuesTest& t) -> IdleBase& { return t.base(); };
    // Rows in pairs pin the level at which a value steps, such as 8 and 9 for the workers of floor
    // 1. Others pin growth: 5 * 1.1 * 1.1 = 6.05 for the earn rate, 1030 * 1.3 = 1339 for the
    // base's capacity. Elevator levels count from 0, so shown level 1 is level 0.
    const std::vector<ValueCase> cases{
        {"floor 1 earn rate at 0", floor1, T::EARN_TIME, 0, 5},
        {"floor 1 capacity at 0", floor1, T::CAPACITY, 0, 20},
        {"floor 1 walking time at 0", floor1, T::MOVE_TIME, 0, 2},
        {"floor 1 workers at 0", floor1, T::AMOUNT_MONEY_MOVERS, 0, 1},
        {"floor 1 level-up cost at 0", floor1, T::LEVEL_UP_COST, 0, 11},
        {"floor 1 earn rate at 2", floor1, T::EARN_TIME, 2, 6.05},
        {"floor 1 workers at 8", floor1, T::AMOUNT_MONEY_MOVERS, 8, 1},
        {"floor 1 workers at 9", floor1, T::AMOUNT_MONEY_MOVERS, 9, 2},
        {"floor 1 walking time at 80", floor1, T::MOVE_TIME, 80, 2},
        {"floor 1 walking time at 81", floor1, T::MOVE_TIME, 81, 1.85},
        {"floor 2 walking time at 263", floor2, T::MOVE_TIME, 263, 1.85},
        {"floor 2 walking time at 264", floor2, T::MOVE_TIME, 264, 1.5},
        {"floor 2 earn rate at 0", floor2, T::EARN_TIME, 0, 250},
        {"floor 2 capacity at 0", floor2, T::CAPACITY, 0, 1000},
        {"floor 2 level-up cost at 0", floor2, T::LEVEL_UP_COST, 0, 1100},
        {"floor 2 cash unlock price", floor2, T::UNLOCK_CASH, 0, 1000},
        {"floor 2 level-up cost at 10", floor2, T::LEVEL_UP_COST, 10,
         11 * 100 * (1 - 10 / 800.0) * std::pow(1.153717569, 10)},
        {"elevator speed at shown level 1", lift, T::MOVE_TIME, 0, 0.5},
        {"elevator speed at shown level 2", lift, T::MOVE_TIME, 1, 0.51},
        {"elevator speed at shown level 3", lift, T::MOVE_TIME, 2, 0.53},
        {"elevator capacity at shown level 1", lift, T::CAPACITY, 0, 600},
        {"elevator capacity at shown level 2", lift, T::CAPACITY, 1, 600 * 1.3307},
        {"elevator level-up cost at 0", lift, T::LEVEL_UP_COST, 0, 480},
        {"base workers at 0", base, T::AMOUNT_MONEY_MOVERS, 0, 1},
        {"base capacity at 0", base, T::CAPACITY, 0, 1030},
        {"base load speed at 0", base, T::LOAD_SPEED, 0, 129.75},
        {"base move time at 0", base, T::MOVE_TIME, 0, 2},
        {"base level-up cost at 0", base, T::LEVEL_UP_COST, 0, 480},
        {"base capacity at 1", base, T::CAPACITY, 1, 1339},
        {"base level-up cost at 1", base, T::LEVEL_UP_COST, 1, 575.808},
        {"base workers at 19", base, T::AMOUNT_MONEY_MOVERS, 19, 2},
        {"base load speed at 19, doubled by two workers", base, T::LOAD_SPEED, 19, 129.75 * std::pow(1.3, 19) * 2},
        {"base move time from 699", base, T::MOVE_TIME, 699, 1.5},
    };
    // The tolerance is relative, since expected values run from 0.5 to tens of thousands.
    for (const ValueCase& c : cases)
        EXPECT_NEAR(c.stage(*this).getIdleValue(c.type, c.level, true).getValue(), c.expected,
                    std::fabs(c.expected) * 1e-9)
            << c.what;
    // The same cost as a plain number, independent of the formula in the table: 1100 * 0.9875 *
    // 4.178 is about 4538.6.
    EXPECT_NEAR(floor(2).getIdleValue(T::LEVEL_UP_COST, 10, true).getValue(), 4538.6, 0.05);
}

// costFloorFactor is a running product over the floors, so dividing by the floor above isolates
// one floor's share. Floor 2 fits the table's level-up formula: 100 * (1 - 399 / 800) = 50.125,
// and 50 at level 400.
TEST_F(StageValuesTest, CostFactorsStepAtLevels100And400)
{
    struct Case
    {
        int floor;
        int level;
        double factor;
    };
    // The factor of one floor is the ratio of the floor's cost product to the floor above's.
    for (const Case& c : std::vector<Case>{{12, 99, 35.05}, {12, 100, 35}, {2, 399, 50.125}, {2, 400, 50}})
        EXPECT_NEAR(FloorIdle::costFloorFactor(c.floor, c.level) / FloorIdle::costFloorFactor(c.floor - 1, c.level),
                    c.factor, 1e-9)
            << "floor " << c.floor << " level " << c.level;
    EXPECT_DOUBLE_EQ(FloorIdle::floorFactor(3), 500);
    EXPECT_DOUBLE_EQ(FloorIdle::floorFactor(6), 15'000'000);
    EXPECT_DOUBLE_EQ(10 * FloorIdle::unlockFloorFactor(3), 30'000);
}

// The price is the income time in seconds / 270, rounded to the nearest whole number with halves
// going to the even one: 74.5 gives 74, 75.5 gives 76. The minimum of 50 still holds at 20000 s,
// although 20000 / 270 is about 74, so the price jumps past that point. From 2,700,000 s it stays
// at 10000.
TEST_F(StageValuesTest, PremiumUnlockPriceThresholds)
{
    struct Case
    {
        double seconds;
        double price;
    };
    for (const Case& c : std::vector<Case>{{1000, 50},
                                           {20000, 50},
                                           {74.5 * 270, 74},
                                           {75.5 * 270, 76},
                                           {2'699'000, std::nearbyint(2'699'000 / 270.0)},
                                           {2'700'000, 10000},
                                           {1e9, 10000}})
        EXPECT_EQ(FloorIdle::premiumPrice(c.seconds * 10, 10), c.price) << c.seconds << " s";
    // Zero income has no finite waiting time, so it gets the top price.
    EXPECT_EQ(FloorIdle::premiumPrice(1000, 0), 10000) << "no idle cash";

    // Floor 2's cash price (1000) stands for 1000 / 0.01 = 100000 s of income: 100000 / 270.
    records.idleCash = 0.01;
    // 370.37 rounds to 370. With an idle cash of 1 below, the same 1000 is only 1000 s of income
    // and falls to the minimum of 50.
    EXPECT_EQ(floor(2).getIdleValue(T::UNLOCK_SUPER_CASH, 0, true).getValue(), std::nearbyint(100000 / 270.0));
    records.idleCash = 1.0; // recomputed at every request
    EXPECT_EQ(floor(2).getIdleValue(T::UNLOCK_SUPER_CASH, 0, true).getValue(), 50);
}

// Neither value has a row in the table above. Both come back as exactly 0.1, the lower bound, and
// not as 0.
TEST_F(StageValuesTest, NoValueIsReportedBelowOneTenth)
{
    EXPECT_DOUBLE_EQ(floor(1).getIdleValue(T::LOAD_SPEED, 0, true).getValue(), 0.1);
    EXPECT_DOUBLE_EQ(elevator().getIdleValue(T::EARN_TIME, 5, true).getValue(), 0.1);
}

class CityCostTest : public SimulationFixture
{
};

TEST_F(CityCostTest, SceneCostFactorsByCity)
{
    struct Case
    {
        const char* sceneId;
        double floor;
        double lift;
    };
    // Elevator and base share a column. Floors have their own, which differs for D3: 1.19 * 1.25 =
    // 1.4875 against 1.74.
    for (const Case& c : std::vector<Case>{{"A1", 1, 1}, {"B2", 1.19, 1.19}, {"D3", 1.19 * 1.25, 1.74}, {"F4", 5, 5}})
    {
        EXPECT_DOUBLE_EQ(FloorIdle::sceneCostFactor(c.sceneId), c.floor) << c.sceneId;
        EXPECT_DOUBLE_EQ(ElevatorController::sceneCostFactor(c.sceneId), c.lift) << c.sceneId;
        EXPECT_DOUBLE_EQ(MoneyTransportController::sceneCostFactor(c.sceneId), c.lift) << c.sceneId;
    }
    // Changed after the scene has loaded, so the factor must be looked up at the request. E3 costs
    // the same as D3: 480 * 1.74 = 835.2 for the base and 1000 * 1.4875 = 1487.5 for floor 2.
    sceneManager.sceneId = "E3";
    EXPECT_NEAR(base().getIdleValue(T::LEVEL_UP_COST, 0, true).getValue(), 480 * 1.74, 1e-9);
    EXPECT_NEAR(floor(2).getIdleValue(T::UNLOCK_CASH, 0, true).getValue(), 1000 * 1.19 * 1.25, 1e-9);
}
} // namespace
