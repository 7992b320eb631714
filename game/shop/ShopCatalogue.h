#pragma once
// The real-money products the shop sells, in catalogue order: the store's product id, whether it
// can be bought again once confirmed (consumable) or once for good (one-time), and the price label
// of the shop screen that shows its price text (empty: the product's own dialog shows it). The two
// deliveries grant nothing and are not sold; the club subscription is granted but never offered.
#include "platform/sdk/PurchaseTypes.h"

#include <string>
#include <vector>

class ShopCatalogue
{
public:
    struct Product
    {
        const char* id;
        platform::ProductKind kind;
        /// The price label under the shop panel, or "" when the screen has none.
        const char* priceLabel;
    };

    static constexpr const char* bossMoney300 = "bm300";
    static constexpr const char* bossMoney600 = "bm600";
    static constexpr const char* bossMoney1500 = "bm1500";
    static constexpr const char* bossMoney3000 = "bm3000";
    static constexpr const char* bossMoney9000 = "bm9000";
    static constexpr const char* bossMoney18000 = "bm18000";
    static constexpr const char* bosspack = "bosspack";
    static constexpr const char* chicagopack = "chicagopack";
    static constexpr const char* welcomepack = "welcomepack";
    static constexpr const char* doubleincome = "doubleincome";
    static constexpr const char* removeads = "removeads";
    static constexpr const char* removebarriers = "removebarriers";
    static constexpr const char* chestoffer = "mediumchestoffer";
    static constexpr const char* cardpackoffer = "cardpackoffer";
    static constexpr const char* hollywoodpack = "hollywoodpack";
    static constexpr const char* oneTimeOffer = "onetimeoffer";
    static constexpr const char* ticketOffer = "ticketoffer";
    static constexpr const char* lasvegaspack = "lasvegaspack";
    static constexpr const char* testsubscription = "testsubscription2";

    /// The products offered for sale, in catalogue order.
    static const std::vector<Product>& products();
    /// The product of that id, or nullptr (also for the club subscription, which is not sold).
    static const Product* find(const std::string& productId);
    /// The catalogue as the store is initialised with it.
    static std::vector<platform::ProductDefinition> definitions();
};
