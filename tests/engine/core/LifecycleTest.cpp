/*
 * Checks the order and timing in which the engine calls component callbacks, destroys objects and
 * delivers named messages. Recorder components append "id:callback" strings to the shared events
 * vector, and the tests compare positions or counts in it after running a chosen number of frames.
 * Most tests load the scene built by buildThree, which mixes a plain component, an inactive child
 * and a disabled component. A requested load takes effect only at the end of a frame, so a test
 * must run frames before it looks for objects. Tests usually clear events just before the step
 * they measure.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace
{
// Shared by every Recorder and outlives a single test, so the fixture empties it before each one.
std::vector<std::string> events;

// Turns each lifecycle callback into one "id:callback" entry, such as "a:awake", so a test can
// check order and count with plain string searches.
class Recorder : public Component
{
public:
    explicit Recorder(std::string id) : _id(std::move(id)) {}

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixed"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* what) { events.push_back(_id + ":" + what); }
    std::string _id;
};

/// Overrides no per-frame callback: must drop out of every update list.
class Quiet : public Component
{
};

// Builds four recorders: a and b run normally, h sits on an inactive child of B, and c is disabled
// on an active object. The tests rely on these names, paths and states.
void buildThree(Scene& scene)
{
    scene.createRoot("A").addComponent<Recorder>("a");
    GameObject& b = scene.createRoot("B");
    b.addComponent<Recorder>("b");
    GameObject& hidden = b.createChild("Hidden");
    // Deactivated before h is added, so that h meets an inactive object from the start and must
    // not be awakened.
    hidden.setActive(false);
    hidden.addComponent<Recorder>("h");
    GameObject& c = scene.createRoot("C");
    // The component is disabled only after addComponent returns, yet the first test expects no
    // "c:enable". Enabling must therefore not be delivered inside addComponent while a scene is
    // being built.
    c.addComponent<Recorder>("c").setEnabled(false);
}

// Constructed during static initialization, so the scene name is known before any test asks for
// it.
SceneRegistration regThree("Test_Lifecycle", &buildThree);

// Returns the position of the first matching entry, or SIZE_MAX when there is none. In
// EXPECT_LT(indexOf(x), indexOf(y)) a missing x therefore fails, since SIZE_MAX is below nothing,
// while a missing y counts as later than everything.
size_t indexOf(const std::string& e)
{
    auto it = std::find(events.begin(), events.end(), e);
    return it == events.end() ? SIZE_MAX : static_cast<size_t>(it - events.begin());
}
} // namespace

class LifecycleTest : public testsupport::EngineFixture
{
protected:
    void SetUp() override { events.clear(); }
};

TEST_F(LifecycleTest, EveryAwakeOfASceneComesBeforeAnyStartAndStartBeforeTheFirstUpdate)
{
    engine->scenes().loadScene("Test_Lifecycle");
    frames(1); // the load happens at the end of this frame
    frames(1);
    // Awakes in creation order, each with its enable, all before any start.
    ASSERT_LT(indexOf("a:awake"), indexOf("b:awake"));
    // All awakes are compared with the very first start: with three awake components, a:start may
    // not slip in between a:awake and c:awake.
    EXPECT_LT(indexOf("b:awake"), indexOf("a:start"));
    EXPECT_LT(indexOf("c:awake"), indexOf("a:start"));
    EXPECT_LT(indexOf("a:start"), indexOf("a:update"));
    EXPECT_LT(indexOf("a:start"), indexOf("a:fixed"));
    EXPECT_LT(indexOf("a:update"), indexOf("a:late"));
    // The disabled component is awake but not enabled and never updated; the inactive object gets nothing.
    EXPECT_NE(indexOf("c:awake"), SIZE_MAX);
    // SIZE_MAX here means that the event never happened.
    EXPECT_EQ(indexOf("c:enable"), SIZE_MAX);
    EXPECT_EQ(indexOf("c:update"), SIZE_MAX);
    EXPECT_EQ(indexOf("h:awake"), SIZE_MAX);
    EXPECT_EQ(indexOf("h:update"), SIZE_MAX);
}

// Wakes the two dormant recorders after the scene is running. h has had no callback yet and needs
// awake, enable and start; c was awakened with the scene and lacks only enable and start.
TEST_F(LifecycleTest, ActivationAndEnablingLaterRunTheMissingStepsOnce)
{
    engine->scenes().loadScene("Test_Lifecycle");
    frames(2);
    events.clear();
    // The scene's own find reaches the inactive child by its path. C is an active object whose
    // component alone is disabled, so GameObject::find can be used for it below.
    GameObject* hidden = engine->scenes().activeScene()->find("B/Hidden");
    ASSERT_NE(hidden, nullptr);
    hidden->setActive(true);
    GameObject::find("C")->getComponent<Recorder>()->setEnabled(true);
    frames(1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "h:awake"), 1);
    EXPECT_LT(indexOf("h:start"), indexOf("h:update"));
    EXPECT_LT(indexOf("c:enable"), indexOf("c:start"));
    hidden->setActive(false);
    // Drops what h recorded up to its deactivation, so an h:update found afterwards can only come
    // from the two frames that follow.
    events.clear();
    frames(2);
    EXPECT_EQ(indexOf("h:update"), SIZE_MAX);
    EXPECT_NE(indexOf("c:update"), SIZE_MAX);
}

// Each count covers exactly one engine step, because events is cleared before every call to step.
// Fixed steps are derived from scaled game time: 0.1 / 0.02 = 5, and 0.05 * 4 / 0.02 = 10.
TEST_F(LifecycleTest, FixedStepsFollowGameTimeAndAreCappedForALongFrame)
{
    engine->scenes().loadScene("Test_Lifecycle");
    frames(1);
    events.clear();
    engine->step(0.1); // 5 fixed steps of 0.02
    EXPECT_EQ(std::count(events.begin(), events.end(), "a:fixed"), 5);
    events.clear();
    Time::setTimeScale(4.0);
    engine->step(0.05); // 0.2 s of game time: 10 fixed steps
    EXPECT_EQ(std::count(events.begin(), events.end(), "a:fixed"), 10);
    events.clear();
    // The scale returns to 1 before the stall, so the expected count comes from the cap alone: 1/3
    // divided by 0.02 is 16.67, and only whole steps run.
    Time::setTimeScale(1.0);
    engine->step(10.0); // a stall: capped to the maximum frame time (1/3 s: 16 steps)
    EXPECT_EQ(std::count(events.begin(), events.end(), "a:fixed"), 16);
}

TEST_F(LifecycleTest, AComponentWithoutUpdatesLeavesTheUpdateLists)
{
    Scene* scene = nullptr;
    // The builder writes to a local variable by reference, so this scene may be loaded only while
    // this test is running.
    SceneManager::registerScene("Test_Quiet",
                                [&](Scene& s)
                                {
                                    scene = &s;
                                    for (int i = 0; i < 10; ++i)
                                        s.createRoot("Q" + std::to_string(i)).addComponent<Quiet>();
                                    s.createRoot("R").addComponent<Recorder>("r");
                                });
    engine->scenes().loadScene("Test_Quiet");
    frames(3);
    ASSERT_NE(scene, nullptr);
    // Ten Quiet components and one Recorder were created, and only the Recorder may remain in the
    // list.
    EXPECT_EQ(engine->lifecycle().listSize(Lifecycle::kUpdateList), 1u);
}

// Follows the length of the update list through 2 (a, b), 1 (a) and 3 (a, b, c) while B is
// switched off and on and C's component is enabled.
TEST_F(LifecycleTest, AnInactiveComponentLeavesTheUpdateListsAndRejoinsThemWhenActiveAgain)
{
    engine->scenes().loadScene("Test_Lifecycle");
    frames(3);
    // The pointer is kept for the reactivation below, since GameObject::find does not return
    // inactive objects by name.
    GameObject* b = GameObject::find("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(engine->lifecycle().listSize(Lifecycle::kUpdateList), 2u) << "a and b; h hidden, c disabled";
    auto count = [](const std::string& e) { return std::count(events.begin(), events.end(), e); };

    b->setActive(false);
    frames(2);
    EXPECT_EQ(engine->lifecycle().listSize(Lifecycle::kUpdateList), 1u);
    // Cleared after the list has settled, so a must show exactly one update for each of the next
    // two frames.
    events.clear();
    frames(2);
    EXPECT_EQ(count("a:update"), 2);
    EXPECT_EQ(count("b:update") + count("b:late") + count("h:update"), 0) << "B and its child are inactive";

    b->setActive(true);
    GameObject::find("C")->getComponent<Recorder>()->setEnabled(true);
    // events is not cleared here: the b and h counts were just checked to be 0. Two updates in two
    // frames mean that b and c take part from the first frame after the change.
    frames(2);
    EXPECT_EQ(count("b:update"), 2);
    EXPECT_EQ(count("b:late"), 2);
    EXPECT_EQ(count("h:update"), 0) << "Hidden stays inactive in itself";
    EXPECT_EQ(count("c:start"), 1);
    EXPECT_EQ(count("c:update"), 2);
    EXPECT_EQ(engine->lifecycle().listSize(Lifecycle::kUpdateList), 3u);
}

// Destroying only marks the object; disable, destroy and the expiry of handles come by the end of
// the frame.
TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame)
{
    engine->scenes().loadScene("Test_Lifecycle");
    frames(2);
    GameObject* a = GameObject::find("A");
    // Both handles are taken while the object lives, because the raw pointer a must not be
    // followed once the frame has ended. A Ref turns false when its target is gone.
    Ref<GameObject> ref(a);
    Ref<Recorder> comp(a->getComponent<Recorder>());
    events.clear();
    GameObject::destroy(a);
    EXPECT_TRUE(ref); // still there until the frame ends
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_LT(indexOf("a:disable"), indexOf("a:destroy"));
    EXPECT_EQ(GameObject::find("A"), nullptr);
}

TEST_F(LifecycleTest, NamedMessagesReachAncestorsAndDescendants)
{
    // Registers its answers by name in the constructor and writes to the test's own vector, so the
    // order of entries shows the order in which components were reached.
    struct Answering : Component
    {
        std::vector<std::string>* log;
        std::string id;
        Answering(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i))
        {
            // any_cast to std::string throws for any other held type, so senders must pass a
            // std::string and not a string literal.
            answer("Ping", [this](const std::any& arg) { log->push_back(id + std::any_cast<std::string>(arg)); });
            answer("Later", [this] { log->push_back(id + "later"); });
        }
    };
    std::vector<std::string> got;
    SceneManager::registerScene("Test_Messages",
                                [&](Scene& s)
                                {
                                    GameObject& top = s.createRoot("Top");
                                    top.addComponent<Answering>(&got, "top");
                                    GameObject& mid = top.createChild("Mid");
                                    mid.addComponent<Answering>(&got, "mid");
                                    mid.createChild("Leaf").addComponent<Answering>(&got, "leaf");
                                });
    engine->scenes().loadScene("Test_Messages");
    frames(1);
    GameObject* mid = GameObject::find("Top/Mid");
    ASSERT_NE(mid, nullptr);
    mid->sendMessageUpwards("Ping", std::string("!"));
    // The sender's object answers first, then its ancestors; leaf stays silent. The broadcast
    // below goes the other way and leaves out top.
    EXPECT_EQ(got, (std::vector<std::string>{"mid!", "top!"}));
    got.clear();
    mid->broadcastMessage("Ping", std::string("?"));
    EXPECT_EQ(got, (std::vector<std::string>{"mid?", "leaf?"}));
    got.clear();
    // The delay is one second of game time: nothing may arrive after 0.9, and the message must be
    // there after 0.9 + 0.2 = 1.1.
    mid->getComponent<Answering>()->invoke("Later", 1.0);
    gameSeconds(0.9);
    EXPECT_TRUE(got.empty());
    gameSeconds(0.2);
    EXPECT_EQ(got, (std::vector<std::string>{"midlater"}));
}
