/*
 * A plain record that the shop manager keeps in memory and reads and writes whole. The default
 * values are also the fresh state, since a new game starts from ShopItemsData{}: nothing owned,
 * all counters at zero, no deliveries.
 */
#pragma once
// The shop state as the ShopItems file holds it: one JSON object, these 26 members in this order.
#include "game/foundation/BossMoneyDelivery.h"
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <vector>

struct ShopItemsData
{
    bool welcomePackage = false;
    bool chocolatePackage = false;
    bool boostPackage = false;
    bool diamondPackage = false;
    bool allTimeIdleCashBoost = false;
    bool allTimeCashBoost = false;
    bool removeAds = false;
    bool blockadeRemover = false;
    bool oneTimeOffer = false;
    int32_t boxOfDiamonds = 0;
    int32_t basketOfDiamonds = 0;
    int32_t bucketOfDiamonds = 0;
    int32_t sundaeOfDiamonds = 0;
    int32_t carOfDiamonds = 0;
    bool freeGift = false;
    bool freeBoost = false;
    bool allTimeCityBoost = false;
    bool cardPackOffer = false;
    // Order matters: the month test in handleBossMoneyDeliveries() looks at the first entry only,
    // and new deliveries go to the end.
    std::vector<BossMoneyDelivery> bossMoneyDeliveries;
    int32_t revolverTickets = 0;
    int64_t timeSinceLastLoginCorvasoClub = 0;
    bool corvasoClubActive = false;
    int32_t blockadeBashers = 0;
    bool chestOffer = false;
    bool oneTimeOfferActivated = false;
    // The offer is available while oneTimeOfferActivated is true and this is still false.
    bool oneTimeOfferPack = false;

    // Names the members a second time, in the order of their declaration; a member added above
    // needs its place here too.
    RAVELWICK_RECORD(ShopItemsData, welcomePackage, chocolatePackage, boostPackage, diamondPackage,
                     allTimeIdleCashBoost, allTimeCashBoost, removeAds, blockadeRemover, oneTimeOffer, boxOfDiamonds,
                     basketOfDiamonds, bucketOfDiamonds, sundaeOfDiamonds, carOfDiamonds, freeGift, freeBoost,
                     allTimeCityBoost, cardPackOffer, bossMoneyDeliveries, revolverTickets,
                     timeSinceLastLoginCorvasoClub, corvasoClubActive, blockadeBashers, chestOffer,
                     oneTimeOfferActivated, oneTimeOfferPack)
};
