#pragma once
// The RateGame stream: its name and the record's JSON body, members in the stream's key order.
#include "game/online/TrackedSessionValues.h"

#include <string>

/// The rating dialog's answer: "rated", "declined" or "JoinDiscord".
struct RatedGameDataForm
{
    TrackedSessionValues session;
    std::string rateValue;
};

class RateGameEventTracking
{
public:
    static constexpr const char* dataStreamName = "RateGameEventTrackingStreamRavelwick";

    static std::string getDataStreamName() { return dataStreamName; }
    static std::string createRateGameJSONString(const RatedGameDataForm& record);
};
