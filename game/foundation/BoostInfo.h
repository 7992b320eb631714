#pragma once
// A timed income boost record as the saves hold it (members in this order), with its clock: a
// boost runs from its start stamp for totalBoostTimeInSeconds of real (device-clock) time and ends
// by itself when asked for its remaining time after that. A device clock set back keeps the time a
// run has left (the start stamp moves back with the clock), so it neither ends nor lengthens a boost.
// Times are compared in single precision, as the saved fields are.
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

    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = 10000000;

    /// A waiting copy for the runnable list: name, factor and duration of `other`, amount 1, not running.
    static BoostInfo queuedCopyOf(const BoostInfo& other);

    int getFactor() const { return factor; }
    bool isRunning() const { return startTimeTicksOfFirstBoost != 0; }
    /// Start 0, total 0, the ended flag as given.
    void reset(bool timeEnded);
    /// Starts the clock when the boost does not run, then adds the seconds to duration and total.
    void addBoostDurationAndStartBoost(float seconds);
    /// In the runnable list: starts the clock when it does not run; the run lasts durationInSeconds.
    void startBoostInList();
    /// 0 when not running or ended (an ended boost is reset: start 0, total 0, ended flag set);
    /// otherwise the seconds left, lengthened by the longer-video skill factors (the run itself
    /// still ends after its unscaled total). A clock set back keeps the time left: the start moves
    /// back with it (see elapsedSeconds).
    float getRemainingBoostTimeInSeconds();
    /// The ended flag is set, or the boost runs and its total has passed.
    bool timeEnded() const;

    /// The short text of a duration rounded to milliseconds: at most two parts ("1d:01h", "1h:01m",
    /// "1m:01s", "5s"), zero parts left out, the localized unit shortcuts; "0s" below a second.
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
    /// Seconds since the start stamp. Before the start (the clock was set back: summer time ended,
    /// a correction) the run counts the seconds it had when last asked, 0 when never asked.
    float elapsedSeconds() const;
    /// Moves the start so that the clock's present shows the elapsed seconds counted.
    void reanchor();

    bool _timeEnded = false;
    mutable float _lastElapsed = 0.f;
};
