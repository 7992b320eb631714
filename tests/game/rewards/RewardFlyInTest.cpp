// The reward fly-in: how many icons a counter launches for an amount, what each carries and at
// which pace, at the engine's fixed step of 0.02 s; icons that arrive; and the HUD counters of the
// real business scene (the boss-money counter's shop button, coin payments that start flights).
#include "RewardsFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/rewards/AnimateRewardsScript.h"
#include "game/rewards/SuperCashFlyer.h"
#include "game/rewards/TestCashSpawn.h"
#include "game/simulation/CashMoneyTransferer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

namespace
{
using Target = AnimateRewardsScript::TARGETTYPE;

// Runs the reward counter in two settings. FlyInTest builds a small scene in code whose counter is
// a recording subclass, so each launch can be checked by its amount and fixed step.
// HudCountersTest opens the business scene and looks at its own counters. A test hands an amount
// to a counter, which queues icons at once and launches them over later fixed steps. Checks of the
// queue therefore come before frames run, and checks of launches and arrivals after.
struct Launch
{
    double amount;
    int64_t step;
};

// Both overrides record first and then call the base, so the counter behaves as it does in the
// game while the test sees each launch.
class RecordingCounter : public AnimateRewardsScript
{
public:
    void SpawnCashPrefab(double amount, engine::GameObject* parent, engine::Vec3 position) override
    {
        launches.push_back({amount, steps});
        AnimateRewardsScript::SpawnCashPrefab(amount, parent, position);
    }
    std::vector<Launch> launches;
    int64_t steps = 0;

protected:
    void fixedUpdate() override
    {
        // Counted before the base runs, so launches made within a step carry that step's own
        // number.
        ++steps;
        AnimateRewardsScript::fixedUpdate();
    }
};

class FlyInTest : public BusinessSceneFixture
{
protected:
    static constexpr const char* kScene = "RewardFlyInTestScene";

    FlyInTest()
    {
        engine->scenes().loadScene(kScene);
        // The tests look up Counter, Spawn and Canvas by name right away, so the loaded scene has
        // to be in place by then.
        frames(2);
    }
    // Static because the scene registration takes its address while the fixture is still being
    // constructed. The object names used here are the ones the helpers below search for.
    static void buildScene(engine::Scene& scene)
    {
        using engine::UiFactory;
        engine::GameObject& canvas = UiFactory::createCanvas(scene).gameObject();
        engine::GameObject& counter =
            UiFactory::createImage(canvas, "Counter", {300.f, 800.f}, {300.f, 120.f}).gameObject();
        UiFactory::createUiObject(canvas, "Spawn").setAnchoredPosition({0.f, -500.f});
        AnimateRewardsScript::Setup setup;
        setup.flyingCashTarget = &counter;
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->addTrigger(AnimateRewardsScript::kPopTrigger);
        // The transition names its trigger by the literal "Pop", so it follows the trigger added
        // above only while kPopTrigger holds that same text.
        controller->layer(0).addState("Idle", 1.0, true).addTransition("Pop").when("Pop");
        // No transition leads out of Pop, so a test that samples the state once a frame does not
        // depend on hitting its 0.2 s.
        controller->layer(0).addState("Pop", 0.2, false);
        setup.animator = &counter.addComponent<engine::Animator>(controller);
        counter.addComponent<RecordingCounter>().configure(setup);
    }
    RecordingCounter& counter() { return *engine::GameObject::find("Counter")->getComponent<RecordingCounter>(); }
    engine::Vec3 spawn() { return engine::GameObject::find("Spawn")->transform().position(); }
    std::vector<SuperCashFlyer*> icons()
    {
        return engine::GameObject::find("Canvas")->getComponentsInChildren<SuperCashFlyer>();
    }

    // Registered as a member so that it exists before the constructor body loads kScene by name.
    const testsupport::ScopedScene scene{kScene, &buildScene};
};

TEST_F(FlyInTest, TheAmountDecidesTheIconsTheirShareAndThePace)
{
    struct Case
    {
        double amount;
        size_t icons;
        double first;
        // Seconds the timer has to pass between launches. It shrinks as the amount grows, down to
        // 0 for 6000.
        double delay;
        int perStep;
    };
    // ceil(sqrt(amount)) icons; the first carries amount / icons rounded halves to even.
    const Case cases[] = {
        {100.0, 10, 10.0, 0.05, 1},  // sqrt 10
        {2.0, 2, 1.0, 0.05, 1},      // sqrt 1.41 -> 2, 2 / 2
        {300.0, 18, 17.0, 0.025, 3}, // sqrt 17.3 -> 18, 300 / 18 = 16.67
        {6000.0, 78, 77.0, 0.0, 5},  // sqrt 77.5 -> 78, 6000 / 78 = 76.9
        {1500.0, 39, 38.0, 0.01, 5}, // sqrt 38.7 -> 39, 1500 / 39 = 38.46
        {0.3, 1, 0.0, 0.05, 1},      // sqrt 0.55 -> 1, 0.3 rounds to 0
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.amount);
        // A fresh counter for each case. Launches are not cleared and an unspent rest is kept, so
        // on a shared counter the second case would find 10 + 2 = 12 launches instead of 2.
        engine->scenes().loadScene(kScene);
        frames(2);
        counter().Cash(c.amount, nullptr, spawn());
        // Read before any frame runs: Cash itself sets the number of icons and the pace.
        EXPECT_EQ(counter().prefabsLeftToSpawn(), static_cast<int>(c.icons));
        EXPECT_EQ(counter().spawnDelay(), c.delay);
        EXPECT_EQ(counter().getCashPerFrame(), c.perStep);
        // Enough for the slowest pace too: ten icons at one every third step need about 30 fixed
        // steps.
        frames(200);
        const std::vector<Launch>& launches = counter().launches;
        ASSERT_EQ(launches.size(), c.icons);
        EXPECT_EQ(launches[0].amount, c.first);
        // The start value is 0.0, not 0, because accumulate sums in the type of its start value
        // and an int would drop fractions.
        const double launched = std::accumulate(launches.begin(), launches.end(), 0.0,
                                                [](double s, const Launch& l) { return s + l.amount; });
        // For 0.3 the only icon carries 0, so the whole 0.3 is still left.
        EXPECT_NEAR(counter().cashLeftToSpawn(), c.amount - launched, 1e-9) << "the rest waits for the next amount";
    }
}

// The even gap also shows that the timer restarts from zero after a launch. If the excess were
// carried over, 0.06 would leave 0.01 and then 0.02, and the third gap would shrink to two steps.
TEST_F(FlyInTest, SmallAmountsLaunchOneIconEachTimeTheTimerPassesTheDelay)
{
    counter().Cash(100.0, nullptr, spawn());
    frames(60);
    const std::vector<Launch>& launches = counter().launches;
    ASSERT_EQ(launches.size(), 10u);
    for (const Launch& launch : launches)
        EXPECT_EQ(launch.amount, 10.0);
    // The timer passes 0.05 s on the third step of 0.02 s: one icon every third step.
    for (size_t i = 1; i < launches.size(); ++i)
        EXPECT_EQ(launches[i].step - launches[i - 1].step, 3) << i;
}

TEST_F(FlyInTest, LargeAmountsLaunchUpToFiveIconsAStep)
{
    counter().Cash(6000.0, nullptr, spawn());
    // Steps already ran while the scene loaded, so the count is taken relative to now. The loops
    // wait for a step, not a frame, since a frame need not contain a fixed step.
    const int64_t start = counter().steps;
    while (counter().steps < start + 1)
        frames(1);
    EXPECT_EQ(counter().launches.size(), 4u) << "the first attempt of a step finds the timer at 0, not above it";
    while (counter().steps < start + 2)
        frames(1);
    // The second step uses all five of its attempts: 4 + 5 = 9.
    EXPECT_EQ(counter().launches.size(), 9u);
}

TEST_F(FlyInTest, NothingToCountQueuesNothing)
{
    // One counter serves all four amounts because none may leave anything behind. The square root
    // of -5 is NaN and that of infinity is infinite, so neither gives a usable icon count.
    for (double amount : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    {
        SCOPED_TRACE(amount);
        counter().Cash(amount, nullptr, spawn());
        frames(20);
        EXPECT_EQ(counter().prefabsLeftToSpawn(), 0);
        EXPECT_EQ(counter().cashLeftToSpawn(), 0.0);
        EXPECT_TRUE(counter().launches.empty());
    }
}

TEST_F(FlyInTest, ArrivingMoneyIconsHandOverWhatWasLaunched)
{
    counter().Cash(300.0, nullptr, spawn());
    bool popped = false;
    // Waiting only for the icons to be gone would end the loop before the first launch. The limit
    // of 400 frames turns an icon that does not arrive into a failure instead of a hang.
    for (int i = 0; i < 400 && (counter().launches.size() < 18 || !icons().empty()); ++i)
    {
        frames(1);
        popped = popped || engine::GameObject::find("Counter")
                               ->getComponent<engine::Animator>()
                               ->getCurrentAnimatorStateInfo(0)
                               .isName("Pop");
    }
    ASSERT_EQ(counter().launches.size(), 18u);
    EXPECT_TRUE(icons().empty()) << "every icon arrived and went";
    EXPECT_TRUE(popped);
    const double launched = std::accumulate(counter().launches.begin(), counter().launches.end(), 0.0,
                                            [](double s, const Launch& l) { return s + l.amount; });
    // Compared with what was launched, not with 300, since rounding may leave a rest. Launched
    // amounts are whole numbers, so their sum is exact.
    EXPECT_EQ(counter().receivedCash(), launched);
}

TEST_F(FlyInTest, AChestIconPopsTheCounterAndAddsNothing)
{
    counter().SpawnItemFlyer(2, nullptr, spawn(), Target::Chest);
    // The icon exists at once, without a fixed step, and bypasses SpawnCashPrefab, which is why
    // launches is still empty at the end.
    ASSERT_EQ(icons().size(), 1u);
    bool popped = false;
    for (int i = 0; i < 400 && !icons().empty(); ++i)
    {
        frames(1);
        popped = popped || engine::GameObject::find("Counter")
                               ->getComponent<engine::Animator>()
                               ->getCurrentAnimatorStateInfo(0)
                               .isName("Pop");
    }
    EXPECT_TRUE(icons().empty());
    EXPECT_TRUE(popped);
    EXPECT_EQ(counter().receivedCash(), 0.0);
    EXPECT_TRUE(counter().launches.empty());
}

TEST_F(FlyInTest, TheTestSpawnerStartsAFlightOfItsAmountFromItsPosition)
{
    engine::GameObject& spawner = engine::GameObject::find("Spawn")->createChild("Spawner");
    spawner.addComponent<TestCashSpawn>().configure(nullptr, engine::GameObject::find("Spawn"), &counter());
    // No frame runs after this call, so the whole amount is still queued when it is checked.
    spawner.getComponent<TestCashSpawn>()->Test();
    EXPECT_EQ(counter().cashLeftToSpawn(), 250.0) << "250 unless set";
    EXPECT_EQ(counter().prefabsLeftToSpawn(), 16); // ceil(sqrt(250)) = 16
}

class HudCountersTest : public RewardsFixture
{
protected:
    HudCountersTest() { openBusiness(); }
    AnimateRewardsScript& counter(const char* name)
    {
        // The chest counter sits directly under Game_UI, the other two under Top. Wrapping the
        // name in std::string compares the text, not the pointers.
        const std::string path = std::string(name) == IRewardCounter::kChestCounter ? "Game_UI/" : "Game_UI/Top/";
        return *engine::GameObject::find(path + name)->getComponent<AnimateRewardsScript>();
    }
};

TEST_F(HudCountersTest, TheBusinessHudCarriesTheThreeCounters)
{
    EXPECT_EQ(counter(IRewardCounter::kCashCounter).targetType(), Target::Money);
    EXPECT_EQ(counter(IRewardCounter::kPremiumCounter).targetType(), Target::Money);
    EXPECT_EQ(counter(IRewardCounter::kChestCounter).targetType(), Target::Chest);
}

TEST_F(HudCountersTest, TheBossMoneyCounterOpensTheShopOnDiamondsNotTwiceWithinHalfASecond)
{
    const std::string premium = std::string("Game_UI/Top/") + IRewardCounter::kPremiumCounter;
    // An empty stand-in for the shop, so that the counter stays in reach of the next taps.
    const testsupport::ScopedScene shop(SceneChangeManager::kShopScene, [](engine::Scene& s) { s.createRoot("Shop"); });
    ASSERT_TRUE(tap(premium).clicked());
    EXPECT_EQ(engine::PlayerPrefs::GetString(SceneChangeManager::kPanelToOpenPref, ""), "Diamonds");
    // Removed so that a second write can be noticed; the old value would otherwise look like a new
    // one.
    engine::PlayerPrefs::DeleteKey(SceneChangeManager::kPanelToOpenPref);
    gameSeconds(0.3);
    ASSERT_TRUE(tap(premium).clicked());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SceneChangeManager::kPanelToOpenPref)) << "within 0.5 s";
    gameSeconds(0.3);
    // About 0.6 s after the accepted tap but only 0.3 s after the refused one, so a refused tap
    // must not restart the wait.
    ASSERT_TRUE(tap(premium).clicked());
    EXPECT_EQ(engine::PlayerPrefs::GetString(SceneChangeManager::kPanelToOpenPref, ""), "Diamonds");
}

TEST_F(HudCountersTest, ACoinPaymentLetsItsCoinsFlyToTheCash)
{
    engine::GameObject& hud = *engine::GameObject::find("Game_UI");
    CashMoneyTransferer& payer = hud.addComponent<CashMoneyTransferer>();
    const double before = cash();
    // The money and the coins are separate figures: 50 is paid into the cash, while the flight is
    // sized by the 25 coins.
    payer.transferMoneyToCash(engine::Vec3{0.f, -400.f, 0.f}, IdleNumber(50.0), IdleNumber(1.0), 25, false);
    EXPECT_DOUBLE_EQ(cash(), before + 50.0) << "paid at once";
    EXPECT_EQ(counter(IRewardCounter::kCashCounter).prefabsLeftToSpawn(), 5) << "ceil(sqrt(25 coins))";
    EXPECT_EQ(counter(IRewardCounter::kCashCounter).cashLeftToSpawn(), 25.0);
}

// Buying a level pays the boost level's boss money and flies nothing itself: the level dialog
// flies the icons of a reached boost level from the dialog (LevelPopupTest).
TEST_F(HudCountersTest, ABoostLevelBoughtPaysItsBossMoneyAndFliesNothingItself)
{
    FloorIdle& first = floor(1);
    first.getIdleManagerIdle()->idleLevel = 8; // the next level, 9, is a boost level
    // Far more than the level should cost, so that the purchase cannot fail for lack of cash.
    game().addCashMoney(IdleNumber(1e12));
    const int bossMoney = GameManager::getBossMoney();
    ASSERT_EQ(first.BuyLevel(), IdleBase::BuyResult::Bought);
    EXPECT_EQ(GameManager::getBossMoney(), bossMoney + 2);
    // Checked without running a frame, so a flight started by the purchase would still be in the
    // queue.
    EXPECT_EQ(counter(IRewardCounter::kPremiumCounter).cashLeftToSpawn(), 0.0);
    EXPECT_EQ(counter(IRewardCounter::kPremiumCounter).prefabsLeftToSpawn(), 0);
}

} // namespace
