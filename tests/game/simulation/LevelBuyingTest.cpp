/*
 * Checks how floors, elevator and base compute their values per level and sell levels.
 * getIdleValue() keeps computed levels in a memo, which is compared with fresh computations and
 * with sums made here. The buying tests set cash, level and buy amount and call BuyLevel(), which
 * takes the cost, raises idleLevel in the stage's record, pays boss money for boost levels and
 * saves. The amount is 1, 5, 10 or Max, and Max depends on the cash, the next boost level and the
 * maximum level.
 */
#include "SimulationFixture.h"

#include "engine/core/Bus.h"
#include "engine/core/PlayerPrefs.h"
#include "game/foundation/IPrestige.h"

#include <cmath>

namespace
{
using T = IdleBase::IdleTypeIds;

class LevelBuyingTest : public SimulationFixture
{
protected:
    // Price of n levels in a row beginning at level from, as a plain double for the comparisons.
    double cost(IdleBase& s, int from, int n) { return s.getLevelUpCost(from, n).getValue(); }
};

TEST_F(LevelBuyingTest, ContinuingTheMemoFromALowerLevelEqualsAFreshComputation)
{
    // Floors 2 and 3 have different numbers, so use two separate computations of floor 2.
    FloorIdle& warmed = floor(2);
    for (T type : {T::EARN_TIME, T::CAPACITY, T::LEVEL_UP_COST})
    {
        // Fills the memo up to level 10, so the request for level 12 has a lower level to continue
        // from.
        warmed.getIdleValue(type, 10, true);
        double continued = warmed.getIdleValue(type, 12, true).getValue();
        double fresh = 0;
        {
            // A second component with the same floor index has the same numbers but a memo of its
            // own that is still empty. The index must be set before the first value is requested.
            engine::GameObject& other = engine::SceneManager::instance().activeScene()->createRoot("Fresh");
            FloorIdle& f = other.addComponent<FloorIdle>();
            f.thisIdle = -2;
            fresh = f.getIdleValue(type, 12, true).getValue();
            // Removed before the next type is measured, so each pass gets a floor with an empty
            // memo.
            engine::GameObject::destroy(&other);
            frames(1);
        }
        // Compared exactly, because a continuation that took other steps than the fresh run could
        // differ in the last digits.
        EXPECT_EQ(continued, fresh) << IdleBase::idleTypeIdName(type);
    }
    // The elevator's speed adds summands: continued from level 2 to 40 as from level 1.
    elevator().getIdleValue(T::MOVE_TIME, 2, true);
    double continued = elevator().getIdleValue(T::MOVE_TIME, 40, true).getValue();
    // The expected speed, summed here: 0.5 plus speedSummand(2) up to speedSummand(41). Each
    // partial sum passes through IdleNumber, so that its rounding, if there is any, happens here
    // as well.
    double sum = 0.5;
    for (int l = 1; l <= 40; ++l)
        sum = IdleNumber(sum + ElevatorController::speedSummand(l + 1)).getValue();
    EXPECT_NEAR(continued, sum, 1e-12);
}

// A prestige service with the factors 1 and 3 for any scene, so the test does not depend on the
// game's own lists.
struct FixedPrestige : IPrestige
{
    std::vector<float> getPrestigeFactorListForScene(const std::string&) const override { return {1.f, 3.f}; }
};

TEST_F(LevelBuyingTest, TheMemoKeepsValuesWithAndWithoutPrestigeApart)
{
    FixedPrestige prestige;
    // The installed object is a local variable, so it has to be uninstalled before the test
    // returns.
    Service<IPrestige>::install(prestige);
    sceneManager.prestigeCounter = 5; // past the end of the list: the last factor
    FloorIdle& f = floor(1);
    // Plain, with prestige, then plain again: 5 x 1.1^3 = 6.655, three times that is 19.965, then
    // 6.655 once more. A memo shared by both would return the prestige value in the third call.
    EXPECT_DOUBLE_EQ(f.getIdleValue(T::EARN_TIME, 3, false).getValue(), 5 * 1.1 * 1.1 * 1.1);
    EXPECT_NEAR(f.getIdleValue(T::EARN_TIME, 3, true).getValue(), 3 * 5 * 1.1 * 1.1 * 1.1, 1e-9);
    EXPECT_DOUBLE_EQ(f.getIdleValue(T::EARN_TIME, 3, false).getValue(), 5 * 1.1 * 1.1 * 1.1);
    // Prestige never touches walking time and prices.
    EXPECT_DOUBLE_EQ(f.getIdleValue(T::LEVEL_UP_COST, 0, true).getValue(), 11);
    Service<IPrestige>::uninstall(prestige);
}

TEST_F(LevelBuyingTest, MaxStopsAtTheNextBoostLevelAndContinuesFromIt)
{
    FloorIdle& f = floor(1);
    ASSERT_TRUE(f.setBuyAmount(IdleBase::kBuyAmountMax));
    // Far more than nine levels cost, so the boost level is the limit here and not the cash.
    setCash(1e12);
    EXPECT_EQ(f.getBuyAmount(false), 9) << "from level 0 to boost level 9";
    EXPECT_DOUBLE_EQ(f.getLevelUpCost().getValue(), cost(f, 0, 9));
    ASSERT_EQ(f.BuyLevel(), IdleBase::BuyResult::Bought);
    EXPECT_EQ(records.floors[0].idleLevel, 9);
    EXPECT_EQ(f.getBuyAmount(false), 15) << "from boost level 9 to 24";

    records.floors[0].idleLevel = 790;
    setCash(1e300);
    // 799 - 790 = 9, whatever the cash would allow.
    EXPECT_EQ(f.getBuyAmount(true), 9) << "clipped at the maximum level 799";
}

TEST_F(LevelBuyingTest, MaxShowsOneLevelWhenNothingIsAffordable)
{
    FloorIdle& f = floor(2);
    f.setBuyAmount(IdleBase::kBuyAmountMax);
    setCash(5);
    // The count does not fall to 0, so there is still a price to show for the next level, while
    // isLevelUpPossible() reports that it cannot be paid.
    EXPECT_EQ(f.getBuyAmount(false), 1);
    EXPECT_DOUBLE_EQ(f.getLevelUpCost().getValue(), 1100);
    EXPECT_FALSE(f.isLevelUpPossible());
    // Max counts exactly the affordable consecutive levels.
    setCash(cost(f, 0, 3) + 1);
    EXPECT_EQ(f.getBuyAmount(false), 3) << "the cash broadcast makes the cached count stale";
}

/// A floor whose boost levels lie close together, so that ten levels can pass two of them.
class CloseBoostFloor : public FloorIdle
{
public:
    // Returned by reference, hence the static list. It ends with 799, the maximum level.
    const std::vector<int>& GetBoostLevels() const override
    {
        static const std::vector<int> levels{3, 5, 30, 799};
        return levels;
    }
};

TEST_F(LevelBuyingTest, BuyingAcrossBoostLevelsPaysBossMoneyForEachOne)
{
    engine::GameObject& object = engine::SceneManager::instance().activeScene()->createRoot("Floor -3b");
    CloseBoostFloor& f = object.addComponent<CloseBoostFloor>();
    // Index -3 ties this floor to records.floors[2], the record the loop below sets and reads.
    f.thisIdle = -3;
    frames(1);
    struct Case
    {
        int from;
        // Counts the boost levels gained on the way, while reachedBoost tells whether the purchase
        // ends exactly on one.
        int expectedPayments;
        bool reachedBoost;
    };
    // Ten levels each: 10..20 passes none, 25..35 passes 30, 0..10 passes 3 and 5, 789..799 passes
    // only 799, which is at the maximum and never pays.
    for (const Case& c :
         std::vector<Case>{{10, 0, false}, {25, 1, false}, {0, 2, false}, {20, 1, true}, {789, 0, false}})
    {
        records.floors[2].idleLevel = c.from;
        f.setBuyAmount(10);
        setCash(1e300);
        int bossBefore = GameManager::getBossMoney();
        int savesBefore = saveLoad.saves;
        ASSERT_EQ(f.BuyLevel(), IdleBase::BuyResult::Bought) << c.from;
        EXPECT_EQ(records.floors[2].idleLevel, c.from + 10);
        // Each boost level passed pays 2, so 0 to 10 brings 4 for the levels 3 and 5.
        EXPECT_EQ(GameManager::getBossMoney() - bossBefore, 2 * c.expectedPayments) << "from " << c.from;
        // Ending on a boost level is what counts: 20 + 10 = 30 sets the flag, whereas 25 to 35
        // passes 30 and leaves it off.
        EXPECT_EQ(f.isBoost, c.reachedBoost) << "from " << c.from;
        // Ten levels are one purchase and cause one save.
        EXPECT_EQ(saveLoad.saves, savesBefore + 1);
    }
}

TEST_F(LevelBuyingTest, BuyingTakesTheCostAndRefusesWhatTheCashDoesNotCover)
{
    ElevatorController& lift = elevator();
    lift.setBuyAmount(5);
    std::vector<IdleNumber> broadcasts;
    engine->bus().subscribe<IdleNumber>(GameManager::kCashChangedEvent,
                                        [&](const IdleNumber& c) { broadcasts.push_back(c); });
    double price = cost(lift, 0, 5);
    setCash(price + 7);
    ASSERT_EQ(lift.BuyLevel(), IdleBase::BuyResult::Bought);
    EXPECT_NEAR(cash(), 7, 1e-6);
    ASSERT_EQ(broadcasts.size(), 1u);
    EXPECT_EQ(records.elevator.idleLevel, 5);

    int saves = saveLoad.saves;
    // The 7 left over do not cover five more levels, so neither the level nor the cash may change.
    EXPECT_EQ(lift.BuyLevel(), IdleBase::BuyResult::NotEnoughCash);
    EXPECT_EQ(records.elevator.idleLevel, 5);
    EXPECT_NEAR(cash(), 7, 1e-6);
    EXPECT_EQ(saveLoad.saves, saves + 1) << "saved also when refused";
}

TEST_F(LevelBuyingTest, TheBuyAmountIsKeptPerStageAcrossARestart)
{
    floor(1).setBuyAmount(10);
    floor(2).setBuyAmount(5);
    elevator().setBuyAmount(IdleBase::kBuyAmountMax);
    // Location, scene and stage name are all part of the key, which keeps equal stages of
    // different buildings apart.
    EXPECT_EQ(floor(1).buyAmountKey(), "BuyAmount_Location1_A1_Floor 1");
    EXPECT_FALSE(base().setBuyAmount(7)) << "only 1, 5, 10 and Max";
    EXPECT_TRUE(log.contains("setBuyAmount: 7 is not", engine::LogLevel::Error));

    restartAndReopen();
    EXPECT_EQ(floor(1).buyAmount, 10);
    EXPECT_EQ(floor(2).buyAmount, 5);
    EXPECT_EQ(floor(3).buyAmount, 1);
    EXPECT_TRUE(elevator().isMaxFactorBuyAmount());
    // The refused 7 was not stored either: after the restart the base still has the default
    // amount.
    EXPECT_EQ(base().buyAmount, 1);
}

TEST_F(LevelBuyingTest, SwitchUpdateCyclesFiveTenOne)
{
    FloorIdle& f = floor(1);
    int raised = 0;
    f.addUpgradeStatsListener([&] { ++raised; });
    std::vector<int> seen;
    // Four switches from the default 1 show the full cycle and its restart. Max is not part of it.
    for (int i = 0; i < 4; ++i)
    {
        f.SwitchUpdate();
        seen.push_back(f.buyAmount);
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 10, 1, 5}));
    EXPECT_EQ(raised, 4);
}

TEST_F(LevelBuyingTest, BoostLevelQueries)
{
    FloorIdle& f = floor(1);
    EXPECT_EQ(f.getNextBoostLevel(0), 9);
    EXPECT_EQ(f.getNextBoostLevel(9), 24);
    EXPECT_EQ(f.getNextBoostLevel(700), 799);
    // At the last boost level the query returns that level itself, so a caller must not expect a
    // greater one.
    EXPECT_EQ(f.getNextBoostLevel(799), 799);
    EXPECT_EQ(f.getLastBoostLevel(30), 24);
    // Below the first boost level, 9, the answer is 0.
    EXPECT_EQ(f.getLastBoostLevel(5), 0);
    EXPECT_FALSE(f.isBoostLevel(799)) << "at the maximum";
    EXPECT_EQ(elevator().GetBoostLevels().size(), 27u);
    EXPECT_EQ(base().GetBoostLevels().size(), 27u);
}
} // namespace
