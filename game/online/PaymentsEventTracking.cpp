/*
 * Writes one purchase as the JSON body of the Payments stream, from the session values and the
 * purchase record it is given.
 */
#include "game/online/PaymentsEventTracking.h"

#include "game/online/TrackingBody.h"

std::string PaymentsEventTracking::createPaymentsJSONString(const TrackedSessionValues& s,
                                                            const PaymentsDataForm& record)
{
    const InAppPurchase& p = record.purchase;
    // The flags choose which groups of session values are written, ahead of the payment's own
    // members.
    return TrackingBody()
        .session(s, TrackingBody::kWhere | TrackingBody::kWhen)
        .truth("offered", record.offered)
        .text("paymentId", record.paymentId)
        .text("transactionId", record.transactionId)
        .text("item", p.item)
        .twoDecimals("price", p.price)
        .text("currency", p.currency)
        .whole("units", p.units)
        .text("cartType", p.cartType)
        .str();
}
