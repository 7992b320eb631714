#pragma once
// An owned instant-cash item as the game save holds it (members in this order): the stack of one
// name, how many units it holds and the seconds of idle income one unit pays.
#include "game/foundation/BoostInfo.h"
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <utility>

struct InstantCash
{
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = 10000000;

    InstantCash() = default;
    InstantCash(std::string itemName, int32_t units, float seconds)
        : name(std::move(itemName)), amount(units), durationInSeconds(seconds)
    {
    }

    /// The short duration text of boosts ("1d", "4h", "2h 30m").
    static std::string TimeSpanToString(float timeSpan) { return BoostInfo::TimeSpanToString(timeSpan); }

    std::string name;
    int32_t amount = 0;
    float durationInSeconds = 0.f;

    RAVELWICK_RECORD(InstantCash, name, amount, durationInSeconds)
};
