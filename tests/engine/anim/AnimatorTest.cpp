/*
 * Checks the Animator's state machine: transitions, parameters, event timing, speed, and what
 * happens when it is removed or re-enabled. Tests build a controller, attach it to an object and
 * move time on either through the engine's frames or with one direct advance(). They then read the
 * state of layer 0 and, where events matter, the calls an EventRecorder on the same object has
 * stored. The recorder asks the animator for its state during the call, so the tests can tell when
 * within a state an event arrived.
 */
#include "AnimTestComponents.h"
#include "support/MediaFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

using namespace engine;
using animtest::EventRecorder;

namespace
{

// Step length in seconds; it also bounds how late the first test lets an event arrive.
constexpr double kFrame = 1.0 / 60.0;

class AnimatorTest : public testsupport::MediaFixture
{
protected:
    // Idle (looping) -> "Buy" trigger -> Buy (1.5 s, events) -> exit time -> Done.
    std::shared_ptr<AnimatorController> floorController()
    {
        // The second event sits at 1.5 s, the same point at which the exit transition leaves Buy.
        // It must therefore fire before the state changes, or listeners would see Done instead of
        // Buy.
        auto c = std::make_shared<AnimatorController>();
        c->addTrigger("Buy");
        AnimatorControllerLayer& base = c->layer(0);
        AnimatorState& idle = base.addState("Idle", 1.0, true);
        AnimatorState& buy = base.addState("Buy", 1.5, false);
        base.addState("Done", 1.0, false);
        idle.addTransition("Buy").when("Buy");
        buy.addTransition("Done").exitTime(1.0);
        buy.clip().event(0.5, "Activate", 3).event(1.5, "AnimationFinished", "floor");
        return c;
    }

    // The controller is taken as const and may be shared by several animators; parameter values
    // and play positions belong to each animator.
    Animator& addAnimator(GameObject& o, std::shared_ptr<const AnimatorController> c)
    {
        return o.addComponent<Animator>(std::move(c));
    }
};

TEST_F(AnimatorTest, TriggerStartsNextStateAndEventsFireOnceAtTheirTimes)
{
    GameObject& floor = createObject("Floor");
    auto& recorder = floor.addComponent<EventRecorder>(std::vector<std::string>{"Activate", "AnimationFinished"});
    Animator& animator = addAnimator(floor, floorController());
    engine->runFrames(10, kFrame);
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName("Idle"));

    animator.setTrigger("Buy");
    // Triggers are acted on during a step, not inside setTrigger, so one step is needed before Buy
    // shows.
    engine->step(kFrame);
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName("Buy"));
    // The transition consumed the trigger.
    EXPECT_FALSE(animator.getBool("Buy"));
    // Enough to pass the end of Buy at 1.5 s and stay about half a second into Done, which lasts 1
    // s and has no way out.
    engine->runGameSeconds(2.0, kFrame);

    ASSERT_EQ(recorder.received.size(), 2u);
    EXPECT_EQ(recorder.received[0].name, "Activate");
    EXPECT_EQ(recorder.received[0].argument, "int:3");
    // The recorded time may be the event's own time or that of the frame that passed it, but never
    // earlier and always less than a frame late. The small slack covers rounding in normalizedTime
    // * length.
    EXPECT_GE(recorder.received[0].stateTime, 0.5 - 1e-9);
    EXPECT_LT(recorder.received[0].stateTime, 0.5 + kFrame);
    EXPECT_EQ(recorder.received[1].name, "AnimationFinished");
    EXPECT_EQ(recorder.received[1].argument, "text:floor");
    // The event at the very end is still delivered while Buy is current, with the state's time at
    // 1.5 s and not carried over into Done.
    EXPECT_EQ(recorder.received[1].state, "Buy");
    EXPECT_NEAR(recorder.received[1].stateTime, 1.5, 1e-9);
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName("Done"));
}

TEST_F(AnimatorTest, OneLongStepTakesTheExitTransitionAtItsPointAndCarriesTheRest)
{
    auto c = std::make_shared<AnimatorController>();
    AnimatorState& a = c->layer(0).addState("A", 1.0, false);
    AnimatorState& b = c->layer(0).addState("B", 2.0, false);
    a.addTransition("B").exitTime(1.0);
    a.clip().event(0.2, "First").event(0.9, "Second");
    b.clip().event(0.1, "Third").event(0.5, "Late");
    GameObject& o = createObject("O");
    auto& recorder = o.addComponent<EventRecorder>(std::vector<std::string>{"First", "Second", "Third", "Late"});
    Animator& animator = addAnimator(o, c);

    // A is left at 1.0 s and the remaining 0.25 s is spent in B, so B stands at 0.25 / 2 = 0.125.
    // On the way the events at 0.2 and 0.9 in A and at 0.1 in B are passed, but not the one at 0.5
    // in B.
    animator.advance(1.25);

    AnimatorStateInfo info = animator.getCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.isName("B"));
    EXPECT_NEAR(info.normalizedTime, 0.125, 1e-9);
    ASSERT_EQ(recorder.received.size(), 3u);
    EXPECT_EQ(recorder.received[0].name, "First");
    EXPECT_EQ(recorder.received[1].name, "Second");
    EXPECT_EQ(recorder.received[2].name, "Third");
}

TEST_F(AnimatorTest, ExitTimeWithAConditionWaitsForTheCondition)
{
    auto c = std::make_shared<AnimatorController>();
    c->addBool("Ready");
    AnimatorState& a = c->layer(0).addState("A", 1.0, false);
    c->layer(0).addState("B", 1.0, false);
    // Both parts must hold: the exit point has to be reached and the bool has to be true.
    a.addTransition("B").exitTime(1.0).when("Ready");
    GameObject& o = createObject("O");
    Animator& animator = addAnimator(o, c);

    engine->runGameSeconds(1.5, kFrame);
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName("A"));
    // The time of a state that does not loop keeps growing past 1 while it waits, here to about
    // 1.5; it is not clamped at the end.
    EXPECT_GT(animator.getCurrentAnimatorStateInfo(0).normalizedTime, 1.4);
    // The exit point is already behind, so the next step takes the transition at once instead of
    // waiting for another pass.
    animator.setBool("Ready", true);
    engine->step(kFrame);
    EXPECT_TRUE(animator.getCurrentAnimatorStateInfo(0).isName("B"));
}

TEST_F(AnimatorTest, BoolConditionSwitchesBothWays)
{
    // Neither transition has an exit time, so a change of the bool takes effect on the next step,
    // in the middle of a loop.
    auto c = std::make_shared<AnimatorController>();
    c->addBool("Walking");
    AnimatorState& idle = c->layer(0).addState("Idle", 1.0, true);
    AnimatorState& walk = c->layer(0).addState("Walk", 0.5, true);
    idle.addTransition("Walk").when("Walking");
    walk.addTransition("Idle").whenNot("Walking");
    GameObject& o = createObject("O");
    Animator& animator = addAnimator(o, c);

    engine->runFrames(5, kFrame);
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).name, "Idle");
    animator.setBool("Walking", true);
    engine->runFrames(5, kFrame);
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).name, "Walk");
    // A bool is not consumed: the state stays while it holds.
    EXPECT_TRUE(animator.getBool("Walking"));
    animator.setBool("Walking", false);
    engine->step(kFrame);
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).name, "Idle");
}

TEST_F(AnimatorTest, IntegerAndFloatConditions)
{
    struct Case
    {
        const char* label;
        std::function<void(Animator&)> set;
        const char* expected;
    };
    // Each row sets at most one parameter and names the state expected one step later. Rarity 3
    // stays in Start because the test is for equality with 2, and 1.5 passes because it is greater
    // than 1. In the last row a bool is written to an integer parameter, which must not make any
    // condition true.
    const std::vector<Case> cases = {
        {"nothing set", [](Animator&) {}, "Start"},
        {"rarity 2", [](Animator& a) { a.setInteger("Rarity", 2); }, "Rare"},
        {"rarity 3", [](Animator& a) { a.setInteger("Rarity", 3); }, "Start"},
        {"fast", [](Animator& a) { a.setFloat("Speed", 1.5f); }, "Fast"},
        {"wrong type is ignored", [](Animator& a) { a.setBool("Rarity", true); }, "Start"},
    };
    auto c = std::make_shared<AnimatorController>();
    c->addInteger("Rarity").addFloat("Speed");
    AnimatorState& start = c->layer(0).addState("Start", 1.0, true);
    c->layer(0).addState("Rare", 1.0, true);
    c->layer(0).addState("Fast", 1.0, true);
    start.addTransition("Rare").whenEquals("Rarity", 2);
    start.addTransition("Fast").whenGreater("Speed", 1.f);
    for (const Case& k : cases)
    {
        // A new object for each row keeps values from leaking: the animators share one controller,
        // but a rarity set on one must not show in the next.
        GameObject& o = createObject(k.label);
        Animator& animator = addAnimator(o, c);
        k.set(animator);
        engine->step(kFrame);
        EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).name, k.expected) << k.label;
    }
}

TEST_F(AnimatorTest, NormalizedTimeHalfWayAndStateNames)
{
    auto c = std::make_shared<AnimatorController>();
    c->layer(0).addState("CashCounterStart", 2.0, false);
    GameObject& o = createObject("O");
    Animator& animator = addAnimator(o, c);
    engine->runGameSeconds(1.0, kFrame);

    AnimatorStateInfo info = animator.getCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 0.5, 1e-6);
    EXPECT_TRUE(info.isName("CashCounterStart"));
    // The full name with the layer in front matches as well as the short one, while a mere prefix
    // of the name does not.
    EXPECT_TRUE(info.isName("Base Layer.CashCounterStart"));
    EXPECT_FALSE(info.isName("CashCounter"));
    EXPECT_EQ(info.shortNameHash, Animator::stringToHash("CashCounterStart"));
    // The controller has just one layer, so index 1 is out of range; asking for it gives an info
    // that matches no name.
    EXPECT_FALSE(animator.getCurrentAnimatorStateInfo(1).isName("CashCounterStart"));
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventOncePerPassAlsoInOneLongStep)
{
    auto c = std::make_shared<AnimatorController>();
    // Tick is added before Begin although it comes later in the state, so events need not be added
    // in time order.
    c->layer(0).addState("Spin", 0.5, true).clip().event(0.25, "Tick").event(0.0, "Begin");
    // The same 2 s are covered once as 120 frames and once as a single step; both must give the
    // same number of events.
    for (bool oneStep : {false, true})
    {
        GameObject& o = createObject(oneStep ? "OneStep" : "Frames");
        auto& recorder = o.addComponent<EventRecorder>(std::vector<std::string>{"Tick", "Begin"});
        Animator& animator = addAnimator(o, c);
        if (oneStep)
            animator.advance(2.0);
        else
            for (int i = 0; i < 120; ++i)
                animator.advance(kFrame);
        // Four passes of 0.5 s put Tick at 0.25, 0.75, 1.25 and 1.75.
        const auto ticks = std::count_if(recorder.received.begin(), recorder.received.end(),
                                         [](const auto& e) { return e.name == "Tick"; });
        // The recorder answers to two names only, so whatever is not a Tick is a Begin.
        const auto begins = recorder.received.size() - static_cast<size_t>(ticks);
        EXPECT_EQ(ticks, 4) << (oneStep ? "one step" : "frames");
        // 0, 0.5, 1.0, 1.5 and 2.0 (the start of the fifth pass is reached exactly).
        EXPECT_EQ(begins, 5u) << (oneStep ? "one step" : "frames");
        // The whole passes are counted in the value; it does not wrap back to 0 at each loop.
        EXPECT_NEAR(animator.getCurrentAnimatorStateInfo(0).normalizedTime, 4.0, 1e-6);
    }
}

TEST_F(AnimatorTest, AnyStateTransitionAndPlay)
{
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("Close");
    c->layer(0).addState("Intro", 3.0, false);
    c->layer(0).addState("Wait", 1.0, true);
    c->layer(0).addState("Close", 0.5, false);
    c->layer(0).addAnyStateTransition("Close").when("Close");
    GameObject& o = createObject("O");
    Animator& animator = addAnimator(o, c);
    // play() takes effect at once, without a step, and its last argument is a share of the state's
    // length, not seconds. An unknown state is reported with false.
    ASSERT_TRUE(animator.play("Wait", 0, 0.5));
    EXPECT_NEAR(animator.getCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-9);
    EXPECT_FALSE(animator.play("Missing"));

    animator.setTrigger("Close");
    engine->step(kFrame);
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).name, "Close");
    // Not restarted while it plays.
    engine->runFrames(10, kFrame);
    // The step that took the trigger already counts towards Close, so 1 + 10 frames have passed:
    // 11 / 60 / 0.5 is about 0.367. A restart by the any-state transition would give less.
    EXPECT_NEAR(animator.getCurrentAnimatorStateInfo(0).normalizedTime, 11 * kFrame / 0.5, 1e-6);
}

TEST_F(AnimatorTest, SpeedAndUnscaledMode)
{
    auto c = std::make_shared<AnimatorController>();
    c->layer(0).addState("S", 2.0, false);
    GameObject& o = createObject("O");
    Animator& normal = addAnimator(o, c);
    Animator& fast = addAnimator(createObject("Fast"), c);
    fast.setSpeed(2.f);
    Animator& unscaled = addAnimator(createObject("Unscaled"), c);
    unscaled.setUpdateMode(AnimatorUpdateMode::UnscaledTime);

    // Game time stands still at scale 0, so this part has to be run in real seconds; only the
    // unscaled animator moves, by 0.5 s.
    Time::setTimeScale(0.0);
    engine->runRealSeconds(0.5, kFrame);
    Time::setTimeScale(1.0);
    // With the scale back at 1 all three move. Of the 2 s state the normal one has done 0.5 s, the
    // fast one 2 * 0.5 = 1 s, and the unscaled one 0.5 + 0.5 = 1 s. The scale is global, so it
    // must be restored for later tests too.
    engine->runGameSeconds(0.5, kFrame);

    EXPECT_NEAR(normal.getCurrentAnimatorStateInfo(0).normalizedTime, 0.25, 1e-6);
    EXPECT_NEAR(fast.getCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-6);
    EXPECT_NEAR(unscaled.getCurrentAnimatorStateInfo(0).normalizedTime, 0.5, 1e-6);
}

TEST_F(AnimatorTest, AnimatorRemovedByItsOwnEventStopsThereAndKeepsTheObject)
{
    GameObject& floor = createObject("Floor");
    auto& recorder = floor.addComponent<EventRecorder>(std::vector<std::string>{"Activate", "AnimationFinished"});
    Animator& animator = addAnimator(floor, floorController());
    Ref<Animator> ref(&animator);
    recorder.actOn = "Activate";
    // The component is destroyed from inside its own event call. Passing the component and not the
    // object is what keeps the floor and its recorder alive.
    recorder.action = [&] { GameObject::destroy(&animator); };
    animator.setTrigger("Buy");
    engine->runGameSeconds(2.0, kFrame);

    // From here the plain reference must not be used; the Ref shows that the animator is gone. A
    // single recorded event means that the one at 1.5 s no longer fired.
    EXPECT_FALSE(ref);
    EXPECT_EQ(floor.getComponent<Animator>(), nullptr);
    EXPECT_FALSE(floor.isDestroyed());
    ASSERT_EQ(recorder.received.size(), 1u);
    EXPECT_EQ(recorder.received[0].name, "Activate");
}

TEST_F(AnimatorTest, ReenablingStartsTheDefaultStateAgain)
{
    GameObject& floor = createObject("Floor");
    Animator& animator = addAnimator(floor, floorController());
    animator.setTrigger("Buy");
    engine->runFrames(3, kFrame);
    ASSERT_EQ(animator.getCurrentAnimatorStateInfo(0).name, "Buy");
    // No step runs between switching off and on or before the checks, so the return to Idle at
    // exactly 0 has to happen on enabling itself.
    floor.setActive(false);
    floor.setActive(true);
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).normalizedTime, 0.0);
}

} // namespace
