/*
 * Turns one spend into JSON text through a single TrackingBody chain. The session part is asked
 * for kWhen only, the scene comes from the record itself, and the kind is passed as a name looked
 * up by its integer value.
 */
#include "game/online/BossMoneyEventTracking.h"

#include "game/online/TrackingBody.h"
#include "game/online/TrackingNames.h"

std::string BossMoneyEventTracking::createLoginJSONString(const BossMoneyPurchaseDataForm& record)
{
    const TrackedSessionValues& s = record.session;
    return TrackingBody()
        .session(s, TrackingBody::kWhen)
        .whole("amount", record.amount)
        .text("BossMoneyPurchase", TrackingNames::bossMoneyPurchase(static_cast<int>(record.bossMoneyPurchase)))
        .text("scene", record.scene)
        .str();
}
