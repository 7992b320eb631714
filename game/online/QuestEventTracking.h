#pragma once
// The Quest stream: its name and the record's JSON body, members in the stream's key order.
#include "game/foundation/QuestDataForm.h"
#include "game/online/TrackedSessionValues.h"

#include <string>

class QuestEventTracking
{
public:
    static constexpr const char* dataStreamName = "QuestEventTrackingStreamRavelwick";

    static std::string getDataStreamName() { return dataStreamName; }
    static std::string createFulfilledQuestJSONString(const TrackedSessionValues& s, const QuestDataForm& record);
};
