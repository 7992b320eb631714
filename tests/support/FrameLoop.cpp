#include "support/FrameLoop.h"

#include <chrono>
#include <thread>

namespace ravelwick::test
{

bool stepUntil(engine::Engine& engine, const std::function<bool()>& done, double realSecondsLimit)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration<double>(realSecondsLimit);
    while (!done() && Clock::now() < deadline)
    {
        engine.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

} // namespace ravelwick::test
