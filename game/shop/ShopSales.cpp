/*
 * Sells shop items for boss money. A sale row names the price, the kind of item and the item's
 * name; the kind selects a lookup by name, and what is found goes to the manager for boosts,
 * instant cash, chests or card sets. Only sell touches the balance, so calling grant alone gives
 * the item for nothing. The tables are static, which keeps the pointers returned by the lookups
 * valid.
 */
#include "game/shop/ShopSales.h"

#include "game/collection/PosterCardSets.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/Service.h"
#include "game/rewards/BoostManager.h"
#include "game/rewards/InstantCashManager.h"

namespace
{
using Kind = BossMoneyPurchase;
using Item = ShopSales::Item;

constexpr const char* kTutorialScene = "A1";

// Expects the scale of rarity(), 1 to 4. The default branch serves 4 but would also turn 0 into a
// legendary chest, so the caller rules out 0 first.
void addChest(int rarity)
{
    IChestManager& chests = Service<IChestManager>::get();
    switch (rarity)
    {
    case 1:
        chests.addCommonChest();
        break;
    case 2:
        chests.addRareChest();
        break;
    case 3:
        chests.addEpicChest();
        break;
    default:
        chests.addLegendaryChest();
        break;
    }
}
} // namespace

// The last value of a row must be spelled exactly as the lookup for its kind expects, otherwise
// the sale ends as UnknownItem. "BuyIC3t", for example, carries "3 Days", which instantCash()
// resolves to 259200 seconds.
const std::vector<ShopSales::Sale>& ShopSales::sales()
{
    static const std::vector<Sale> all = {
        {"BuyBoost1h2x", "ConfirmPurchasePanel1h2x", 70, Kind::PowerUp1h2x, Item::Boost, "1h2x"},
        {"BuyBoost12h2x", "ConfirmPurchasePanel12h2x", 400, Kind::PowerUp12h2x, Item::Boost, "12h2x"},
        {"BuyBoost7d5x", "ConfirmPurchasePanel7d5x", 2700, Kind::PowerUp7d5x, Item::Boost, "7d5x"},
        {"BuyBoost1h10x", "ConfirmPurchasePanel1h10x", 300, Kind::PowerUp1h10x, Item::Boost, "1h10x"},
        {"BuyBoost12h10x", "ConfirmPurchasePanel12h10x", 1800, Kind::PowerUp12h10x, Item::Boost, "12h10x"},
        {"BuyBoost1h50x", "ConfirmPurchasePanel1h50x", 3000, Kind::PowerUp1h50x, Item::Boost, "1h50x"},
        {"BuyIC12h", "h12ICPanel", 500, Kind::InstantCash12h, Item::InstantCash, "12 Hours"},
        {"BuyIC3t", "d3ICPanel", 2000, Kind::InstantCash3d, Item::InstantCash, "3 Days"},
        {"BuyIC7t", "d7ICPanel", 3500, Kind::InstantCash7d, Item::InstantCash, "7 Days"},
        {"BuyCommonChest", "ConfirmPurchasePanelCommonChest", 150, Kind::CommonChest, Item::Chest, "CommonChest"},
        {"BuyRareChest", "ConfirmPurchasePanelRareChest", 300, Kind::RareChest, Item::Chest, "RareChest"},
        {"BuyEpicChest", "ConfirmPurchasePanelEpicChest", 1000, Kind::EpicChest, Item::Chest, "EpicChest"},
        {"BuyLegendaryChest", "ConfirmPurchasePanelLegendaryChest", 2000, Kind::LegendaryChest, Item::Chest,
         "LegendaryChest"},
        {"BuyCommonCardPack", "ConfirmPurchasePanelCommonCardPack", 200, Kind::CommonCardSet, Item::CardSet,
         "CommonCardSet"},
        {"BuyRareCardPack", "ConfirmPurchasePanelRareCardPack", 450, Kind::RareCardSet, Item::CardSet, "RareCardSet"},
        {"BuyEpicCardPack", "ConfirmPurchasePanelEpicCardPack", 1100, Kind::EpicCardSet, Item::CardSet, "EpicCardSet"},
        {"BuyLegendaryCardPack", "ConfirmPurchasePanelLegendaryCardPack", 2200, Kind::LegendaryCardSet, Item::CardSet,
         "LegendaryCardSet"},
    };
    return all;
}

// Handler names are compared whole and with case; null means that no sale belongs to the name.
const ShopSales::Sale* ShopSales::find(const std::string& handler)
{
    for (const Sale& s : sales())
        if (handler == s.handler)
            return &s;
    return nullptr;
}

// Factor and duration come from the table and are not parsed from the name, so a new boost needs a
// row here as well as one in sales(). For "7d5x" the factor is 5 and the duration 7 x 86400 =
// 604800 seconds.
const ShopSales::BoostKind* ShopSales::boost(const std::string& name)
{
    static const BoostKind kinds[] = {{"1h2x", 2, 3600.f},   {"12h2x", 2, 43200.f},   {"7d5x", 5, 604800.f},
                                      {"1h10x", 10, 3600.f}, {"12h10x", 10, 43200.f}, {"1h50x", 50, 3600.f}};
    for (const BoostKind& k : kinds)
        if (name == k.name)
            return &k;
    return nullptr;
}

// Accepts either spelling: "3 Days" from a sale row and "3d Instant Cash" from an item find the
// same entry.
const ShopSales::InstantCashKind* ShopSales::instantCash(const std::string& spanOrName)
{
    static const InstantCashKind kinds[] = {{"12 Hours", "12h Instant Cash", 43200.f},
                                            {"3 Days", "3d Instant Cash", 259200.f},
                                            {"7 Days", "7d Instant Cash", 604800.f}};
    for (const InstantCashKind& k : kinds)
        if (spanOrName == k.span || spanOrName == k.name)
            return &k;
    return nullptr;
}

// Counts from 1 so that 0 can mean no match. The whole name must fit: "RareChest" and
// "RareCardSet" both give 2, while "Rare" alone gives 0.
int ShopSales::rarity(const std::string& itemName)
{
    static const char* const kinds[] = {"Common", "Rare", "Epic", "Legendary"};
    for (int i = 0; i < 4; ++i)
        if (itemName == std::string(kinds[i]) + "Chest" || itemName == std::string(kinds[i]) + "CardSet")
            return i + 1;
    return 0;
}

// Returns false only when nothing was handed out, which is what lets sell leave the balance alone
// in that case.
bool ShopSales::grant(const Sale& sale)
{
    switch (sale.item)
    {
    case Item::Boost:
        if (const BoostKind* b = boost(sale.itemName))
        {
            BoostManager::getInstance().addBoostToList(BoostInfo(b->name, 1, b->factor, b->seconds));
            return true;
        }
        return false;
    case Item::InstantCash:
        if (const InstantCashKind* c = instantCash(sale.itemName))
        {
            InstantCashManager::getInstance().addItemToList(InstantCash(c->name, 1, c->seconds));
            return true;
        }
        return false;
    case Item::Chest:
        if (const int r = rarity(sale.itemName); r > 0)
        {
            addChest(r);
            return true;
        }
        return false;
    case Item::CardSet:
        if (const int r = rarity(sale.itemName); r > 0)
        {
            // Shifts the scale of 1 to 4 down to 0 to 3 before the cast: "RareCardSet" has rarity
            // 2 and is passed on as 1.
            PosterCardSets::getInstance().addNewPosterCardSet(static_cast<CardSetRarity>(r - 1));
            return true;
        }
        return false;
    }
    return false;
}

// The order matters. The balance is tested before anything is given, and the money is taken only
// after the grant has succeeded, so an unknown item costs nothing. The save comes last, when both
// changes are in place.
ShopSales::Status ShopSales::sell(const Sale& sale)
{
    const IdleNumber price(static_cast<double>(sale.price));
    if (!GameManager::hasEnoughBossMoneyToRemove(price))
        return Status::NotEnoughBossMoney;
    if (!grant(sale))
        return Status::UnknownItem;
    GameManager::removeBossMoney(price, sale.kind, true);
    // The spend and the item reach the game save together; a card set's own save comes first.
    Service<ISaveLoadManager>::get().Save(true, false);
    return Status::Sold;
}

void ShopSales::takeFreeBoost()
{
    IShopItemsManager& shop = Service<IShopItemsManager>::get();
    // Set before the shop items are saved below, so that the save comes after the change.
    shop.setFreeBoost(true);
    Service<IEventTrackingBase>::get().startTutorialEventRequest(TutorialStep::FreeGiftShop, kTutorialScene);
    shop.SaveShopItemsToJSON();
}
