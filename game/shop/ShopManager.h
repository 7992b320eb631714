#pragma once
// The store bridge and the controller of the shop screen "ShopScene". The bare instance
// (getInstance(), on the kept object "ShopManager") initialises the store and takes every outcome:
// it grants a completed purchase once a business scene is loaded, saves what it changed and notes the
// transaction id as one commit, reports the payment and then confirms it; a purchase delivered again whose id
// is noted, or a one-time product already owned, is only confirmed. The screen's own component
// (one per loaded "ShopScene") shows the result panels and sells for boss money (ShopManagerScreen.cpp).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/foundation/IShopManager.h"
#include "game/shop/ShopSales.h"
#include "platform/sdk/PurchaseTypes.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace engine
{
class GameObject;
}

class GameManager;

class ShopManager : public engine::Component, public IShopManager
{
public:
    static constexpr const char* kObjectName = "ShopManager";
    static constexpr const char* kPanelToOpenPref = "PanelToOpen";
    /// Obscured preference: the transaction ids granted and not yet confirmed, comma-separated.
    static constexpr const char* kGrantedPurchasesPref = "GrantedPurchases";

    /// `bare`: the store bridge without a screen (getInstance() makes it); otherwise a shop screen.
    explicit ShopManager(bool bare = false) : _bare(bare) {}

    /// The bare instance, made (and installed as the game's IShopManager) when none is alive;
    /// nullptr while no scene is loaded to keep it in.
    static ShopManager* getInstance();
    /// Starts the purchase of a product; its outcome arrives later from the store.
    static void BuyProductID(const std::string& productId);
    /// Set after every processed purchase; the offer dialogs wait for it and clear it.
    static bool purchaseComplete();
    static void setPurchaseComplete(bool complete);
    /// The shop screen's component while "ShopScene" is loaded, else nullptr.
    static ShopManager* screen();

    bool startedInAppPurchase() const override;
    void setStartedInAppPurchase(bool started) override;
    /// Initialises the store with the catalogue once; later calls change nothing.
    void InitializePurchasing() override;

    // The store side (bare instance).
    /// Grants, saves, reports and confirms one completed purchase.
    void ProcessPurchase(const platform::Purchase& purchase);
    /// The store's price text of the product; empty while it is not known.
    static std::string getLocalizedText(const std::string& productId);
    bool wasPackageOffered(const std::string& packageName) const;
    void passInAppPurchaeToEventTracker(const platform::Purchase& purchase, const std::string& nameOfSelectedPackage);

    // The screen side (ShopManagerScreen.cpp); the scene binds its buttons to these.
    /// Registers a screen object under its name (the scene builder does, before the component wakes).
    void addObject(engine::GameObject& object);
    /// Registers every object below `root` under its name (the first of a name stands).
    void addObjectsBelow(engine::GameObject& root);
    engine::GameObject* object(std::string_view name) const;
    /// Shows or hides a screen object by name (the plain open and close handlers).
    void setShown(std::string_view name, bool shown);
    /// Fills every price label with its product's price text; a label whose price is unknown keeps its text.
    void SetLocalizedPrices();
    /// A boss-money sale's handler: the confirm panel closes; a short balance opens the not-enough
    /// panel; otherwise the item is granted, its result shown and the price spent.
    void sell(const ShopSales::Sale& sale);
    void BuyBoost1h2xFree();
    /// Shows the instant-cash preview of the span ("12 Hours", "3 Days", "7 Days").
    void openInstantCashPreview(const std::string& span);
    void CloseChestPanel();
    void closeCardSetPanel();
    void PlayClickSound();
    void PlayKatschingSound();
    /// The result panels of a processed real-money purchase.
    void showPurchaseResult(const std::string& productId);

    /// The shop panel the screen was opened with ("PanelToOpen" when it opened).
    std::string panelToOpen;
    bool shopSceneOpen = false;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    bool isBare() const { return _bare; }
    void onPurchaseFinished(const platform::PurchaseOutcome& outcome);
    void processWaitingPurchases();
    void saveGrant();
    void reportRevenue(const platform::Purchase& purchase);

    // Screen steps.
    void initializeScriptComponents();
    void handleCurrentLocationForShop();
    void restorePurchasesWhenAsked();
    void deactivateObjects();
    void confirmSaleBoosts(const std::string& boostName, bool free);
    void confirmSaleInstantCash(const std::string& span);
    void confirmSaleChest(const std::string& chestName);
    void confirmSaleCardSet(const std::string& cardSetName);
    void flyItemIcon(const char* imageName, int targetType, const char* panelName);
    void setText(std::string_view name, const std::string& text);
    void setSprite(std::string_view imageName, engine::SpriteRef sprite);
    void playSound(std::string_view objectName);

    /// The entries the frame shows or hides, taken once when the screen wakes.
    enum Entry
    {
        ChicagoPackEntry,
        HollywoodPackEntry,
        LasVegasPackEntry,
        DoubleIncomeEntry,
        WelcomePackEntry,
        BossPackEntry,
        OneTimeOfferEntry,
        CardPackOfferEntry,
        RemoveAdsEntry,
        RemoveBlockadesEntry,
        ChestOfferEntry,
        kEntryCount
    };
    void takeEntries();
    void showEntry(Entry entry, bool shown);

    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> _objects;
    std::array<engine::Ref<engine::GameObject>, kEntryCount> _entries;
    engine::Ref<GameManager> gameManager;
    /// The rarity (1 to 4) of the last chest or card set sold, for the fly-in of its result panel.
    int _rarityType = 1;
    int _storeListener = -1;
    bool _bare = false;
};
