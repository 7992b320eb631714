#pragma once
// The GameProgress stream: its name and the record's JSON body, members in the stream's key order.
#include "game/foundation/GameProgressDataForm.h"
#include "game/online/TrackedSessionValues.h"

#include <string>

class GameProgressEventTracking
{
public:
    static constexpr const char* dataStreamName = "GameProgressEventTrackingStreamRavelwick";

    static std::string getDataStreamName() { return dataStreamName; }
    static std::string createGameProgressJSONString(const TrackedSessionValues& s, const GameProgressDataForm& record);
};
