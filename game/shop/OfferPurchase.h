#pragma once
// The real-money purchase an offer panel waits for. start() clears ShopManager's purchaseComplete,
// starts the purchase of the panel's product and listens for that product's outcome only: a cancel
// or a failure ends the wait with nothing bought; a success ends it once the shop has granted the
// purchase (purchaseComplete set). A completion left over from an earlier purchase, or one of
// another product, never passes for the panel's own.
#include <string>
#include <utility>

class OfferPurchase
{
public:
    explicit OfferPurchase(std::string productId) : _productId(std::move(productId)) {}
    ~OfferPurchase();
    OfferPurchase(const OfferPurchase&) = delete;
    OfferPurchase& operator=(const OfferPurchase&) = delete;

    /// Starts the purchase; a purchase still awaited is replaced by the new one.
    void start();
    /// The outcome has arrived: refused, cancelled or failed, or granted.
    bool finished() const;
    /// Finished with the product granted.
    bool bought() const { return finished() && _succeeded; }
    const std::string& productId() const { return _productId; }

private:
    void stopListening();

    std::string _productId;
    int _listener = -1;
    bool _outcome = false;
    bool _succeeded = false;
};
