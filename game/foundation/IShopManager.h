#pragma once
// The store bridge as the foundation sees it; ShopManager implements it (installed through
// Service<IShopManager>): the flag that a store purchase screen is in front (while it is set the
// pause it causes does no save work) and the store's one-time set-up, which every GameManager asks
// for when it is made. The neutral answer keeps the flag it is given and sets nothing up.
class IShopManager
{
public:
    virtual ~IShopManager() = default;
    virtual bool startedInAppPurchase() const { return _started; }
    virtual void setStartedInAppPurchase(bool started) { _started = started; }
    /// Initialises the store with the catalogue once; later calls change nothing.
    virtual void InitializePurchasing() {}

private:
    bool _started = false;
};
