#pragma once
// The shop's sales for boss money: boosts, instant cash, chests and card sets, one row each with
// its price and the kind its spend is tracked as. A sale grants the item, spends the price as a
// tracked spend and writes the game save at once; the free x2 boost is taken once and written with
// the shop state. The shop screen shows what a sale did.
#include "game/foundation/BossMoneyPurchase.h"

#include <string>
#include <vector>

class ShopSales
{
public:
    enum class Item
    {
        Boost,
        InstantCash,
        Chest,
        CardSet
    };

    struct Sale
    {
        /// The shop's handler (and button) name, e.g. "BuyBoost1h2x".
        const char* handler;
        /// The confirm panel the sale is bought from.
        const char* confirmPanel;
        int price;
        BossMoneyPurchase kind;
        Item item;
        /// The boost's name, the instant cash's span ("12 Hours"), the chest's or card set's name.
        const char* itemName;
    };

    struct BoostKind
    {
        const char* name;
        int factor;
        float seconds;
    };

    struct InstantCashKind
    {
        const char* span;
        const char* name;
        float seconds;
    };

    enum class Status
    {
        Sold,
        NotEnoughBossMoney,
        UnknownItem
    };

    /// The seventeen sales in shop order.
    static const std::vector<Sale>& sales();
    static const Sale* find(const std::string& handler);
    /// The boost of that name ("1h2x"), or nullptr.
    static const BoostKind* boost(const std::string& name);
    /// The instant cash of that span ("12 Hours") or name ("12h Instant Cash"), or nullptr.
    static const InstantCashKind* instantCash(const std::string& spanOrName);
    /// The rarity 1 (common) to 4 (legendary) of a chest or card-set name ("RareChest"), or 0.
    static int rarity(const std::string& itemName);

    /// Grants the item and spends its price (refused, changing nothing, when the balance is short).
    static Status sell(const Sale& sale);
    /// Marks the free x2 boost as taken (it adds no boost: the tutorial grants its own), reports the
    /// tutorial step and writes the shop state.
    static void takeFreeBoost();

private:
    static bool grant(const Sale& sale);
};
