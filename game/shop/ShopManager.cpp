// The store side of ShopManager: the bare instance, the purchase start, and the grant of every
// completed purchase with its save, its payment record and its confirmation.
#include "game/shop/ShopManager.h"

#include "engine/core/Engine.h"
#include "engine/core/FileCommit.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/foundation/ZylLogger.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/ShopPurchaseGrants.h"
#include "platform/device/AdvertisingIdService.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/PurchaseStore.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

#include <algorithm>
#include <deque>
#include <sstream>
#include <vector>

namespace
{
struct ShopState
{
    bool startedInAppPurchase = false;
    bool purchaseComplete = false;
    engine::Ref<ShopManager> bare;
    engine::Ref<ShopManager> screen;
    /// Completed purchases waiting for a business scene.
    std::deque<platform::Purchase> waiting;
};

ShopState& shopState()
{
    return engine::processState<ShopState>();
}

// The bare instance answers as the game's IShopManager from the first question on; before a scene
// exists to keep it in, the neutral answer stands in (the bare instance installs itself when made).
const Service<IShopManager>::Provider g_provider(
    [](IShopManager& neutral) -> IShopManager&
    {
        ShopManager* bare = ShopManager::getInstance();
        if (!bare)
            return neutral;
        bare->setStartedInAppPurchase(neutral.startedInAppPurchase());
        return *bare;
    });

std::vector<std::string> grantedPurchases()
{
    std::vector<std::string> ids;
    std::istringstream list(SecurePlayerPrefs::GetString(ShopManager::kGrantedPurchasesPref));
    for (std::string id; std::getline(list, id, ',');)
        if (!id.empty())
            ids.push_back(id);
    return ids;
}

void storeGrantedPurchases(const std::vector<std::string>& ids)
{
    std::string joined;
    for (const std::string& id : ids)
        joined += (joined.empty() ? "" : ",") + id;
    SecurePlayerPrefs::SetString(ShopManager::kGrantedPurchasesPref, joined);
    engine::PlayerPrefs::Save();
}

bool isGranted(const std::string& transactionId)
{
    const std::vector<std::string> ids = grantedPurchases();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void noteGranted(const std::string& transactionId)
{
    std::vector<std::string> ids = grantedPurchases();
    ids.push_back(transactionId);
    storeGrantedPurchases(ids);
}

void forgetGranted(const std::string& transactionId)
{
    std::vector<std::string> ids = grantedPurchases();
    std::erase(ids, transactionId);
    storeGrantedPurchases(ids);
}

bool businessSceneLoaded()
{
    SaveLoadManager* saves = SaveLoadManager::find();
    return saves && saves->isBusinessScene() && SaveLoadManager::SceneLoaded() && GameManager::find();
}

bool logsPass(const std::string& productId)
{
    using C = ShopCatalogue;
    for (const char* quiet : {C::chestoffer, C::cardpackoffer, C::removeads, C::removebarriers, C::testsubscription})
        if (productId == quiet)
            return false;
    return true;
}
} // namespace

ShopManager* ShopManager::getInstance()
{
    ShopState& state = shopState();
    if (ShopManager* known = state.bare.get())
        return known;
    engine::Scene* scene = engine::SceneManager::instance().activeScene();
    if (!scene)
        return nullptr;
    engine::GameObject& object = scene->createRoot(kObjectName);
    engine::GameObject::dontDestroyOnLoad(&object);
    ShopManager& bare = object.addComponent<ShopManager>(true);
    state.bare = &bare;
    // At once, not only when it wakes: inside a scene build the waking comes after the builder.
    Service<IShopManager>::install(bare);
    return &bare;
}

ShopManager* ShopManager::screen()
{
    return shopState().screen.get();
}

bool ShopManager::purchaseComplete()
{
    return shopState().purchaseComplete;
}

void ShopManager::setPurchaseComplete(bool complete)
{
    shopState().purchaseComplete = complete;
}

bool ShopManager::startedInAppPurchase() const
{
    return shopState().startedInAppPurchase;
}

void ShopManager::setStartedInAppPurchase(bool started)
{
    shopState().startedInAppPurchase = started;
}

void ShopManager::InitializePurchasing()
{
    platform::PurchaseStore& store = platform::PurchaseStore::instance();
    if (!store.isInitialized() && !store.isInitializing())
        store.initialize(ShopCatalogue::definitions());
}

void ShopManager::BuyProductID(const std::string& productId)
{
    shopState().startedInAppPurchase = true;
    ZylLogger::Info("Purchasing product asychronously: '" + productId + "'");
    platform::PurchaseStore::instance().purchase(productId);
}

std::string ShopManager::getLocalizedText(const std::string& productId)
{
    return platform::PurchaseStore::instance().priceText(productId);
}

void ShopManager::onPurchaseFinished(const platform::PurchaseOutcome& outcome)
{
    if (outcome.status != platform::PurchaseStatus::Success)
    {
        ZylLogger::Info("The purchase of '" + outcome.productId + "' did not complete: " + outcome.reason);
        return;
    }
    shopState().waiting.push_back(outcome.purchase);
    processWaitingPurchases();
}

// Outcomes wait while no business scene is loaded: a grant pays the open city and writes its saves.
void ShopManager::processWaitingPurchases()
{
    std::deque<platform::Purchase>& waiting = shopState().waiting;
    while (!waiting.empty() && businessSceneLoaded())
    {
        const platform::Purchase purchase = waiting.front();
        waiting.pop_front();
        ProcessPurchase(purchase);
    }
}

void ShopManager::ProcessPurchase(const platform::Purchase& purchase)
{
    const std::string& id = purchase.productId;
    platform::PurchaseStore& store = platform::PurchaseStore::instance();
    if (isGranted(purchase.transactionId) || ShopPurchaseGrants::alreadyOwned(id))
    {
        ZylLogger::Info("ProcessPurchase: '" + id + "' was granted before; only confirmed");
        store.confirmPurchase(purchase.transactionId);
        forgetGranted(purchase.transactionId);
        return;
    }
    reportRevenue(purchase);
    bool known = false;
    {
        // The grant, its saves and the noted id are one commit: a kill before it leaves the payment
        // unconfirmed in the store, which delivers it again; a kill after it finds the id noted.
        engine::FileCommit grant;
        known = ShopPurchaseGrants::grant(id);
        saveGrant();
        noteGranted(purchase.transactionId);
    }
    if (!known)
        ZylLogger::Warning("ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
    else if (logsPass(id))
        ZylLogger::Fine("ProcessPurchase: PASS. Product: '" + id + "'");
    if (ShopManager* open = screen(); open && open->shopSceneOpen)
        open->showPurchaseResult(id);
    passInAppPurchaeToEventTracker(purchase, known && id != ShopCatalogue::testsubscription ? id : std::string());
    shopState().purchaseComplete = true;
    store.confirmPurchase(purchase.transactionId);
    forgetGranted(purchase.transactionId);
}

// Everything a grant can change: the game save (boss money, cash, boosts, instant cash, chests,
// the all-time boosts), the shop state and the tutorial settings. Card sets save themselves.
void ShopManager::saveGrant()
{
    if (SaveLoadManager* saves = SaveLoadManager::find())
        saves->Save(true, false);
    Service<IShopItemsManager>::get().SaveShopItemsToJSON();
    TutorialSettings::getInstance().Save(false);
}

void ShopManager::reportRevenue(const platform::Purchase& purchase)
{
    const std::string token = platform::Settings::current().getString(platform::SettingKey::kAttributionTokenPurchase);
    if (token.empty())
        return;
    platform::Attribution::instance().trackRevenue(token, purchase.price.amount, purchase.price.currency,
                                                   purchase.transactionId);
}

bool ShopManager::wasPackageOffered(const std::string& packageName) const
{
    return panelToOpen == packageName;
}

// The open screen lends the panel it was opened with: a product bought on its own panel was offered.
void ShopManager::passInAppPurchaeToEventTracker(const platform::Purchase& purchase,
                                                 const std::string& nameOfSelectedPackage)
{
    if (!nameOfSelectedPackage.empty())
    {
        ShopManager* open = screen();
        ShopManager& lender = open ? *open : *this;
        const bool offered = lender.wasPackageOffered(nameOfSelectedPackage);
        lender.panelToOpen.clear();
        const InAppPurchase record{nameOfSelectedPackage, purchase.price.amount, purchase.price.currency, 1, "Shop"};
        const PaymentsDataForm form{platform::AdvertisingIdService::makeUuid(), purchase.transactionId, offered,
                                    record};
        Service<IEventTrackingBase>::get().startPaymentEventRequest(form);
    }
    shopState().startedInAppPurchase = false;
}

void ShopManager::awake()
{
    if (isBare())
    {
        _storeListener = platform::PurchaseStore::instance().purchaseFinished.connect(
            [this](const platform::PurchaseOutcome& outcome) { onPurchaseFinished(outcome); });
        return;
    }
    shopState().screen = this;
    initializeScriptComponents();
    handleCurrentLocationForShop();
    restorePurchasesWhenAsked();
}

void ShopManager::start()
{
    if (!isBare())
        SetLocalizedPrices();
}

void ShopManager::update()
{
    if (isBare())
        processWaitingPurchases();
    else
        deactivateObjects();
}

void ShopManager::onDestroy()
{
    if (_storeListener >= 0)
        if (platform::PurchaseStore* store = engine::Engine::current().module<platform::PurchaseStore>())
            store->purchaseFinished.disconnect(_storeListener);
    if (isBare())
        Service<IShopManager>::uninstall(*this);
    if (shopState().screen.get() == this)
        shopState().screen = nullptr;
}
