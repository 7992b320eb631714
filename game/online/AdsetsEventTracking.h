#pragma once
// The Adsets stream: its name and the record's JSON body, members in the stream's key order.
#include "game/foundation/VideoRequestors.h"
#include "game/online/TrackedSessionValues.h"

#include <string>

/// A rewarded video's outcome for its requestor.
struct AdsDataForm
{
    TrackedSessionValues session;
    VideoRequestors bonusType = VideoRequestors::X2Boost;
    std::string placement;
    bool fakead = false;
    bool offered = false;
    bool show = false;
    bool click = false;
    bool complete = false;
    bool hasRemoveAdsPackage = false;
};

class AdsetsEventTracking
{
public:
    static constexpr const char* dataStreamName = "AdsetsEventTrackingStreamRavelwick";

    static std::string getDataStreamName() { return dataStreamName; }
    static std::string createAdsetsJSONString(const AdsDataForm& record);
};
