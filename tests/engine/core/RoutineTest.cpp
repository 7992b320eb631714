/*
 * Checks when coroutine routines started on a component advance, wait and end. The small routines
 * at the top report through pointers to the test's locals, so those locals must outlive the
 * routine's last step. startRoutine runs a routine at once up to its first wait; after that it
 * moves only as frames pass. SetUp loads a scene with one Host component, on which all tests start
 * their routines.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
class Host : public Component
{
};

Routine waitGame(double s, double* doneAt)
{
    co_await seconds(s);
    *doneAt = Time::realtimeSinceStartup();
}

Routine waitReal(double s, double* doneAt)
{
    co_await realSeconds(s);
    *doneAt = Time::realtimeSinceStartup();
}

// Counts once on being started and once for each frame it is resumed in, so after a start and two
// frames the counter is 3.
Routine countFrames(int* counter)
{
    while (true)
    {
        ++*counter;
        co_await nextFrame();
    }
}

Routine inner(std::vector<std::string>* log)
{
    log->push_back("inner start");
    co_await seconds(0.5);
    log->push_back("inner end");
}

// Awaits another routine as a whole: its last line may run only after inner has passed its own
// half second.
Routine outer(std::vector<std::string>* log)
{
    log->push_back("outer start");
    co_await inner(log);
    log->push_back("outer end");
}

// Stops all routines of its component while it is one of them. The running body continues to its
// next wait and is not resumed from there.
Routine stopsItself(Component* self, int* after)
{
    co_await nextFrame();
    self->stopAllRoutines();
    co_await nextFrame();
    ++*after; // never reached
}
} // namespace

class RoutineTest : public testsupport::EngineFixture
{
protected:
    void SetUp() override
    {
        // The builder captures this fixture, so it is registered anew for each test. host stays
        // null until the load at the end of the following frame runs it.
        SceneManager::registerScene("Test_Routines",
                                    [this](Scene& s) { host = &s.createRoot("Host").addComponent<Host>(); });
        engine->scenes().loadScene("Test_Routines");
        frames(1);
    }
    Host* host = nullptr;
};

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot)
{
    Time::setTimeScale(4.0);
    const double started = Time::realtimeSinceStartup();
    // -1 marks a routine that has not finished, which the ASSERT_GT checks below catch before the
    // times are compared.
    double gameDone = -1, realDone = -1;
    host->startRoutine(waitGame(4.0, &gameDone));
    host->startRoutine(waitReal(4.0, &realDone));
    engine->runRealSeconds(5.0);
    ASSERT_GT(gameDone, 0);
    ASSERT_GT(realDone, 0);
    // 4 game seconds at scale 4 take about one real second; 4 real seconds take four.
    EXPECT_NEAR(gameDone - started, 1.0, 0.05);
    // The tolerance leaves room for waits that end on a frame boundary rather than at the exact
    // moment.
    EXPECT_NEAR(realDone - started, 4.0, 0.05);
}

TEST_F(RoutineTest, ARoutineEndsWhenItsObjectIsDeactivatedOrItsComponentDestroyed)
{
    int counter = 0;
    RoutineHandle handle = host->startRoutine(countFrames(&counter));
    frames(3);
    EXPECT_TRUE(handle.running());
    host->gameObject().setActive(false);
    // Deactivation ends the routine immediately, with no frame in between; destruction, further
    // down, needs the frame to end first.
    EXPECT_FALSE(handle.running());
    int seen = counter;
    host->gameObject().setActive(true);
    frames(3);
    EXPECT_EQ(counter, seen); // not resumed on reactivation

    RoutineHandle second = host->startRoutine(countFrames(&counter));
    GameObject::destroy(host);
    frames(1);
    EXPECT_FALSE(second.running());
}

TEST_F(RoutineTest, AnInactiveObjectRefusesToStartARoutine)
{
    host->gameObject().setActive(false);
    int counter = 0;
    RoutineHandle handle = host->startRoutine(countFrames(&counter));
    EXPECT_FALSE(handle.running());
    // The counter would be 1 if the body had run even to its first wait.
    EXPECT_EQ(counter, 0);
    // The check also reads the error line, which the fixture's log capture would otherwise report
    // as a failure.
    EXPECT_TRUE(log.contains("startRoutine refused", LogLevel::Error));
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItsEnd)
{
    std::vector<std::string> got;
    host->startRoutine(outer(&got));
    // Both lines are there before any frame has run: starting outer runs straight into inner, up
    // to its wait.
    EXPECT_EQ(got, (std::vector<std::string>{"outer start", "inner start"}));
    gameSeconds(0.6);
    frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, StopByHandleAndFromInsideARoutine)
{
    int a = 0, b = 0, after = 0;
    RoutineHandle ha = host->startRoutine(countFrames(&a));
    RoutineHandle hb = host->startRoutine(countFrames(&b));
    frames(2);
    host->stopRoutine(ha);
    frames(2);
    // a counted at its start and in two frames, then was stopped: 1 + 2 = 3. b ran on for two more
    // frames: 1 + 2 + 2 = 5.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    EXPECT_TRUE(hb.running());
    host->startRoutine(stopsItself(host, &after));
    frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(hb.running());
}

TEST_F(RoutineTest, WaitingOnAnOperationAndOnAConditionAndTheEndOfTheFrame)
{
    auto op = std::make_shared<AsyncOperation>();
    bool flag = false;
    std::vector<std::string> got;
    // The coroutine takes its data as parameters, which are copied into its frame. Captures would
    // live in the lambda object and be lost if that object ended before the routine resumed.
    auto body = [](std::shared_ptr<AsyncOperation> o, bool* f, std::vector<std::string>* g) -> Routine
    {
        co_await o;
        g->push_back("op");
        co_await until([f] { return *f; });
        g->push_back("flag");
        co_await endOfFrame();
        g->push_back("end of frame");
    };
    host->startRoutine(body(op, &flag, &got));
    frames(2);
    EXPECT_TRUE(got.empty());
    // Finishing the operation does not resume the waiting routine by itself; that happens in the
    // next frame.
    op->finish();
    frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"op"}));
    flag = true;
    frames(1);
    EXPECT_EQ(got.size(), 3u); // the condition and the end-of-frame wait both pass within that frame
}
