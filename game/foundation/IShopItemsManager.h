#pragma once
// What the foundation asks of the shop state; ShopItemsManager implements it (installed through
// Service<IShopItemsManager>). Neutral answers: nothing owned (so no remove-ads: videos are shown),
// and the one-time offer counts as activated, so no offer opens before the shop exists.
class IShopItemsManager
{
public:
    virtual ~IShopItemsManager() = default;
    virtual bool oneTimeOfferPack() const { return false; }
    /// The remove-ads package is owned: every rewarded-video requestor grants at once.
    virtual bool removeads() const { return false; }
    virtual bool oneTimeOfferActivated() const { return true; }
    virtual void activateOneTimeOffer() {}
};
