#pragma once
// Stand-in of the in-app purchase store. Initialise it with the catalogue; once it has started it
// knows each product's price in the local currency. A purchase shows the store's sheet (the app is
// paused meanwhile) and ends in one outcome on `purchaseFinished`: success with a unique
// transaction id, cancelled or failed. A success stays pending until the game confirms it; a
// pending purchase is delivered again at the next start, so a purchase is never lost between the
// payment and the grant. One-time products are owned for good and come back through restore().
#include "platform/sdk/PurchaseLedger.h"
#include "platform/sdk/PurchaseTypes.h"
#include "platform/sdk/SdkModule.h"
#include "platform/sdk/SdkSignal.h"

#include <deque>
#include <map>
#include <optional>

namespace platform
{

class PurchaseStore : public SdkModule
{
public:
    static constexpr double kInitializeSeconds = 0.5;
    /// How long the purchase sheet is up before the store answers.
    static constexpr double kSheetSeconds = 1.0;
    static constexpr double kDefaultPriceAmount = 0.99;
    static constexpr const char* kDefaultCurrency = "EUR";

    PurchaseStore();
    static PurchaseStore& instance();

    // --- Store calls ---
    /// Starts the store with the catalogue; `initialized` follows, then every pending purchase is
    /// delivered again. Refused (false, logged) when the store was already initialised.
    bool initialize(std::vector<ProductDefinition> products);
    bool isInitialized() const { return _initialized; }
    /// initialize() was called and the store has not started yet.
    bool isInitializing() const { return _initializing; }
    /// The product with its price once the store has started; none before, or for an unknown id.
    std::optional<Product> product(const std::string& productId) const;
    /// The local price text; empty while it is not known.
    std::string priceText(const std::string& productId) const;
    /// Opens the purchase sheet. Returns false when the store refuses at once (not started,
    /// unknown product, one-time product owned, unconfirmed purchase of it, sheet already up);
    /// the outcome, also the refusal, always arrives on `purchaseFinished`.
    bool purchase(const std::string& productId);
    /// The game has granted the purchase: it is finished. False for an unknown or finished id.
    bool confirmPurchase(const std::string& transactionId);
    /// Delivers every owned one-time product again (as redelivered successes), then calls `done`
    /// with true; with false when the store has not started.
    void restore(std::function<void(bool)> done);
    bool isSheetShowing() const { return _sheetProduct.has_value(); }
    bool owns(const std::string& productId) const { return _ledger.owns(productId); }

    SdkSignal<> initialized;
    SdkSignal<const PurchaseOutcome&> purchaseFinished;

    // --- Test hooks ---
    struct PurchaseScript
    {
        PurchaseStatus status = PurchaseStatus::Success;
        std::string reason;
        static PurchaseScript success() { return {}; }
        static PurchaseScript cancel() { return {PurchaseStatus::Cancelled, "cancelled by the user"}; }
        static PurchaseScript fail(std::string why) { return {PurchaseStatus::Failed, std::move(why)}; }
    };
    /// The outcome of the next purchase sheet (each script is used once, in order; default success).
    void scriptNextPurchase(PurchaseScript script) { _scripts.push_back(std::move(script)); }
    /// The price a product shows once the store starts (default 0.99 EUR).
    void scriptPrice(const std::string& productId, double amount, const std::string& currency);

private:
    void finishInitialize(std::vector<ProductDefinition> products);
    void finishPurchase(const std::string& productId);
    void refuse(const std::string& productId, std::string reason);
    std::optional<std::string> refusalFor(const std::string& productId) const;

    bool _initializing = false;
    bool _initialized = false;
    std::map<std::string, Product> _products;
    std::map<std::string, Price> _scriptedPrices;
    std::deque<PurchaseScript> _scripts;
    std::optional<std::string> _sheetProduct;
    PurchaseLedger _ledger;
};

} // namespace platform
