#pragma once
// The DonBonus stream: its name and the record's JSON body, members in the stream's key order.
#include "game/online/TrackedSessionValues.h"

#include <string>

/// A Don offer's outcome: the offered bonus, whether it was taken, the epic flag and the seconds
/// the player took.
struct DonBonusDataForm
{
    TrackedSessionValues session;
    std::string donBonusType;
    bool offerTaken = false;
    bool epicBonus = false;
    float reactionTime = 0.f;
};

class DonBonusEventTracking
{
public:
    static constexpr const char* dataStreamName = "DonBonusEventTrackingStreamRavelwick";

    static std::string getDataStreamName() { return dataStreamName; }
    static std::string createDonBonusJSONString(const DonBonusDataForm& record);
};
