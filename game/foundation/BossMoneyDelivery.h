#pragma once
// A bought boss-money delivery as the shop state keeps it (members in this order in the ShopItems
// file): it pays `bmToAdd` boss money for every day since `lastDate` until `endDate` (both tick
// counts of the local clock).
#include "platform/json/JsonFields.h"

#include <cstdint>

struct BossMoneyDelivery
{
    /// The largest daily amount a read delivery keeps: far beyond what any offer pays, small enough
    /// that years of days times it stay a 64-bit number.
    static constexpr int32_t kMostPerDay = 1'000'000;

    BossMoneyDelivery() = default;
    BossMoneyDelivery(int64_t end, int64_t last, int32_t perDay, bool premium, bool fromSubscription)
        : endDate(end), lastDate(last), bmToAdd(perDay), isPremiumDelivery(premium),
          isFromSubscription(fromSubscription)
    {
    }

    int64_t endDate = 0;
    int64_t lastDate = 0;
    int32_t bmToAdd = 0;
    bool isPremiumDelivery = false;
    bool isFromSubscription = false;

    RAVELWICK_RECORD(BossMoneyDelivery, endDate, lastDate, bmToAdd, isPremiumDelivery, isFromSubscription)
};
