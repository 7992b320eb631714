#pragma once
// A timed income boost record as the saves hold it (members in this order). The boost run loop,
// the remaining time and its text belong to the boosts subsystem, which builds on this record.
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

    std::string name;
    int32_t amount = 0;
    int32_t factor = 0;
    float durationInSeconds = 0.f;
    int64_t startTimeTicksOfFirstBoost = 0;
    float totalBoostTimeInSeconds = 0.f;

    RAVELWICK_RECORD(BoostInfo, name, amount, factor, durationInSeconds, startTimeTicksOfFirstBoost,
                     totalBoostTimeInSeconds)
};
