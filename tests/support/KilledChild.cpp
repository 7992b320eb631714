/*
 * Forks the test process, runs the body in the child and tells from the child's wait status
 * whether the kill struck.
 */
#include "support/KilledChild.h"

#include "engine/core/FileCommit.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport
{

bool KilledChild::run(int killAfter, const std::function<void(const Arm& arm)>& body)
{
    std::fflush(nullptr); // what the parent buffered is not written twice
    const pid_t child = ::fork();
    if (child < 0)
    {
        ADD_FAILURE() << "fork failed";
        return false;
    }
    if (child == 0)
    {
        // The hook is set only when the body calls this, so commits made before it, such as those
        // of a test's preparation, are not killed.
        const Arm arm = [killAfter]
        {
            engine::FileCommit::setStepHook(
                [killAfter](int step)
                {
                    // Steps count from 1, so 0 never matches.
                    if (step == killAfter)
                        ::raise(SIGKILL);
                });
        };
        body(arm);
        // Steps may still be due after the body returns; waiting lets them finish or meet the
        // kill.
        engine::FileCommit::waitForDisk();
        // Neither the test program's exit nor its leak report: the parent goes on with the test.
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
    {
        ADD_FAILURE() << "the child could not be waited for";
        return false;
    }
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // Checks that fail in the child are recorded only in its own memory. Its exit status 1 carries
    // them over, and this check turns it into a failure of the parent's test.
    EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "the child ended "
        << (WIFSIGNALED(status) ? "by signal " + std::to_string(WTERMSIG(status))
                                : "with status " + std::to_string(WEXITSTATUS(status)));
    return killed;
}

} // namespace testsupport
