// Instant cash: the store's stacking and taking of units, the payment rule, and the inventory in
// the real business scene, where "Use" pays the idle cash of the item's seconds and shows the reward.
#include "RewardsFixture.h"
#include "game/simulation/ScopedTutorialsOff.h"

#include "game/foundation/IInstantCashManager.h"
#include "game/rewards/BoostInventoryPanelController.h"
#include "game/rewards/BoostInventoryScene.h"
#include "game/rewards/InstantCashInventoryPanelController.h"
#include "game/rewards/InstantCashManager.h"
#include "game/rewards/InstantCashPage.h"
#include "game/simulation/BusinessScene.h"

#include <gtest/gtest.h>

namespace
{
using Panel = InstantCashInventoryPanelController;

// Fixture for the store on its own: the engine runs, but no scene is opened. The tests compare the
// whole list of stacks with an exact expectation, so they rely on starting with an empty store.
class InstantCashStoreTest : public testsupport::EngineFixture
{
protected:
    /// The business scenes are played as a player whose tutorial is over finds them.
    ScopedTutorialsOff tutorialsOff;

    // The store is a single instance, so whatever one step leaves in it is what the next step
    // finds.
    InstantCashManager& store() { return InstantCashManager::getInstance(); }
    // Reduces the list to (name, amount) pairs in the store's own order. A comparison with this
    // result therefore also checks the order of the stacks, but not their durations.
    std::vector<std::pair<std::string, int>> stacks()
    {
        std::vector<std::pair<std::string, int>> out;
        for (const InstantCash& item : store().getAvailableItemsList())
            out.emplace_back(item.name, item.amount);
        return out;
    }
};

TEST_F(InstantCashStoreTest, GrantsStackByExactNameAndAddTheUnitsTheyCarry)
{
    using Stacks = std::vector<std::pair<std::string, int>>;
    struct Case
    {
        const char* what;
        std::vector<InstantCash> grants;
        Stacks expected;
    };
    const Case cases[] = {
        {"two grants of one name", {{"1d", 1, 86400.f}, {"1d", 1, 86400.f}}, {{"1d", 2}}},
        {"same seconds, other name",
         {{"1d", 1, 86400.f}, {"1d Instant Cash", 1, 86400.f}},
         {{"1d", 1}, {"1d Instant Cash", 1}}},
        {"names are case-sensitive",
         {{"4h Instant Cash", 1, 14400.f}, {"4h instant cash", 1, 14400.f}},
         {{"4h Instant Cash", 1}, {"4h instant cash", 1}}},
        {"a package of three",
         {{"12h Instant Cash", 3, 43200.f}, {"12h Instant Cash", 1, 43200.f}},
         {{"12h Instant Cash", 4}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty list. Otherwise the "1d" stack of 2 left by the first
        // case would be counted into the second, which expects 1.
        store().setInstantCashItems({});
        for (const InstantCash& grant : c.grants)
            store().addItemToList(grant);
        EXPECT_EQ(stacks(), c.expected);
    }
}

// Follows two stacks down: "1d" goes from 2 to 1 and stays, "4h Instant Cash" goes from 1 to 0 and
// leaves the list. The used item must outlive its stack, since its duration is still read
// afterwards.
TEST_F(InstantCashStoreTest, TheLastUnitRemovesItsStackAndIsStillTheItemUsed)
{
    store().addItemToList({"1d", 2, 86400.f});
    store().addItemToList({"4h Instant Cash", 1, 14400.f});
    store().useInstantCashItemInList("1d");
    EXPECT_EQ(stacks(), (std::vector<std::pair<std::string, int>>{{"1d", 1}, {"4h Instant Cash", 1}}));
    store().useInstantCashItemInList("4h Instant Cash");
    EXPECT_EQ(stacks(), (std::vector<std::pair<std::string, int>>{{"1d", 1}}));
    // Fatal on purpose: the lines below dereference the item.
    ASSERT_TRUE(store().getItemUsed());
    EXPECT_EQ(store().getItemUsed()->name, "4h Instant Cash");
    EXPECT_EQ(store().getItemUsed()->durationInSeconds, 14400.f);
    // No stack has this name, so both the list and the last used item must stay as they were.
    store().useInstantCashItemInList("7d Instant Cash");
    EXPECT_EQ(store().getItemUsed()->name, "4h Instant Cash") << "a name without a stack takes nothing";
    EXPECT_EQ(stacks().size(), 1u);
}

// The interface and the concrete store have to work on one list: what is set through the service
// shows in stacks(), and what is added to the store shows through the service.
TEST_F(InstantCashStoreTest, TheStoreTakesOverTheSavesListAndServesTheSaveFromThen)
{
    Service<IInstantCashManager>::get().setAvailableItemsList({{"5d", 2, 432000.f}, {"bad", 0, 60.f}});
    EXPECT_EQ(stacks(), (std::vector<std::pair<std::string, int>>{{"5d", 2}}));
    EXPECT_TRUE(log.contains("\"bad\" holds 0 units", engine::LogLevel::Error)) << "a stack without units is dropped";
    // The loaded stack of 2 takes one more unit, so the service must report 3 and still one entry.
    store().addItemToList({"5d", 1, 432000.f});
    ASSERT_EQ(Service<IInstantCashManager>::get().availableItemsList().size(), 1u);
    EXPECT_EQ(Service<IInstantCashManager>::get().availableItemsList()[0].amount, 3);
}

// Fixture for the inventory in the opened business scene, with managers hired so that there is
// idle cash to pay out.
class InstantCashInventoryTest : public RewardsFixture
{
protected:
    // The flag decides whether the reward screen is available, and this is settled before the
    // business scene opens. The managers come last because they are hired in the opened scene.
    explicit InstantCashInventoryTest(bool withRewardScreen = true)
    {
        if (withRewardScreen)
            registerRewardScreen();
        else
            withoutRewardScreen();
        openBusiness();
        hireManagers();
    }
    // Row i stands for stack i of the store's list, counted from 0.
    static std::string rowPath(int i)
    {
        return std::string(BoostInventoryScene::kWindowPath) + "/" + InstantCashPage::kPagePath + "/" +
               Panel::kGridObject + "/Row" + std::to_string(i);
    }
    /// The power-up symbol opens the boost inventory; its second tab shows the instant cash.
    void openInventory()
    {
        // Waits first, so that the tap isn't swallowed as a repeat of an earlier one when a test
        // opens the inventory a second time.
        pastDebounce();
        ASSERT_TRUE(tap(std::string("Game_UI/Bottom/") + BusinessScene::kBoostSymbol).clicked());
        // A scene change takes several frames to prepare, so the inventory can be checked only
        // after these have run.
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded(BoostInventoryPanelController::kSceneName));
        ASSERT_TRUE(tap(std::string(BoostInventoryScene::kWindowPath) + "/TabBar/" + InstantCashPage::kTab).clicked());
        frames(2);
    }
    /// Taps "Use" of row i and runs until the reward screen has had time to open.
    void use(int i)
    {
        pastDebounce();
        // A failed ASSERT ends only this helper, not the calling test; the row number in the
        // message tells which call it was.
        ASSERT_TRUE(tap(rowPath(i) + "/Button").clicked()) << i;
        frames(engine::SceneManager::kPrepareFrames + 3);
    }
    InstantCashManager& store() { return InstantCashManager::getInstance(); }
};

TEST_F(InstantCashInventoryTest, UsingAnItemPaysItsSecondsOfIdleCashTimesFiveAndShowsTheReward)
{
    store().addItemToList({"4h Instant Cash", 1, 14400.f});
    openInventory();
    EXPECT_EQ(text(rowPath(0) + "/Duration"), "4h");
    EXPECT_EQ(text(rowPath(0) + "/Left"), "1 left");
    EXPECT_FALSE(engine::GameObject::find(rowPath(1))) << "the spare row stays hidden";
    // The rate is read before the use, so that the expected payment comes from the same state the
    // payment is made in.
    const double perSecond = idle().CalculateIdleCash().getValue();
    // With a rate of 0 the cash checks below would hold even if nothing were paid.
    ASSERT_GT(perSecond, 0.0);
    const double before = cash();
    use(0);
    // 5 x 14,400 s = 72,000 s of idle cash per unit.
    EXPECT_DOUBLE_EQ(cash(), before + perSecond * 72000.0);
    EXPECT_TRUE(store().getAvailableItemsList().empty()) << "the last unit went";
    EXPECT_FALSE(sceneLoaded(BoostInventoryPanelController::kSceneName)) << "the reward screen replaces the inventory";
    ASSERT_EQ(RecordedRewards::shown().size(), 1u);
    EXPECT_EQ(RecordedRewards::shown()[0].name, "Cash");
    EXPECT_DOUBLE_EQ(RecordedRewards::shown()[0].amount.getValue(), perSecond * 72000.0);
}

// Three stacks with different durations, so a row that spent another row's stack would show in
// both the cash and the amounts left.
TEST_F(InstantCashInventoryTest, EachRowShowsAndSpendsItsOwnStack)
{
    store().addItemToList({"1d", 1, 86400.f});
    store().addItemToList({"4h Instant Cash", 2, 14400.f});
    store().addItemToList({"12h Instant Cash", 1, 43200.f});
    openInventory();
    EXPECT_EQ(text(rowPath(1) + "/Left"), "2 left");
    EXPECT_EQ(text(rowPath(2) + "/Duration"), "12h");
    EXPECT_NE(engine::GameObject::find(rowPath(2)), nullptr);
    EXPECT_EQ(engine::GameObject::find(rowPath(3)), nullptr) << "the spare row stays hidden";
    const double perSecond = idle().CalculateIdleCash().getValue();
    const double before = cash();
    // Row 2 is the last and holds one unit. Its stack disappears without shifting the others, so
    // row 1 is still the 4h stack afterwards.
    use(2);
    EXPECT_DOUBLE_EQ(cash(), before + perSecond * 5.0 * 43200.0);
    ASSERT_EQ(store().getAvailableItemsList().size(), 2u);
    EXPECT_EQ(store().getAvailableItemsList()[1].name, "4h Instant Cash");
    EXPECT_EQ(store().getAvailableItemsList()[1].amount, 2);
    // The inventory has to be opened again, because the reward screen took its place after the
    // first use.
    openInventory();
    use(1);
    EXPECT_EQ(store().getAvailableItemsList()[1].amount, 1) << "row 1 spends stack 1";
    // Both payments together: 5 x (43,200 + 14,400) = 288,000 s at the rate read at the start.
    EXPECT_DOUBLE_EQ(cash(), before + perSecond * 5.0 * (43200.0 + 14400.0));
}

TEST_F(InstantCashInventoryTest, AtNoIdleCashAUsePaysNothingAndStillTakesTheUnit)
{
    // Taking the manager from every record brings the idle cash to exactly 0, which the next line
    // makes sure of.
    for (FloorIdleProps& record : idle().HellIdles)
        record.managerIndex = -1;
    ASSERT_EQ(idle().CalculateIdleCash().getValue(), 0.0);
    store().addItemToList({"1d", 2, 86400.f});
    openInventory();
    const double before = cash();
    // The unit is spent although it pays 0: the stack goes from 2 to 1, and the reward is still
    // shown, with an amount of 0.
    use(0);
    EXPECT_EQ(cash(), before);
    EXPECT_EQ(store().getAvailableItemsList()[0].amount, 1);
    ASSERT_EQ(RecordedRewards::shown().size(), 1u);
    EXPECT_EQ(RecordedRewards::shown()[0].amount.getValue(), 0.0);
}

// The payment is a static function of rate and seconds, so this needs no engine or scene. The
// values and products are exactly representable, which is why plain equality is enough.
TEST(InstantCashPayment, OneUnitPaysFiveTimesItsSecondsOfIdleCash)
{
    struct Case
    {
        double perSecond;
        float seconds;
        double pays;
    };
    const Case cases[] = {
        {100.0, 14400.f, 7200000.0},  // "4h Instant Cash" at 100 per second: 100 x 5 x 14,400
        {100.0, 86400.f, 43200000.0}, // "1d": 100 x 5 x 86,400
        {0.0, 86400.f, 0.0},          // no idle cash pays nothing
        {2.5, 43200.f, 540000.0},     // "12h Instant Cash": 2.5 x 5 x 43,200
    };
    for (const Case& c : cases)
        EXPECT_EQ(InstantCashManager::payment(c.perSecond, c.seconds), c.pays) << c.perSecond << " " << c.seconds;
}

// The test framework builds a fixture through its default constructor, so this class exists to
// pass false to the base.
class RewardScreenMissingTest : public InstantCashInventoryTest
{
protected:
    RewardScreenMissingTest() : InstantCashInventoryTest(false) {}
};

TEST_F(RewardScreenMissingTest, WithoutTheRewardScreenTheCashIsPaidAll)
{
    // Confirms the premise; with the screen registered, the test would run the ordinary path.
    ASSERT_FALSE(engine::SceneManager::isRegistered(SceneChangeManager::kCongratulationsScene));
    store().addItemToList({"1d", 2, 86400.f});
    // Two rounds cover both outcomes for the stack: the first leaves one unit, the second removes
    // the last. The inventory must close each time, although no reward screen replaces it.
    for (int i = 0; i < 2; ++i)
    {
        const double before = cash();
        openInventory();
        use(0);
        EXPECT_GT(cash(), before) << i;
        EXPECT_FALSE(sceneLoaded(BoostInventoryPanelController::kSceneName)) << i;
    }
    EXPECT_TRUE(store().getAvailableItemsList().empty());
    // The absent screen must not turn into a failed load in the log.
    EXPECT_FALSE(log.contains("couldn't be loaded", engine::LogLevel::Error));
}

} // namespace
