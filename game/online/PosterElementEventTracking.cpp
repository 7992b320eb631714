/*
 * Joins one poster record with the session values into a JSON string. The chain's call order is
 * the order of the keys, and the record's three values pass through TrackingNames instead of going
 * out raw.
 */
#include "game/online/PosterElementEventTracking.h"

#include "game/online/TrackingBody.h"
#include "game/online/TrackingNames.h"

std::string PosterElementEventTracking::createPosterElementJSONString(const TrackedSessionValues& s,
                                                                      const PosterElementsDataForm& record)
{
    return TrackingBody()
        .session(s, TrackingBody::kIdsAndTimes)
        .text("rarityType", TrackingNames::posterCardRarity(record.rarity))
        .text("posterElementName", TrackingNames::posterElementId(record.posterElementId))
        .text("posterElementType", TrackingNames::posterElementType(record.posterElementType))
        .str();
}
