#pragma once
// The store bridge's flag that a store purchase screen is in front; ShopManager implements it
// (installed through Service<IShopManager>). While it is set the pause it causes does no save work.
// The neutral answer keeps the flag it is given (nothing sets it before the shop exists).
class IShopManager
{
public:
    virtual ~IShopManager() = default;
    virtual bool startedInAppPurchase() const { return _started; }
    virtual void setStartedInAppPurchase(bool started) { _started = started; }

private:
    bool _started = false;
};
