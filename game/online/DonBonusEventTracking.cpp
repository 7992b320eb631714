/*
 * Turns a finished Don offer into JSON: the session values chosen by kWhere come first, then the
 * offer's own four, with the reaction time as twoDecimals.
 */
#include "game/online/DonBonusEventTracking.h"

#include "game/online/TrackingBody.h"

std::string DonBonusEventTracking::createDonBonusJSONString(const DonBonusDataForm& record)
{
    const TrackedSessionValues& s = record.session;
    return TrackingBody()
        .session(s, TrackingBody::kWhere)
        .text("bonusType", record.donBonusType)
        .truth("offerTaken", record.offerTaken)
        .truth("epicBonus", record.epicBonus)
        .twoDecimals("reactionTime", record.reactionTime)
        .str();
}
