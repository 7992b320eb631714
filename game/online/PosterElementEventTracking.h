#pragma once
// The PosterCard stream: its name and the record's JSON body, members in the stream's key order.
#include "game/foundation/PosterElementsDataForm.h"
#include "game/online/TrackedSessionValues.h"

#include <string>

class PosterElementEventTracking
{
public:
    static constexpr const char* dataStreamName = "PosterCardEventTrackingStreamRavelwick";

    static std::string getDataStreamName() { return dataStreamName; }
    static std::string createPosterElementJSONString(const TrackedSessionValues& s,
                                                     const PosterElementsDataForm& record);
};
