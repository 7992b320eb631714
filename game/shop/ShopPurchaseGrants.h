#pragma once
// What each real-money product grants: boosts and instant cash one unit per call, boss money, the
// open city's cash for a span of its idle income, chests and card sets, the shop-state flags and the
// tutorial settings that mark a pack as bought. Grants change memory only; the caller saves.
#include <string>

class ShopPurchaseGrants
{
public:
    /// Grants the product; false for an id the grant table does not know (nothing changed).
    static bool grant(const std::string& productId);
    /// A one-time product whose flag is already set: a delivery of it again must grant nothing.
    static bool alreadyOwned(const std::string& productId);
    /// The open city's cash for `seconds` of its idle income, as the packs pay it: 5 x the city's
    /// idle cash per second x seconds.
    static double cityCashFor(double seconds);
};
