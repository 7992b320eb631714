#include "platform/sdk/PurchaseStore.h"

#include "engine/core/Log.h"
#include "platform/sdk/PriceText.h"

namespace platform
{

PurchaseStore::PurchaseStore() : _ledger(dataFile(PurchaseLedger::kFileName)) {}

PurchaseStore& PurchaseStore::instance()
{
    return instanceOf<PurchaseStore>();
}

void PurchaseStore::scriptPrice(const std::string& productId, double amount, const std::string& currency)
{
    _scriptedPrices[productId] = Price{amount, currency, PriceText::format(amount, currency)};
}

bool PurchaseStore::initialize(std::vector<ProductDefinition> products)
{
    if (_initializing || _initialized)
    {
        engine::Log::warning("purchase store: already initialised");
        return false;
    }
    _initializing = true;
    post(kInitializeSeconds,
         [this, products = std::move(products)]() mutable { finishInitialize(std::move(products)); });
    return true;
}

void PurchaseStore::finishInitialize(std::vector<ProductDefinition> products)
{
    const Price fallback{kDefaultPriceAmount, kDefaultCurrency,
                         PriceText::format(kDefaultPriceAmount, kDefaultCurrency)};
    for (ProductDefinition& definition : products)
    {
        auto scripted = _scriptedPrices.find(definition.id);
        Price price = scripted != _scriptedPrices.end() ? scripted->second : fallback;
        const std::string id = definition.id;
        _products[id] = Product{std::move(definition), std::move(price)};
    }
    _initializing = false;
    _initialized = true;
    initialized.emit();
    // Copy: a listener may confirm (and so remove) a purchase while the list is delivered.
    const std::vector<Purchase> pending = _ledger.pending();
    for (const Purchase& p : pending)
        purchaseFinished.emit(PurchaseOutcome{PurchaseStatus::Success, p.productId, p, {}, true});
}

std::optional<Product> PurchaseStore::product(const std::string& productId) const
{
    auto it = _products.find(productId);
    if (it == _products.end())
        return std::nullopt;
    return it->second;
}

std::string PurchaseStore::priceText(const std::string& productId) const
{
    auto it = _products.find(productId);
    return it == _products.end() ? std::string{} : it->second.price.text;
}

std::optional<std::string> PurchaseStore::refusalFor(const std::string& productId) const
{
    if (!_initialized)
        return "the store has not started";
    if (_sheetProduct)
        return "another purchase is in progress";
    auto it = _products.find(productId);
    if (it == _products.end())
        return "unknown product: " + productId;
    if (it->second.definition.kind == ProductKind::OneTime && _ledger.owns(productId))
        return "already owned: " + productId;
    if (_ledger.hasPending(productId))
        return "a purchase of " + productId + " is not yet confirmed";
    return std::nullopt;
}

bool PurchaseStore::purchase(const std::string& productId)
{
    if (std::optional<std::string> reason = refusalFor(productId))
    {
        refuse(productId, std::move(*reason));
        return false;
    }
    _sheetProduct = productId;
    owner().pause(true);
    post(kSheetSeconds, [this, productId] { finishPurchase(productId); });
    return true;
}

void PurchaseStore::refuse(const std::string& productId, std::string reason)
{
    engine::Log::info("purchase store: " + productId + " refused: " + reason);
    post(0.0,
         [this, productId, reason = std::move(reason)] {
             purchaseFinished.emit(PurchaseOutcome{PurchaseStatus::Failed, productId, {}, reason, false});
         });
}

void PurchaseStore::finishPurchase(const std::string& productId)
{
    PurchaseScript script;
    if (!_scripts.empty())
    {
        script = std::move(_scripts.front());
        _scripts.pop_front();
    }
    PurchaseOutcome outcome{script.status, productId, {}, script.reason, false};
    if (script.status == PurchaseStatus::Success)
    {
        const Product& p = _products.at(productId);
        outcome.purchase = _ledger.record(productId, p.price, p.definition.kind == ProductKind::OneTime,
                                          owner().clock().utcNowTicks());
    }
    _sheetProduct.reset();
    owner().pause(false);
    purchaseFinished.emit(outcome);
}

bool PurchaseStore::confirmPurchase(const std::string& transactionId)
{
    return _ledger.confirm(transactionId);
}

void PurchaseStore::restore(std::function<void(bool)> done)
{
    post(0.0,
         [this, done = std::move(done)]
         {
             const bool ok = _initialized;
             if (!ok)
                 engine::Log::warning("purchase store: restore before the store has started");
             const std::map<std::string, Purchase> owned = ok ? _ledger.owned() : std::map<std::string, Purchase>{};
             for (const auto& [id, p] : owned)
                 purchaseFinished.emit(PurchaseOutcome{PurchaseStatus::Success, id, p, {}, true});
             if (done)
                 done(ok);
         });
}

} // namespace platform
