/*
 * Keeps the shop's products in one fixed table and answers every question from it. products()
 * hands out the table itself, find() searches it by store id, and definitions() reduces it to the
 * id and kind that the store is initialised with. Nothing changes the table after it is built, so
 * a pointer from find() stays good until the program ends.
 */
#include "game/shop/ShopCatalogue.h"

namespace
{
using Kind = platform::ProductKind;
}

const std::vector<ShopCatalogue::Product>& ShopCatalogue::products()
{
    // Built once, on the first call. A product without a row here is neither found by find() nor
    // passed on by definitions().
    static const std::vector<Product> all = {
        {bossMoney300, Kind::Consumable, "bossmoney300Text"},
        {bossMoney600, Kind::Consumable, "bossmoney600Text"},
        {bossMoney1500, Kind::Consumable, "bossmoney1500Text"},
        {bossMoney3000, Kind::Consumable, "bossmoney3000Text"},
        {bossMoney9000, Kind::Consumable, "bossmoney9000Text"},
        {bossMoney18000, Kind::Consumable, "bossmoney18000Text"},
        {bosspack, Kind::OneTime, "bosspackText"},
        {chicagopack, Kind::OneTime, "chicagoText"},
        {welcomepack, Kind::OneTime, "welcomepackText"},
        {doubleincome, Kind::OneTime, "doubleIncomeText"},
        {removeads, Kind::OneTime, "removeAdsText"},
        {removebarriers, Kind::OneTime, "removeBarrierText"},
        {chestoffer, Kind::OneTime, "chestOfferText"},
        {cardpackoffer, Kind::OneTime, "cardPackOfferText"},
        {hollywoodpack, Kind::OneTime, "HollywoodPackagePriceText"},
        {oneTimeOffer, Kind::OneTime, "OneTimeOfferPriceText"},
        {ticketOffer, Kind::Consumable, ""},
        {lasvegaspack, Kind::OneTime, "LasVegasPackagePriceText"},
    };
    return all;
}

const ShopCatalogue::Product* ShopCatalogue::find(const std::string& productId)
{
    // Compares the text of the store id, not the constant's name: "bm300" finds the first row,
    // "bossMoney300" finds nothing.
    for (const Product& p : products())
        if (productId == p.id)
            return &p;
    return nullptr;
}

std::vector<platform::ProductDefinition> ShopCatalogue::definitions()
{
    std::vector<platform::ProductDefinition> all;
    for (const Product& p : products())
        all.push_back({p.id, p.kind});
    return all;
}
