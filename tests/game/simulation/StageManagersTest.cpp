/*
 * Hires managers on the fixture's floors, elevator and base and checks what they do to stage
 * values, prices, cash and the stored manager indices. Stage components do the hiring and compute
 * the values, while the records hold the assigned index and the next buy price. The list of hired
 * managers and the price sequence are shared by the floors, so a hire or sale through one floor's
 * record shows up in the others. Random draws and the clock are scripted, which makes titles and
 * effect ends exact.
 */
#include "SimulationFixture.h"

#include "engine/core/Engine.h"
#include "game/foundation/ISkillTreeManager.h"
#include "platform/json/JsonRecord.h"

namespace
{
using T = IdleBase::IdleTypeIds;
using Effect = ManagerObject::Effect;
using Titles = ManagerObject::Titles;

class StageManagersTest : public SimulationFixture
{
protected:
    /// Hires a manager of the given title and effect for the stage and activates it.
    ManagerObject& activeManager(IdleBase& stage, Titles title, Effect effect)
    {
        // The hire takes only a price, so title, effect and times are overwritten afterwards. The
        // effect value is the minimum for that title and effect, which gives the tests fixed
        // factors.
        int index = stage.hireManagerAndReturnIndex(IdleNumber(100.0));
        ManagerObject& m = stage.getIdleManagerIdle()->GetManagerList()[static_cast<size_t>(index)];
        m.title = title;
        m.effectType = effect;
        m.effectValue = stage.getMinEffectValue(title, effect);
        m.effectTime = 60;
        m.coolDownTime = 60;
        // A hire does not replace a manager that is already assigned. Without this line a second
        // call for the same stage would leave the first manager in charge.
        stage.getIdleManagerIdle()->managerIndex = index;
        m.activateManager();
        return m;
    }
};

TEST_F(StageManagersTest, ActiveManagersChangeTheValueOfTheirEffectOnly)
{
    records.floors[0].idleLevel = 2;
    activeManager(floor(1), Titles::Junior, Effect::EarnSpeedIncrease);
    // The level 2 earn rate is 6.05 without a manager, and the junior minimum triples it: 6.05 * 3
    // = 18.15.
    EXPECT_NEAR(floor(1).getIdleValue(T::EARN_TIME, 2, true).getValue(), 18.15, 1e-9);
    EXPECT_DOUBLE_EQ(floor(1).getIdleValue(T::MOVE_TIME, 2, true).getValue(), 2);

    activeManager(floor(1), Titles::Junior, Effect::MoveSpeedIncrease);
    // A speed effect divides a time: 2 s / 3.5 is about 0.571 s. The earn rate is back at 6.05
    // because the earlier manager is no longer the assigned one.
    EXPECT_NEAR(floor(1).getIdleValue(T::MOVE_TIME, 2, true).getValue(), 2 / 3.5, 1e-6);
    EXPECT_NEAR(floor(1).getIdleValue(T::EARN_TIME, 2, true).getValue(), 6.05, 1e-9);

    activeManager(elevator(), Titles::Senior, Effect::CapacityIncrease);
    EXPECT_NEAR(elevator().getIdleValue(T::CAPACITY, 0, true).getValue(), 600 * 4, 1e-9);
}

// The price must follow both ends of the effect: 1100 falls to 220 while the manager acts and
// returns to 1100 when the 60 s are over, here at 61 s. A cache refreshed only on level-ups would
// fail one of the two checks.
TEST_F(StageManagersTest, TheCachedPriceFollowsTheUpgradeCostManager)
{
    FloorIdle& f = floor(2);
    setCash(10);
    double normal = f.getLevelUpCost().getValue();
    ASSERT_DOUBLE_EQ(normal, 1100);
    ManagerObject& m = activeManager(f, Titles::Executive, Effect::UpgradeCostDecrease);
    EXPECT_NEAR(f.getLevelUpCost().getValue(), 0.2 * normal, 1e-3) << "recomputed when the manager acts";
    clock->advance(61);
    EXPECT_FALSE(m.isActive());
    EXPECT_DOUBLE_EQ(f.getLevelUpCost().getValue(), normal) << "recomputed when its effect ends";

    // An effect value of exactly 1 leaves only the divisor of the stage.
    m.effectValue = 1.f;
    m.activateManager();
    EXPECT_DOUBLE_EQ(f.getIdleValue(T::LEVEL_UP_COST, 0, true).getValue(), normal);
}

// The draws sit at the edges of the title bands: 0 gives an executive, 1 and 3 a senior, 4 and 9 a
// junior.
TEST_F(StageManagersTest, CreatedManagersFollowTheTitleDraw)
{
    struct Case
    {
        double draw;
        Titles title;
        float coolDown;
        float effect;
    };
    // Two portraits per title, so that the scripted portrait draw of 1 is a valid index whichever
    // title comes up.
    floor(1).JuniorSprites.resize(2);
    floor(1).SeniorSprites.resize(2);
    floor(1).ExecutiveSprites.resize(2);
    for (const Case& c : std::vector<Case>{{0, Titles::Executive, 360, 60},
                                           {1, Titles::Senior, 1040, 180},
                                           {3, Titles::Senior, 1040, 180},
                                           {4, Titles::Junior, 720, 120},
                                           {9, Titles::Junior, 720, 120}})
    {
        engine->random().script({c.draw, 1, 2}); // title, portrait, effect (the third allowed one)
        ManagerObject m = floor(1).createManager(IdleNumber(400.0));
        EXPECT_EQ(m.title, c.title) << c.draw;
        EXPECT_EQ(m.coolDownTime, c.coolDown);
        EXPECT_EQ(m.effectTime, c.effect);
        EXPECT_EQ(m.spriteIndex, 1);
        EXPECT_EQ(m.effectType, Effect::EarnSpeedIncrease);
        EXPECT_EQ(m.effectValue, floor(1).getMinEffectValue(c.title, Effect::EarnSpeedIncrease));
        EXPECT_EQ(m.priceOfManager.getValue(), 400);
        EXPECT_EQ(m.owner(), &floor(1));
    }
}

// Floor hires are numbered through one common list, 0 to 3 across three floors. Selling index 0
// through floor 2's record still unassigns floor 1, and each higher index drops by one so that it
// keeps pointing at the same manager.
TEST_F(StageManagersTest, HiringAssignsTheFirstManagerAndSellingShiftsEveryFloor)
{
    EXPECT_EQ(floor(1).hireManagerAndReturnIndex(IdleNumber(100.0)), 0);
    EXPECT_EQ(floor(2).hireManagerAndReturnIndex(IdleNumber(200.0)), 1);
    EXPECT_EQ(floor(3).hireManagerAndReturnIndex(IdleNumber(400.0)), 2);
    EXPECT_EQ(floor(1).hireManagerAndReturnIndex(IdleNumber(800.0)), 3);
    EXPECT_EQ(records.floors[0].managerIndex, 0) << "an assigned manager stays assigned";
    // Starting from zero, the cash afterwards is the sale's proceeds alone: 100 * 0.5 = 50.
    setCash(0);
    ASSERT_TRUE(records.floors[1].sellManager(0, 0.5f));
    EXPECT_DOUBLE_EQ(cash(), 50);
    EXPECT_EQ(records.floors[0].managerIndex, -1) << "sold";
    EXPECT_EQ(records.floors[1].managerIndex, 0) << "shifted";
    EXPECT_EQ(records.floors[2].managerIndex, 1) << "shifted";
    // Three managers are left, so index 7 is out of range: the sale is refused with an error in
    // the log and the cash stays at 50.
    EXPECT_FALSE(records.floors[1].sellManager(7, 0.5f));
    EXPECT_TRUE(log.contains("sellManager: no manager at index 7", engine::LogLevel::Error));
    EXPECT_DOUBLE_EQ(cash(), 50);
}

struct HalfPriceSkills : ISkillTreeManager
{
    IdleNumber getSkillFactor(SkillItemType kind) const override
    {
        // The price is divided by the factor, so 2 halves it and 1 leaves every other skill
        // neutral.
        return IdleNumber(kind == SkillItemType::ManagerCost__15_0__28_5 ? 2.0 : 1.0);
    }
};

TEST_F(StageManagersTest, ManagerPriceSequences)
{
    // Reads the current price before advancing it, so the result begins with the price of the next
    // hire and the record is left four steps further on.
    auto sequence = [](IdlePropsBaseClass& props)
    {
        std::vector<double> prices;
        for (int i = 0; i < 4; ++i)
        {
            prices.push_back(props.getManagerBuyPrice().getValue());
            props.setNextManagerBuyPrice();
        }
        return prices;
    };
    EXPECT_EQ(sequence(records.floors[1]), (std::vector<double>{100, 200, 400, 800}));
    EXPECT_EQ(records.floors[0].getManagerBuyPrice().getValue(), 1600) << "one price for all floors";
    // Elevator and base multiply by 5 where floors double. Each keeps its own sequence: the base
    // starts at 100 again after the elevator has advanced.
    EXPECT_EQ(sequence(records.elevator), (std::vector<double>{100, 500, 2500, 12500}));
    EXPECT_EQ(sequence(records.base), (std::vector<double>{100, 500, 2500, 12500}));

    HalfPriceSkills skills;
    Service<ISkillTreeManager>::install(skills);
    EXPECT_EQ(records.elevator.getManagerBuyPrice().getValue(), 62500 / 2.0);
    EXPECT_EQ(records.elevator.buyPrice.getValue(), 62500) << "the stored price has no skill factor";
    // The skills object is local, so it has to be withdrawn before it goes out of scope. The
    // checks above are EXPECTs, which do not return early and skip this.
    Service<ISkillTreeManager>::uninstall(skills);
}

TEST_F(StageManagersTest, TheEffectButtonActivatesOnlyAValidManager)
{
    gameSeconds(0.6); // past the click debounce of the first half second
    EXPECT_FALSE(base().OnEffectButtonClicked()) << "no manager";
    // The first hire of a stage is assigned by itself, so no index has to be set before the click.
    base().hireManagerAndReturnIndex(IdleNumber(100.0));
    gameSeconds(0.6);
    EXPECT_TRUE(base().OnEffectButtonClicked());
    EXPECT_TRUE(records.base.getManager()->isActive());
}
} // namespace
