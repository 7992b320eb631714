/*
 * Combines the store's outcome, caught by a listener, with the shop's own completion flag, which
 * callers poll through finished().
 */
#include "game/shop/OfferPurchase.h"

#include "engine/core/Engine.h"
#include "game/shop/ShopManager.h"
#include "platform/sdk/PurchaseStore.h"

OfferPurchase::~OfferPurchase()
{
    stopListening();
}

void OfferPurchase::start()
{
    stopListening();
    _outcome = false;
    _succeeded = false;
    ShopManager::setPurchaseComplete(false);
    // Connected before the purchase begins, so an outcome reported during that call isn't missed.
    _listener = platform::PurchaseStore::instance().purchaseFinished.connect(
        [this](const platform::PurchaseOutcome& outcome)
        {
            if (outcome.productId != _productId || outcome.redelivered)
                return;
            _outcome = true;
            _succeeded = outcome.status == platform::PurchaseStatus::Success;
            stopListening();
        });
    ShopManager::BuyProductID(_productId);
}

bool OfferPurchase::finished() const
{
    // A cancel finishes at once; a success stays unfinished until purchaseComplete is set too.
    return _outcome && (!_succeeded || ShopManager::purchaseComplete());
}

void OfferPurchase::stopListening()
{
    if (_listener < 0)
        return;
    // Without a store module only the id is dropped.
    if (platform::PurchaseStore* store = engine::Engine::current().module<platform::PurchaseStore>())
        store->purchaseFinished.disconnect(_listener);
    _listener = -1;
}
