#pragma once
// The RevolverSpin stream: its name and the record's JSON body, members in the stream's key order.
#include "game/foundation/RouletteDataForm.h"
#include "game/online/TrackedSessionValues.h"

#include <string>

class RevolverSpinEventTracking
{
public:
    static constexpr const char* dataStreamName = "RevolverSpinEventTrackingStreamRavelwick";

    static std::string getDataStreamName() { return dataStreamName; }
    static std::string createRevolverSpinJSONString(const TrackedSessionValues& s, const RouletteDataForm& record);
    /// [{"round":1,"rewardEarned":"..."},...] in list order; [] for none.
    static std::string createArrayString(const std::vector<SavedSpinReward>& rewards);
};
