#pragma once
// The session figures a tracking record copies when it is made: who, which session, where, and the
// play times and session number of that moment.
#include <cstdint>
#include <string>

struct TrackedSessionValues
{
    std::string userId;
    std::string sessionId;
    std::string countryCode;
    std::string platform;
    /// Whole seconds since 1970-01-01 00:00 UTC.
    int64_t timestamp = 0;
    /// Seconds of the running session; written as whole seconds.
    double timeInSession = 0.0;
    /// Seconds of all sessions including the running one; written as whole seconds.
    double totalTimePlaying = 0.0;
    int currentSession = 0;
};
