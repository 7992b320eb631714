#pragma once
// A timed income boost record as the saves hold it (members in this order), with its clock: a
// boost runs from its start stamp for totalBoostTimeInSeconds of real time and ends by itself when
// asked for its remaining time after that. The device clock tells the time the game was away (the
// first reading of a record in a run, the first after a pause); while the game runs, a run's time
// passes at most as fast as the frames' real time, so a clock set back or forward and restored
// neither ends, shortens nor lengthens a boost. Whenever the two differ the start stamp moves so
// that the clock's present shows the time counted, and a save keeps it. Times are compared in
// single precision, as the saved fields are.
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
    /// still ends after its unscaled total). A clock step keeps the time left: the start moves
    /// with it (see elapsedSeconds).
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
    /// The seconds the run has counted. At the first reading in this run of the game and the first
    /// after a pause: the seconds since the start stamp, never fewer than counted before (0 when
    /// the clock stands before the start). While the game runs: the seconds since the start stamp,
    /// but never fewer than counted at the last reading (the clock was set back: summer time
    /// ended, a correction) nor more than that plus the frames' real time since then.
    double elapsedSeconds() const;
    /// Starts the run now, unless it runs.
    void startClock();
    /// Moves the start so that the clock's present shows the seconds counted.
    void reanchor();

    bool _timeEnded = false;
    mutable double _counted = 0.0;
    /// engine::Time::realtimeSinceStartup() at the last reading; below 0 before the first.
    mutable double _readAtRealtime = -1.0;
    /// engine::Time::resumeCount() at the last reading.
    mutable int64_t _readAtResumes = 0;
};
