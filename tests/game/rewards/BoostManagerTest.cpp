#include "game/rewards/BoostManager.h"
#include "game/simulation/ScopedTutorialsOff.h"

#include "engine/core/Bus.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/ISkillTreeManager.h"
#include "game/foundation/Service.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
class BoostManagerTest : public testsupport::EngineFixture
{
protected:
    /// The business scenes are played as a player whose tutorial is over finds them.
    ScopedTutorialsOff tutorialsOff;

    BoostManagerTest()
    {
        engine::SceneManager::registerScene("BoostManagerTestScene", [](engine::Scene&) {});
        engine->scenes().loadScene("BoostManagerTestScene");
        frames(1);
        _listener = engine::Bus::instance().subscribe<int>(BoostManager::kBoostInfoChangedEvent,
                                                           [this](const int& ended) { broadcasts.push_back(ended); });
    }
    ~BoostManagerTest() override { engine::Bus::instance().unsubscribe(_listener); }

    BoostManager& store() { return BoostManager::getInstance(); }
    void grant(const char* name, int amount, int factor, float seconds)
    {
        store().addBoostToList(BoostInfo(name, amount, factor, seconds));
    }

    std::vector<int> broadcasts;

private:
    engine::Bus::SubscriptionId _listener = 0;
};

TEST_F(BoostManagerTest, GrantsStackByNameAndStartsTakeOneUnitEach)
{
    grant("1h2x", 1, 2, 3600.f);
    grant("1h2x", 1, 2, 3600.f);
    grant("1hx2", 1, 2, 3600.f); // another name stacks apart
    ASSERT_EQ(store().getAvailableBoostsList().size(), 2u);
    EXPECT_EQ(store().getBoostInfoFromAvailableBoostsList("1h2x")->amount, 2);

    store().startBoostInList("1h2x");
    EXPECT_EQ(store().getBoostInfoFromAvailableBoostsList("1h2x")->amount, 1);
    store().startBoostInList("1h2x");
    EXPECT_EQ(store().getBoostInfoFromAvailableBoostsList("1h2x"), nullptr);
    store().startBoostInList("1h2x"); // no stack: nothing
    ASSERT_EQ(store().getRunnableBoostsList().size(), 2u);
    EXPECT_EQ(store().getRunnableBoostsList()[0].amount, 1);
    EXPECT_FALSE(store().getRunnableBoostsList()[0].isRunning()) << "waits for the next pass";

    grant("5m5x", 5, 5, 300.f);
    EXPECT_EQ(store().getBoostInfoFromAvailableBoostsList("5m5x")->amount, 5);
}

TEST_F(BoostManagerTest, BoostsOfOneFactorRunOneAfterTheOtherAndFactorsAdd)
{
    // Empty: factor 1, a pass broadcasts nothing.
    store().BoostRunLoop();
    EXPECT_EQ(store().getBoostsFactor(), 1);
    EXPECT_FALSE(store().isAnyBoostRuning());
    EXPECT_TRUE(broadcasts.empty());

    grant("1h10x", 2, 10, 3600.f);
    store().startBoostInList("1h10x");
    store().startBoostInList("1h10x");
    store().BoostRunLoop();
    EXPECT_EQ(store().getBoostsFactor(), 10);
    EXPECT_EQ(broadcasts, std::vector<int>{0}) << "a start alone broadcasts 0 ended";
    EXPECT_FALSE(store().getRunnableBoostsList()[1].isRunning()) << "the second waits";
    store().BoostRunLoop();
    EXPECT_EQ(broadcasts.size(), 1u) << "an unchanged pass is quiet";

    runFor(3600.5);
    store().BoostRunLoop();
    ASSERT_EQ(store().getRunnableBoostsList().size(), 1u);
    EXPECT_TRUE(store().getRunnableBoostsList()[0].isRunning()) << "started in the pass that ended the first";
    EXPECT_EQ(broadcasts, (std::vector<int>{0, 1}));
    EXPECT_EQ(store().getBoostsFactor(), 10);

    grant("1h2x", 1, 2, 3600.f);
    store().startBoostInList("1h2x");
    store().BoostRunLoop();
    EXPECT_EQ(store().getBoostsFactor(), 12) << "x2 and x10 add";

    runFor(3601.0);
    store().BoostRunLoop();
    EXPECT_EQ(broadcasts.back(), 2);
    EXPECT_EQ(store().getBoostsFactor(), 1);
    EXPECT_FALSE(store().isAnyBoostRuning());
}

class OneAndAHalf : public ISkillTreeManager
{
public:
    IdleNumber getSkillFactor(SkillItemType kind) const override
    {
        return IdleNumber(kind == SkillItemType::LongerVideoBonusTime__15__49_50 ? 1.5 : 1.0);
    }
};

TEST_F(BoostManagerTest, TheLongerVideoSkillScalesTheShownTimeButNotTheRun)
{
    OneAndAHalf skills;
    Service<ISkillTreeManager>::install(skills);
    grant("2h4x", 1, 4, 7200.f);
    store().startBoostInList("2h4x");
    store().BoostRunLoop();
    BoostInfo& run = store().getRunnableBoostsList()[0];
    EXPECT_FLOAT_EQ(run.getRemainingBoostTimeInSeconds(), 10800.f); // 7,200 s x 1.5
    runFor(7200.5);
    store().BoostRunLoop();
    EXPECT_TRUE(store().getRunnableBoostsList().empty()) << "ended after 7,200 s of real time";
    Service<ISkillTreeManager>::uninstall(skills);
}

TEST_F(BoostManagerTest, TheStoreTakesOverWhatTheSaveLoadGaveAndDropsEmptyStacks)
{
    BoostInfo running("1h10x", 1, 10, 3600.f);
    running.startBoostInList();
    store().setBoostInfos({BoostInfo("1h2x", 3, 2, 3600.f), BoostInfo("5m5x", 0, 5, 300.f)}, {running});
    ASSERT_EQ(store().availableBoostsList().size(), 1u);
    EXPECT_EQ(store().availableBoostsList()[0].amount, 3);
    EXPECT_FALSE(log.contains("5m5x")) << "the read of the game save logs the drop, once";
    EXPECT_EQ(store().runnableBoostsList()[0].startTimeTicksOfFirstBoost, running.startTimeTicksOfFirstBoost);
    EXPECT_EQ(&Service<IBoostManager>::get(), &store());
}
} // namespace
