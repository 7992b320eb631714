#pragma once
// The device's wall clock as tick counts of 100 ns since 0001-01-01 00:00, the form in which save
// records and preferences keep points in time. Tests replace it with a ManualClock.
#include <cstdint>

namespace engine
{

class DeviceClock
{
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    /// Ticks from 0001-01-01 to the Unix epoch.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    virtual ~DeviceClock() = default;
    /// Local wall time.
    virtual int64_t nowTicks() const = 0;
    virtual int64_t utcNowTicks() const = 0;

    /// The clock of the running engine.
    static const DeviceClock& current();
    static int64_t now() { return current().nowTicks(); }
    static int64_t utcNow() { return current().utcNowTicks(); }
    static double secondsBetween(int64_t fromTicks, int64_t toTicks)
    {
        // Wide enough that the difference of any two stamps cannot overflow.
        const __int128 difference = static_cast<__int128>(toTicks) - static_cast<__int128>(fromTicks);
        return static_cast<double>(difference) / static_cast<double>(kTicksPerSecond);
    }
    static int64_t ticksFromSeconds(double s) { return static_cast<int64_t>(s * kTicksPerSecond); }
};

/// The machine's clock, with the local time zone's offset.
class SystemClock : public DeviceClock
{
public:
    int64_t nowTicks() const override;
    int64_t utcNowTicks() const override;
};

/// A clock that stands still until the test moves it. Local time equals UTC plus a fixed offset.
class ManualClock : public DeviceClock
{
public:
    explicit ManualClock(int64_t utcTicks = kUnixEpochTicks + 1'800'000'000LL * kTicksPerSecond,
                         int64_t offsetTicks = 0)
        : _utc(utcTicks), _offset(offsetTicks)
    {
    }
    int64_t nowTicks() const override { return _utc + _offset; }
    int64_t utcNowTicks() const override { return _utc; }
    void setUtc(int64_t ticks) { _utc = ticks; }
    void advance(double seconds) { _utc += ticksFromSeconds(seconds); }

private:
    int64_t _utc;
    int64_t _offset;
};

} // namespace engine
