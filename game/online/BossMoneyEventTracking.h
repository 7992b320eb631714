#pragma once
// The BossMoneyPurchase stream: its name and the record's JSON body, members in the stream's key order.
#include "game/foundation/BossMoneyPurchase.h"
#include "game/online/TrackedSessionValues.h"

#include <string>

/// A tracked spend of boss money: the whole amount, its kind and the active scene.
struct BossMoneyPurchaseDataForm
{
    TrackedSessionValues session;
    int amount = 0;
    BossMoneyPurchase bossMoneyPurchase = BossMoneyPurchase::FloorUnlock;
    std::string scene;
};

class BossMoneyEventTracking
{
public:
    static constexpr const char* dataStreamName = "BossMoneyPurchaseEventTrackingStreamRavelwick";

    static std::string getDataStreamName() { return dataStreamName; }
    static std::string createLoginJSONString(const BossMoneyPurchaseDataForm& record);
};
