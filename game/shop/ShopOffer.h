#pragma once
// A dated shop offer: its name (the row's title, the name of its picture under "ShopOffers/" and
// the key a tap buys by), the window in which it shows (local ticks, both ends excluded) and what
// it grants.
#include "engine/core/DeviceClock.h"
#include "game/shop/ShopPackage.h"

#include <cstdint>
#include <string>
#include <utility>

class ShopOffer
{
public:
    ShopOffer(std::string name, int64_t timeOut, int64_t activation, std::string id, bool active, ShopPackage package)
        : productName(std::move(name)), timeOutDate(timeOut), activationDate(activation), productID(std::move(id)),
          isActive(active), shopPackage(std::move(package))
    {
    }

    /// The local time lies inside the window, both ends excluded.
    bool getActivationStatus() const
    {
        const int64_t now = engine::DeviceClock::now();
        return activationDate < now && timeOutDate > now;
    }
    int64_t getTimeOutDate() const { return timeOutDate; }
    const ShopPackage& getShopItemList() const { return shopPackage; }
    const std::string& getProductName() const { return productName; }

private:
    std::string productName;
    int64_t timeOutDate;
    int64_t activationDate;
    /// Kept with the offer; the built-in offer's equals its name.
    std::string productID;
    /// Kept with the offer; the window alone decides whether it shows.
    bool isActive;
    ShopPackage shopPackage;
};
