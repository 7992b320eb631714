#pragma once
// Runs part of a test in a forked child that is killed with SIGKILL right after a chosen step of
// the file commits it makes once it arms the kill (engine::FileCommit's step hook), as a device
// loses power or the system ends the app. Nothing of the child's run comes back but its files.
#include <functional>

namespace testsupport
{

class KilledChild
{
public:
    /// Arms the kill: from now on, the `killAfter`-th commit step (counted from 1) ends the child.
    using Arm = std::function<void()>;

    /// Runs `body` in a child; `killAfter` 0 never kills. The child waits for its syncs and ends
    /// on its own after the body. Returns whether the kill ended it (false: the body made fewer
    /// steps); a child that ends otherwise than by the kill or on its own fails the test.
    static bool run(int killAfter, const std::function<void(const Arm& arm)>& body);
};

} // namespace testsupport
