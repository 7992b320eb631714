#pragma once
// An owned instant-cash item as the game save holds it (members in this order).
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <string>

struct InstantCash
{
    std::string name;
    int32_t amount = 0;
    float durationInSeconds = 0.f;

    RAVELWICK_RECORD(InstantCash, name, amount, durationInSeconds)
};
