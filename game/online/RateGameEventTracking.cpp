/*
 * Puts the rating answer behind its session values; rateValue goes out as it stands, without a
 * name lookup.
 */
#include "game/online/RateGameEventTracking.h"

#include "game/online/TrackingBody.h"

std::string RateGameEventTracking::createRateGameJSONString(const RatedGameDataForm& record)
{
    const TrackedSessionValues& s = record.session;
    return TrackingBody().session(s, TrackingBody::kIdsAndTimes).text("rateValue", record.rateValue).str();
}
