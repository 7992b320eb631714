#pragma once
// What the game asks of the shop state; ShopItemsManager implements it (installed through
// Service<IShopItemsManager> while a business scene's "Scripts" carries it). Neutral answers:
// nothing owned (so no remove-ads: videos are shown, no club membership, no barrier remover, no
// blockade basher, no welcome pack), no deliveries, and the one-time offer counts as activated, so
// no offer opens before the shop exists; changes are dropped.
#include "game/foundation/BossMoneyDelivery.h"

#include <cstdint>
#include <vector>

class IShopItemsManager
{
public:
    virtual ~IShopItemsManager() = default;
    virtual bool oneTimeOfferPack() const { return false; }
    /// The remove-ads package is owned: every rewarded-video requestor grants at once.
    virtual bool removeads() const { return false; }
    virtual bool oneTimeOfferActivated() const { return true; }
    virtual void activateOneTimeOffer() {}

    /// The members' club membership is active.
    virtual bool getCorvasoClubStatus() const { return false; }
    /// Tick count of the last club reward collection.
    virtual int64_t getTimeSinceLastCorvasoClubLogin() const { return 0; }
    virtual void setTimeSinceLastCorvasoClubLogin(int64_t timeNow) { (void)timeNow; }
    virtual int getRevolverTickets() const { return 0; }
    virtual void addRevolverTickets(int amount) { (void)amount; }

    /// The running boss-money deliveries in stored order.
    virtual const std::vector<BossMoneyDelivery>& getAllBossMoneyDelivieries() const { return _noDeliveries; }
    /// Drops every delivery whose end date is at or before now.
    virtual void removeEndedBossMoneyDeliveries() {}
    /// The date bookkeeping of a payment: each delivery due since a day (or whose first delivery's
    /// last date lies in a later month) gets now as its last date; ended deliveries are dropped.
    virtual void handleBossMoneyDeliveries() {}
    /// Drops every delivery (the device clock was set back).
    virtual void handleCheater() {}

    /// The barrier remover is owned: no floor needs a blockade.
    virtual bool blockadeRemover() const { return false; }
    /// The number of blockade-basher items owned.
    virtual int blockadeBashers() const { return 0; }
    /// Takes one basher (no lower bound: the caller tests the count first).
    virtual void removeBlockadeBasher() {}
    /// Adds bashers (the daily quests' track pays them).
    virtual void addBlockadeBasher(int amount) { (void)amount; }
    /// The welcome pack was bought.
    virtual bool welcomepackage() const { return false; }

    /// Writes the shop state to its file.
    virtual void SaveShopItemsToJSON() {}

private:
    std::vector<BossMoneyDelivery> _noDeliveries;
};
