/*
 * Reads the machine's clock as tick counts and hands out the running engine's clock; local time is
 * UTC plus the zone's offset.
 */
#include "engine/core/DeviceClock.h"

#include "engine/core/Engine.h"

#include <chrono>
#include <ctime>

namespace engine
{

const DeviceClock& DeviceClock::current()
{
    return Engine::current().clock();
}

int64_t SystemClock::utcNowTicks() const
{
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

int64_t SystemClock::nowTicks() const
{
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // At UTC+2 tm_gmtoff is 7200 seconds, which adds 72,000,000,000 ticks.
    return utcNowTicks() + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

} // namespace engine
