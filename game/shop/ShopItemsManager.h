#pragma once
// The shop state: what the shop granted that outlives a scene (remove-ads, the club membership and
// its last collection, revolver tickets, the boss-money deliveries and the other owned flags and
// counters of the ShopItems file). The state is one per process, read from the file once, by the
// first ShopItemsManager that wakes (a missing file gives a fresh state, written at once; a damaged
// one is kept aside as ".bad" and replaced by a fresh state). The component sits on "Scripts" of
// every business scene and answers as Service<IShopItemsManager> while it lives; its start drops
// the first delivery made by a subscription. It writes the file when asked and in the save-all.
// The gate of the one-time offer's opening answers the file's two fields; the activation is saved
// at once, so the dialog opens once in a game, also across restarts.
#include "engine/core/Component.h"
#include "game/foundation/ISaveFileOwner.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/shop/ShopItemsData.h"

class SaveLoadManager;

class ShopItemsManager : public engine::Component, public IShopItemsManager, public ISaveFileOwner
{
public:
    /// The process-wide state (the ShopItems file's record).
    static ShopItemsData& state();
    /// The next ShopItemsManager that wakes reads the file again (a restore replaced it).
    static void reloadAtNextWake();

    bool getRemoveAds() const override { return state().removeAds; }
    void setRemoveAds(bool b) override { state().removeAds = b; }
    bool getBlockadeRemover() const override { return state().blockadeRemover; }
    void setBlockadeRemover(bool b) override { state().blockadeRemover = b; }
    bool getFreeBoostState() const override { return state().freeBoost; }
    void setFreeBoost(bool b) override { state().freeBoost = b; }
    bool getFreeGift() const override { return state().freeGift; }
    void setFreeGift(bool b) override { state().freeGift = b; }
    bool getCardPackOffer() const override { return state().cardPackOffer; }
    void setCardPackOffer(bool b) override { state().cardPackOffer = b; }
    bool getChestOffer() const override { return state().chestOffer; }
    void setChestOffer(bool b) override { state().chestOffer = b; }
    bool oneTimeOfferPack() const override { return state().oneTimeOfferPack; }
    bool oneTimeOfferActivated() const override { return state().oneTimeOfferActivated; }
    bool getOneTimeOffer() const override { return state().oneTimeOfferPack; }
    void setOneTimeOffer(bool b) override { state().oneTimeOfferPack = b; }
    bool getOneTimeOfferActivationState() const override { return state().oneTimeOfferActivated; }
    /// Sets the activated flag and writes the shop file.
    void activateOneTimeOffer() override;
    bool oneTimeOfferAvailable() const override { return state().oneTimeOfferActivated && !state().oneTimeOfferPack; }
    bool getAllTimeCashBoost() const override { return state().allTimeCashBoost; }
    void setAllTimeCashBoost(bool b) override { state().allTimeCashBoost = b; }
    bool getAllTimeIdleCashBoost() const override { return state().allTimeIdleCashBoost; }
    void setAllTimeIdleCashBoost(bool b) override { state().allTimeIdleCashBoost = b; }
    bool getAllTimeCityBoost() const override { return state().allTimeCityBoost; }
    void setAllTimeCityBoost(bool b) override { state().allTimeCityBoost = b; }
    bool getWelcomePackage() const override { return state().welcomePackage; }
    void setWelcomePackage(bool b) override { state().welcomePackage = b; }
    bool getBoostPackage() const override { return state().boostPackage; }
    void setBoostPackage(bool b) override { state().boostPackage = b; }
    bool getDiamondsPackage() const override { return state().diamondPackage; }
    void setDiamondsPackage(bool b) override { state().diamondPackage = b; }
    bool getChocolatePackage() const override { return state().chocolatePackage; }
    void setChocolatePackage(bool b) override { state().chocolatePackage = b; }

    bool getCorvasoClubStatus() const override { return state().corvasoClubActive; }
    void setCorvasoClubStatus(bool status) override { state().corvasoClubActive = status; }
    int64_t getTimeSinceLastCorvasoClubLogin() const override { return state().timeSinceLastLoginCorvasoClub; }
    void setTimeSinceLastCorvasoClubLogin(int64_t timeNow) override { state().timeSinceLastLoginCorvasoClub = timeNow; }

    int getRevolverTickets() const override { return state().revolverTickets; }
    void addRevolverTickets(int amount) override { state().revolverTickets += amount; }
    void removeTicket(int amount) override { state().revolverTickets -= amount; }
    int getBlockadeBashers() const override { return state().blockadeBashers; }
    void addBlockadeBasher(int amount) override { state().blockadeBashers += amount; }
    void removeBlockadeBasher() override { --state().blockadeBashers; }

    const std::vector<BossMoneyDelivery>& getAllBossMoneyDelivieries() const override
    {
        return state().bossMoneyDeliveries;
    }
    void addBossMoneyDelivery(const BossMoneyDelivery& delivery) override
    {
        state().bossMoneyDeliveries.push_back(delivery);
    }
    void removeEndedBossMoneyDeliveries() override;
    void handleBossMoneyDeliveries() override;
    void handleCheater() override { state().bossMoneyDeliveries.clear(); }
    void SaveShopItemsToJSON() override;

    void saveFile(SaveLoadManager& saves, bool pausingOrQuitting) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    struct Holder
    {
        ShopItemsData data;
        bool loaded = false;
    };
    static Holder& holder();
    SaveLoadManager* getSaveLoadManager();
    void loadFromJSON();
    void createNewShopItemsData();
    static void bringIntoRange(ShopItemsData& data);
};
