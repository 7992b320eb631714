#pragma once
// The shop state: what the shop granted that outlives a scene (remove-ads, the club membership and
// its last collection, revolver tickets, the boss-money deliveries and the other owned flags and
// counters of the ShopItems file). The state is one per process, read from the file once, by the
// first ShopItemsManager that wakes (a missing file gives a fresh state, written at once; a damaged
// one is kept aside as ".bad" and replaced by a fresh state). The component sits on "Scripts" of
// every business scene and answers as Service<IShopItemsManager> while it lives; its start drops
// the first delivery made by a subscription. It writes the file when asked and in the save-all.
// The one-time offer is answered neutrally (as activated), so that no offer opens before it exists.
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

    bool removeads() const override { return state().removeAds; }
    // The one-time offer keeps the neutral answers (activated, nothing bought, nothing to activate)
    // until the offer's dialog exists; its two fields stay in the file as they were read.
    bool getCorvasoClubStatus() const override { return state().corvasoClubActive; }
    int64_t getTimeSinceLastCorvasoClubLogin() const override { return state().timeSinceLastLoginCorvasoClub; }
    void setTimeSinceLastCorvasoClubLogin(int64_t timeNow) override { state().timeSinceLastLoginCorvasoClub = timeNow; }
    int getRevolverTickets() const override { return state().revolverTickets; }
    void addRevolverTickets(int amount) override { state().revolverTickets += amount; }

    const std::vector<BossMoneyDelivery>& getAllBossMoneyDelivieries() const override
    {
        return state().bossMoneyDeliveries;
    }
    void removeEndedBossMoneyDeliveries() override;
    void handleBossMoneyDeliveries() override;
    void handleCheater() override { state().bossMoneyDeliveries.clear(); }
    bool blockadeRemover() const override { return state().blockadeRemover; }
    int blockadeBashers() const override { return state().blockadeBashers; }
    void removeBlockadeBasher() override { --state().blockadeBashers; }
    void addBlockadeBasher(int amount) override { state().blockadeBashers += amount; }
    bool welcomepackage() const override { return state().welcomePackage; }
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
