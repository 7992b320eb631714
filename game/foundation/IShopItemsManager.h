#pragma once
// What the game asks of the shop state; ShopItemsManager implements it (installed through
// Service<IShopItemsManager> while a business scene's "Scripts" carries it). Neutral answers:
// nothing owned (no remove-ads: videos are shown, no club, no barrier remover, no basher, no pack),
// no deliveries, no offer available; setters and counters change nothing.
#include "game/foundation/BossMoneyDelivery.h"

#include <cstdint>
#include <vector>

class IShopItemsManager
{
public:
    virtual ~IShopItemsManager() = default;

    // The gate of the first tracked spend (GameManager::removeBossMoney), which opens the
    // one-time offer's dialog: neutrally "activated", so nothing opens without the shop state.
    virtual bool oneTimeOfferPack() const { return false; }
    virtual bool oneTimeOfferActivated() const { return true; }

    // Owned flags; each getter returns the stored value, each setter stores it (none saves).
    /// The remove-ads package is owned: every rewarded-video requestor grants at once.
    virtual bool getRemoveAds() const { return false; }
    virtual void setRemoveAds(bool b) { (void)b; }
    /// The barrier remover is owned: no floor needs a blockade.
    virtual bool getBlockadeRemover() const { return false; }
    virtual void setBlockadeRemover(bool b) { (void)b; }
    virtual bool getFreeBoostState() const { return false; }
    virtual void setFreeBoost(bool b) { (void)b; }
    virtual bool getFreeGift() const { return false; }
    virtual void setFreeGift(bool b) { (void)b; }
    virtual bool getCardPackOffer() const { return false; }
    virtual void setCardPackOffer(bool b) { (void)b; }
    virtual bool getChestOffer() const { return false; }
    virtual void setChestOffer(bool b) { (void)b; }
    /// The one-time offer was bought (the file's "oneTimeOfferPack", not its "oneTimeOffer").
    virtual bool getOneTimeOffer() const { return false; }
    virtual void setOneTimeOffer(bool b) { (void)b; }
    virtual bool getOneTimeOfferActivationState() const { return false; }
    virtual void activateOneTimeOffer() {}
    /// Activated and not yet bought: the shop shows the offer's entry.
    virtual bool oneTimeOfferAvailable() const { return false; }
    virtual bool getAllTimeCashBoost() const { return false; }
    virtual void setAllTimeCashBoost(bool b) { (void)b; }
    virtual bool getAllTimeIdleCashBoost() const { return false; }
    virtual void setAllTimeIdleCashBoost(bool b) { (void)b; }
    virtual bool getAllTimeCityBoost() const { return false; }
    virtual void setAllTimeCityBoost(bool b) { (void)b; }
    virtual bool getWelcomePackage() const { return false; }
    virtual void setWelcomePackage(bool b) { (void)b; }
    virtual bool getBoostPackage() const { return false; }
    virtual void setBoostPackage(bool b) { (void)b; }
    virtual bool getDiamondsPackage() const { return false; }
    virtual void setDiamondsPackage(bool b) { (void)b; }
    virtual bool getChocolatePackage() const { return false; }
    virtual void setChocolatePackage(bool b) { (void)b; }

    /// The members' club membership is active.
    virtual bool getCorvasoClubStatus() const { return false; }
    virtual void setCorvasoClubStatus(bool status) { (void)status; }
    /// Tick count of the last club reward collection.
    virtual int64_t getTimeSinceLastCorvasoClubLogin() const { return 0; }
    virtual void setTimeSinceLastCorvasoClubLogin(int64_t timeNow) { (void)timeNow; }

    // Counters without bounds: the spending callers test the count first.
    virtual int getRevolverTickets() const { return 0; }
    virtual void addRevolverTickets(int amount) { (void)amount; }
    virtual void removeTicket(int amount) { (void)amount; }
    /// The number of blockade-basher items owned.
    virtual int getBlockadeBashers() const { return 0; }
    /// Adds bashers (the daily quests' track pays them).
    virtual void addBlockadeBasher(int amount) { (void)amount; }
    /// Takes one basher.
    virtual void removeBlockadeBasher() {}

    /// The running boss-money deliveries in stored order.
    virtual const std::vector<BossMoneyDelivery>& getAllBossMoneyDelivieries() const { return _noDeliveries; }
    /// Appends a delivery to the running ones.
    virtual void addBossMoneyDelivery(const BossMoneyDelivery& delivery) { (void)delivery; }
    /// Drops every delivery whose end date is at or before now.
    virtual void removeEndedBossMoneyDeliveries() {}
    /// The date bookkeeping of a payment: each delivery due since a day (or whose first delivery's
    /// last date lies in a later month) gets now as its last date; ended deliveries are dropped.
    virtual void handleBossMoneyDeliveries() {}
    /// Drops every delivery (the device clock was set back).
    virtual void handleCheater() {}

    /// Writes the shop state to its file.
    virtual void SaveShopItemsToJSON() {}

private:
    std::vector<BossMoneyDelivery> _noDeliveries;
};
