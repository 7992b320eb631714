#pragma once
// A timed income boost record as the saves hold it (members in this order), with its clock: a
// boost runs from its start stamp for totalBoostTimeInSeconds of real (device-clock) time and ends
// by itself when asked for its remaining time after that. A device clock set back before the start
// stamp counts as ended too, so turning the clock back never lengthens a boost.
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <utility>

struct BoostInfo
{
    BoostInfo() = default;
    /// A business scene's x2 video boost: amount 1, factor 2, not running.
    explicit BoostInfo(std::string boostName) : name(std::move(boostName)), amount(1), factor(2) {}
    BoostInfo(std::string boostName, int boostAmount, int boostFactor, float duration)
        : name(std::move(boostName)), amount(boostAmount), factor(boostFactor), durationInSeconds(duration)
    {
    }

    bool isRunning() const { return startTimeTicksOfFirstBoost != 0; }
    /// Starts the clock when the boost does not run, then adds the seconds to duration and total.
    void addBoostDurationAndStartBoost(float seconds);
    /// 0 when not running or ended (an ended boost is reset: start 0, total 0); otherwise the
    /// seconds left, lengthened by the longer-video skill factors.
    float getRemainingBoostTimeInSeconds();
    /// Set once the boost ran out (not saved).
    bool timeEnded() const { return _timeEnded; }

    /// "2d 3h", "1h 5m", "4m 10s" or "42s", with the localized unit shortcuts.
    static std::string TimeSpanToString(float seconds);
    /// TimeSpanToString of the remaining time when above 0, else empty.
    std::string ToString();

    std::string name;
    int32_t amount = 0;
    int32_t factor = 0;
    float durationInSeconds = 0.f;
    int64_t startTimeTicksOfFirstBoost = 0;
    float totalBoostTimeInSeconds = 0.f;

    RAVELWICK_RECORD(BoostInfo, name, amount, factor, durationInSeconds, startTimeTicksOfFirstBoost,
                     totalBoostTimeInSeconds)

private:
    bool _timeEnded = false;
};
