// What the engine calls on others' behalf and a throw inside it: the throw is logged and ends that
// one call; the other components' calls, the frame and the game go on. Throws of every kind count,
// also those that are no std::exception.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/CasePrinter.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

namespace
{
// Shared by all components and tests of this file as "id:call" entries. It outlasts a test, so
// each fixture clears it before its scene is built.
std::vector<std::string> calls;

/// Where a component throws.
enum class Fault
{
    // Matches none of the calls below, so a component with this fault records them and does not
    // throw.
    None,
    Pause,
    Quit,
    Invoke
};

/// Throws a std::exception, or an int (no std::exception), at the call its fault names.
class Faulty : public Component
{
public:
    Faulty(std::string id, Fault fault, bool standard) : _id(std::move(id)), _fault(fault), _standard(standard)
    {
        // Makes the component answer to the name "Tick", by which a test later starts a repeating
        // invoke.
        answer("Tick", [this] { call(Fault::Invoke, "tick"); });
    }

    void onApplicationPause(bool) override { call(Fault::Pause, "pause"); }
    void onApplicationQuit() override { call(Fault::Quit, "quit"); }

private:
    // Records the call before it may throw, so a call that ends in an exception is counted as
    // well.
    void call(Fault at, const char* what)
    {
        calls.push_back(_id + ":" + what);
        if (_fault != at)
            return;
        if (_standard)
            throw std::runtime_error(_id + " broke in " + what);
        // An int slips past a handler for std::exception, so the engine needs a second way to
        // catch it and has no message to log.
        throw 42;
    }

    std::string _id;
    Fault _fault;
    bool _standard;
};

// One row of the parameterised test. The name also becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct GuardCase
{
    const char* name;
    Fault fault;
    bool standard;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// GuardCase; without it a failing case would be printed as raw bytes.
void PrintTo(const GuardCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.name, {{"fault", static_cast<int>(c.fault)}, {"std::exception", c.standard}});
}

size_t count(const std::string& call)
{
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
}

class GuardTest : public testsupport::EngineFixture, public ::testing::WithParamInterface<GuardCase>
{
protected:
    void SetUp() override
    {
        calls.clear();
        // A copy, which the builder below captures by value: the registered function may be called
        // after this local is gone.
        const GuardCase c = GetParam();
        SceneManager::registerScene("Test_Guard",
                                    [c](Scene& scene)
                                    {
                                        // The throwing component comes first, so the calls counted
                                        // for the second one show that the engine went on after
                                        // the throw.
                                        scene.createRoot("First").addComponent<Faulty>("first", c.fault, c.standard);
                                        scene.createRoot("Second").addComponent<Faulty>("second", Fault::None, true);
                                    });
        engine->scenes().loadScene("Test_Guard");
        frames(2);
    }

    std::string expectedLine() const
    {
        // The log can quote the message of a std::exception, as in "first broke in pause"; for the
        // thrown int there is only the fixed text.
        return GetParam().standard ? "first broke in" : "an exception that is no std::exception";
    }
};

TEST_P(GuardTest, AThrowingPauseOrQuitEndsOnlyItsOwnCall)
{
    engine->pause(true);
    engine->pause(false);
    engine->quit();
    // Pausing and resuming both arrive as onApplicationPause, hence two. A component that threw on
    // the first is still called for the second.
    EXPECT_EQ(count("first:pause"), 2u);
    EXPECT_EQ(count("second:pause"), 2u) << "the second component's pause after the first one's throw";
    EXPECT_EQ(count("second:quit"), 1u) << "the second component's quit after the first one's throw";
    // The engine counts as quit even when a component throws on the way out.
    EXPECT_TRUE(engine->hasQuit());
    EXPECT_TRUE(log.contains(expectedLine(), LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(Faults, GuardTest,
                         ::testing::Values(GuardCase{"Pause", Fault::Pause, true},
                                           GuardCase{"PauseWithoutStdException", Fault::Pause, false},
                                           GuardCase{"Quit", Fault::Quit, true},
                                           GuardCase{"QuitWithoutStdException", Fault::Quit, false}),
                         [](const ::testing::TestParamInfo<GuardCase>& param) { return param.param.name; });

class SceneGuardTest : public testsupport::EngineFixture
{
protected:
    SceneGuardTest() { calls.clear(); }
};

TEST_F(SceneGuardTest, AThrowingInvokeEndsThatCallAndRepeatsOnTime)
{
    SceneManager::registerScene("Test_Invoke", [](Scene& scene)
                                { scene.createRoot("Ticker").addComponent<Faulty>("ticker", Fault::Invoke, false); });
    engine->scenes().loadScene("Test_Invoke");
    frames(2);
    // First call after 0.1 seconds and then every 0.1: within 0.55 seconds that makes 0.1, 0.2,
    // 0.3, 0.4 and 0.5. The end lies midway between two calls, so small rounding of the time does
    // not change the count.
    engine->scenes().activeScene()->find("Ticker")->getComponent<Faulty>()->invoke("Tick", 0.1, 0.1);
    gameSeconds(0.55);
    EXPECT_EQ(count("ticker:tick"), 5u) << "the repeating invoke goes on after each throw";
    EXPECT_TRUE(log.contains("invoke of Tick", LogLevel::Error));
}

TEST_F(SceneGuardTest, AThrowingBuilderOrSceneLoadedNoticeLeavesTheSceneLoadedAndTheGameRunning)
{
    SceneManager::registerScene("Test_HalfBuilt",
                                [](Scene& scene)
                                {
                                    // Made before the throw, so the test can tell a scene that
                                    // keeps its finished part from one that is thrown away.
                                    scene.createRoot("Built").addComponent<Faulty>("built", Fault::None, true);
                                    throw std::runtime_error("the builder broke");
                                });
    int notices = 0;
    // Registered before the counting notice, so a count of one shows that the throw did not cut
    // off the notices after it.
    engine->scenes().onSceneLoaded([](Scene&, LoadSceneMode) { throw 7; });
    engine->scenes().onSceneLoaded([&notices](Scene&, LoadSceneMode) { ++notices; });
    engine->scenes().loadScene("Test_HalfBuilt");
    frames(3);
    Scene* scene = engine->scenes().activeScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->name(), "Test_HalfBuilt");
    EXPECT_NE(scene->find("Built"), nullptr) << "what the builder made before the throw stays";
    EXPECT_EQ(notices, 1) << "the notice after the throwing one";
    EXPECT_TRUE(log.contains("the build of scene Test_HalfBuilt: the builder broke", LogLevel::Error));
    EXPECT_TRUE(log.contains("a scene-loaded notice of Test_HalfBuilt", LogLevel::Error));
    engine->quit();
    // The component from the half-built scene still receives the engine's calls, so it is a
    // working part of the scene and not just findable by name.
    EXPECT_EQ(count("built:quit"), 1u);
}

} // namespace
