/*
 * Tests small timing, change-tracking and list helpers, plus two conditions that routines can wait
 * on. The timing tests share one fixture, which owns an engine and moves game time on in small
 * frames, so each check can sit just before or just after a limit. The container tests need no
 * engine. The routine test loads a scene with one component, changes its value between frames and
 * watches which waiting routine resumes.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/foundation/DirtyFlagContainer.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/NegativeIndexList.h"
#include "game/foundation/TickTimer.h"
#include "game/foundation/WaitForValue.h"
#include "game/foundation/WaitForValueChange.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Small against the margins used below, which are at least 0.02 s around a limit, so overshooting
// by a frame does not change a result.
constexpr double kFineFrame = 0.01;

// Reused under several alias names, so the tests are grouped by subject while sharing this setup.
// GoogleTest builds a new fixture for each test, hence a new engine for each.
class EngineTest : public ::testing::Test
{
protected:
    EngineTest()
    {
        engine::EngineOptions options;
        // The fixed seed and the manual clock keep the results independent of chance and of the
        // machine's own clock.
        options.seed = 3;
        options.clock = std::make_shared<engine::ManualClock>();
        _engine = std::make_unique<engine::Engine>(options);
    }
    engine::Engine& eng() { return *_engine; }
    /// Steps in small frames until game time reaches `seconds`.
    void advanceTo(double seconds)
    {
        while (eng().time().time < seconds)
            eng().step(kFineFrame);
    }

private:
    std::unique_ptr<engine::Engine> _engine;
};

using DoubleClickSuppressorTest = EngineTest;

TEST_F(DoubleClickSuppressorTest, RefusesClicksInTheFirstHalfSecondAndAfterEachAcceptedClick)
{
    EXPECT_TRUE(DoubleClickSuppressor::suppress()) << "game time 0";
    advanceTo(0.45);
    EXPECT_TRUE(DoubleClickSuppressor::suppress()) << "still within 0.5 s of the start";
    advanceTo(0.55);
    EXPECT_FALSE(DoubleClickSuppressor::suppress()) << "first click after 0.5 s is accepted";
    // The click accepted at about 0.55 s blocks others until about 1.05 s, so 0.9 and 1.02 are
    // refused and 1.1 is accepted.
    advanceTo(0.9);
    EXPECT_TRUE(DoubleClickSuppressor::suppress());
    advanceTo(1.02);
    EXPECT_TRUE(DoubleClickSuppressor::suppress()) << "refused clicks do not move the stored time, so 0.47 s passed";
    advanceTo(1.1);
    EXPECT_FALSE(DoubleClickSuppressor::suppress());
}

TEST_F(DoubleClickSuppressorTest, UsesScaledGameTime)
{
    advanceTo(0.6);
    EXPECT_FALSE(DoubleClickSuppressor::suppress());
    engine::Time::setTimeScale(4.0);
    // The wait counts unscaled time because advanceTo counts game time. Measured in real time, the
    // 0.15 s would be too short and the click would be refused.
    double start = eng().time().unscaledTime;
    while (eng().time().unscaledTime - start < 0.15)
        eng().step(kFineFrame);
    EXPECT_FALSE(DoubleClickSuppressor::suppress()) << "0.15 real seconds are 0.6 game seconds at scale 4";
}

using TickTimerTest = EngineTest;

TEST_F(TickTimerTest, FirstFiringComesAfterTheDurationPlusTheRandomOffset)
{
    // Scripted before the timer is built, so that its random offset is known: 0.3 + 0.1 puts the
    // first firing at 0.4 s, between the checks at 0.38 and 0.42.
    eng().random().script({0.1});
    TickTimer timer(0.3f);
    EXPECT_FALSE(timer.tick()) << "never in the frame of its creation";
    advanceTo(0.38);
    EXPECT_FALSE(timer.tick());
    advanceTo(0.42);
    EXPECT_TRUE(timer.tick());
    EXPECT_FALSE(timer.tick()) << "at most once per duration";
    // The offset counts once. After firing at about 0.42 the next is due at about 0.72, so 0.70 is
    // too early and 0.74 is late enough.
    advanceTo(0.70);
    EXPECT_FALSE(timer.tick());
    advanceTo(0.74);
    EXPECT_TRUE(timer.tick());
}

TEST_F(TickTimerTest, ZeroOffsetStillWaitsMoreThanOneDuration)
{
    eng().random().script({0.0});
    TickTimer timer(0.3f);
    advanceTo(0.28);
    EXPECT_FALSE(timer.tick());
    advanceTo(0.32);
    EXPECT_TRUE(timer.tick());
}

TEST(DirtyFlagContainer, NewKeysAreDirtyAndRepeatsAreNot)
{
    DirtyFlagContainer flags;
    // isDirty both compares and stores: the value passed here is what the next call with the same
    // key is compared with. That is why the identical second call gives false.
    EXPECT_TRUE(flags.isDirty("Floor -1idleLevel", 0)) << "a new key is dirty even for 0";
    EXPECT_FALSE(flags.isDirty("Floor -1idleLevel", 0));
    EXPECT_TRUE(flags.isDirty("Floor -1idleLevel", 4));
    EXPECT_TRUE(flags.isDirty("Floor -2idleLevel", 4)) << "keys are independent";
    EXPECT_FALSE(flags.isDirty("Floor -1idleLevel", 4));
}

TEST(DirtyFlagContainer, MissingValuesReadAsZeroWithoutBeingStored)
{
    DirtyFlagContainer flags;
    EXPECT_EQ(flags.getValue("Floor -1").getValue(), 0.0);
    // Reading an absent key must not insert it, or hasValue would turn true merely because someone
    // asked.
    EXPECT_FALSE(flags.hasValue("Floor -1"));
    flags.setValue("Floor -1", IdleNumber(12.5));
    EXPECT_TRUE(flags.hasValue("Floor -1"));
    EXPECT_EQ(flags.getValue("Floor -1").getValue(), 12.5);
}

TEST(NegativeIndexList, AddressesFromMinusOne)
{
    // Index i stands for element -i - 1: -1 is the first element and -3 the third.
    std::vector<int> floors{10, 20, 30};
    NegativeIndexList<int> idles(floors);
    struct Case
    {
        int index;
        int expected;
    };
    // Zero, positive indices and those past the end give a value-initialised element, here 0,
    // instead of failing.
    for (Case c : {Case{-1, 10}, Case{-2, 20}, Case{-3, 30}, Case{0, 0}, Case{5, 0}, Case{-4, 0}})
        EXPECT_EQ(idles[c.index], c.expected) << "index " << c.index;
    EXPECT_EQ(idles.Count(), 3);
    // Growing the vector may move its elements, so the view has to refer to the vector itself and
    // not to its storage. Index -4, out of range above, becomes valid.
    floors.push_back(40);
    EXPECT_EQ(idles[-4], 40) << "the view reads the list it was given";
    EXPECT_EQ(std::vector<int>(idles.begin(), idles.end()), floors);
    // A view built without a list has to work too: it counts 0 and reads 0.
    NegativeIndexList<int> none;
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none[-1], 0);
}

// The test writes value and the routines below answer through the two flags, one flag for each
// kind of wait.
class Waiter : public engine::Component
{
public:
    int value = 0;
    bool reachedValue = false;
    bool sawChange = false;
};

// self is a plain pointer kept in the coroutine and in the lambda, so the component must live for
// as long as the wait does.
engine::Routine waitForThree(Waiter* self)
{
    co_await WaitForValue<int>([self] { return self->value; }, 3);
    self->reachedValue = true;
}

engine::Routine waitForChange(Waiter* self)
{
    // No starting value is given, so the change is measured from what the getter gives at the
    // start, which is 0 here.
    co_await WaitForValueChange<int>([self] { return self->value; });
    self->sawChange = true;
}

using RoutineWaitTest = EngineTest;

TEST_F(RoutineWaitTest, WaitsResumeOnceTheirConditionHolds)
{
    engine::SceneManager::registerScene("WaitScene",
                                        [](engine::Scene& s) { s.createRoot("W").addComponent<Waiter>(); });
    eng().scenes().loadScene("WaitScene");
    eng().step();
    Waiter* waiter = engine::GameObject::find("W")->getComponent<Waiter>();
    waiter->startRoutine(waitForThree(waiter));
    waiter->startRoutine(waitForChange(waiter));
    // Lets both routines reach their wait while value is still 0. Setting it earlier would make 1
    // the starting value, and no change would be seen.
    eng().runFrames(3);
    EXPECT_FALSE(waiter->reachedValue);
    EXPECT_FALSE(waiter->sawChange);
    // 1 differs from 0 but is not 3, so this tells the two waits apart: one resumes and the other
    // goes on waiting.
    waiter->value = 1;
    eng().runFrames(2);
    EXPECT_TRUE(waiter->sawChange);
    EXPECT_FALSE(waiter->reachedValue);
    waiter->value = 3;
    eng().runFrames(2);
    EXPECT_TRUE(waiter->reachedValue);
    // The conditions are asked directly, without a routine. The getter gives 1 against 2: not the
    // wanted value, so the first keeps waiting, but a change from the given start, so the second
    // is done.
    EXPECT_TRUE(WaitForValue<int>([] { return 1; }, 2).keepWaiting());
    EXPECT_FALSE(WaitForValueChange<int>([] { return 1; }, 2).keepWaiting());
}
} // namespace
