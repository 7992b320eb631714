/*
 * Builds the JSON body of one ad record in a single TrackingBody chain. The calls stand in the
 * stream's key order, so moving one changes the body.
 */
#include "game/online/AdsetsEventTracking.h"

#include "game/online/TrackingBody.h"

namespace
{
// A value outside the enumeration has no name.
std::string requestorName(VideoRequestors requestor)
{
    // The range is tested before the name is looked up: 0 or 9 gives an empty string, and
    // bonusType is still passed on with it.
    const int value = static_cast<int>(requestor);
    return value >= 1 && value <= 8 ? videoRequestorName(requestor) : std::string();
}
} // namespace

std::string AdsetsEventTracking::createAdsetsJSONString(const AdsDataForm& record)
{
    const TrackedSessionValues& s = record.session;
    return TrackingBody()
        .session(s, TrackingBody::kWhere | TrackingBody::kWhen)
        .text("bonusType", requestorName(record.bonusType))
        .text("placement", record.placement)
        .truth("fakead", record.fakead)
        .truth("offered", record.offered)
        .truth("show", record.show)
        .truth("click", record.click)
        .truth("complete", record.complete)
        .truth("hasRemoveAdsPackage", record.hasRemoveAdsPackage)
        .str();
}
