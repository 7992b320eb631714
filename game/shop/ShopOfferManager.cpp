/*
 * Writes each offer into the scene row of the same index and turns a tap on it into a grant.
 * Control runs from start through setShopOffers to fillRow, whose button listener calls buyProduct
 * with the offer's name; buyProduct picks the package, and addProducts grants it, saves and passes
 * it on to showProducts. Granting and showing read the same package with the same chest rarity
 * test, so a change to one has to be made in the other. Scene objects may be missing: they are
 * checked before use, and a grant goes through even without a result panel.
 */
#include "game/shop/ShopOfferManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/LocalDate.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/rewards/BoostManager.h"
#include "game/rewards/BoostSprites.h"
#include "game/rewards/InstantCashManager.h"

#include <cstdlib>
#include <string>

namespace
{
constexpr long kSecondsPerDay = 86400;
constexpr const char* kOfferName = "shopOffer2";

template <class T> T* componentAt(engine::GameObject& parent, const char* name)
{
    engine::GameObject* child = parent.findChild(name);
    return child ? child->getComponent<T>() : nullptr;
}

template <class T> T* componentOfChild(engine::GameObject& parent, size_t index)
{
    // The index is tested before child() is called, so a row with fewer children gives null.
    return index < parent.childCount() ? parent.child(index)->getComponent<T>() : nullptr;
}

/// Two digits at least, the sign before them ("05", "-05").
std::string twoDigits(long value)
{
    // The sign is taken off first so that only digits count for the padding: -5 becomes "-", "0"
    // and "5", while 123 stays as it is.
    const std::string digits = std::to_string(std::labs(value));
    return (value < 0 ? "-" : "") + std::string(digits.size() < 2 ? 1 : 0, '0') + digits;
}

void setText(engine::GameObject& row, const char* name, const std::string& value)
{
    if (engine::Text* text = componentAt<engine::Text>(row, name))
        text->setText(value);
}
} // namespace

void ShopOfferManager::start()
{
    // Has to come before the offer is created, because ShopOffer keeps its own copy of the
    // package; later changes to _shopPackage1 would not reach the offer.
    createFirstShopPackage();
    // The end of the window is passed before its beginning, as the constructor of ShopOffer
    // expects.
    _allShopOffers.emplace_back(kOfferName, LocalDate::ticksOf(2021, 7, 1), LocalDate::ticksOf(2021, 6, 1), kOfferName,
                                false, _shopPackage1);
    setShopOffers();
}

void ShopOfferManager::createFirstShopPackage()
{
    _shopPackage1.createChest({ChestInfo::Common});
    // The arguments are name, amount, factor and seconds: two boosts of factor 10 lasting 3600
    // seconds. addProducts hands them over as two single boosts, while showProducts gives the pair
    // one row.
    _shopPackage1.createBoostInfoItem(BoostInfo("1h10x", 2, 10, 3600.f));
    // An amount of 0 adds neither boss money nor a row on the result panel.
    _shopPackage1.addBossMoney(0);
}

void ShopOfferManager::setShopOffers()
{
    engine::GameObject* parent = shopOffersParent.get();
    for (size_t i = 0; i < _allShopOffers.size(); ++i)
    {
        // Checked for each offer, so without a parent every offer is logged and the loop still
        // ends normally.
        if (!parent || i >= parent->childCount())
        {
            ZylLogger::Warning("ShopOfferManager: the offer '" + _allShopOffers[i].getProductName() +
                               "' has no row; it is not shown");
            continue;
        }
        fillRow(*parent->child(i), _allShopOffers[i]);
    }
}

void ShopOfferManager::fillRow(engine::GameObject& row, const ShopOffer& offer)
{
    // The window is looked at only here, while the row is filled. A hidden row still gets its
    // texts, picture and listener.
    if (!offer.getActivationStatus())
        row.setActive(false);
    setText(row, "Text", offer.getProductName());
    // Negative once the window has ended. The division to whole seconds drops the fraction.
    const int64_t ticksLeft = offer.getTimeOutDate() - engine::DeviceClock::now();
    setText(row, "TimeLeft", TimeSpanToString(static_cast<long>(ticksLeft / engine::DeviceClock::kTicksPerSecond)));
    if (engine::Image* image = componentAt<engine::Image>(row, "ContentImage"))
        image->setSprite(engine::spriteFromPath("ShopOffers/" + offer.getProductName()));
    // The name is captured by value, so the listener does not depend on the offer staying at its
    // place in the vector. It does hold this manager, which must outlive the button's use. Each
    // call adds another listener, so a row should be filled once.
    if (engine::Button* button = componentAt<engine::Button>(row, "Button"))
        button->onClick.addListener([this, name = offer.getProductName()] { buyProduct(name); });
}

std::string ShopOfferManager::TimeSpanToString(long seconds)
{
    // The parts of the span as a clock shows them; a negative span has negative parts.
    const long minutes = (seconds / 60) % 60;
    // 86399 seconds give "23h:59m:59.0s", and 86400 already take the other form, "1d:0h:00m".
    // Division truncates toward zero, so -90 gives "0h:-01m:-30.0s".
    if (seconds < kSecondsPerDay)
        return std::to_string(seconds / 3600) + "h:" + twoDigits(minutes) + "m:" + twoDigits(seconds % 60) + ".0s";
    return std::to_string(seconds / kSecondsPerDay) + "d:" + std::to_string((seconds / 3600) % 24) +
           "h:" + twoDigits(minutes) + "m";
}

void ShopOfferManager::buyProduct(const std::string& productID)
{
    // Stays a default package when no name matches, and still goes through addProducts, which
    // saves the game and opens the panel.
    ShopPackage package;
    for (const ShopOffer& offer : _allShopOffers)
        if (offer.getProductName() == productID)
            package = offer.getShopItemList();
    addProducts(package);
}

void ShopOfferManager::addProducts(const ShopPackage& items)
{
    IChestManager& chests = Service<IChestManager>::get();
    // Rarities outside Common to Legendary are skipped, as they are in showProducts.
    for (const ShopPackage::Chest& chest : items.getChestList())
        if (chest.rarity >= ChestInfo::Common && chest.rarity <= ChestInfo::Legendary)
            chests.addChest(chest.rarity);
    // An entry of amount n is added as n boosts of amount 1, so each can be handled on its own.
    for (const BoostInfo& boost : items.getBoostInfoList())
        for (int i = 0; i < boost.amount; ++i)
            BoostManager::getInstance().addBoostToList(BoostInfo(boost.name, 1, boost.factor, boost.durationInSeconds));
    for (const InstantCash& cash : items.getInstantCashList())
        for (int i = 0; i < cash.amount; ++i)
            InstantCashManager::getInstance().addItemToList(InstantCash(cash.name, 1, cash.durationInSeconds));
    if (items.getAmount() > 0)
        GameManager::addBossMoney(IdleNumber(items.getAmount()));
    // Comes after all the grants, so one save covers the whole package, and before the panel is
    // touched.
    Service<ISaveLoadManager>::get().Save(true, false);
    showProducts(items);
}

void ShopOfferManager::showProducts(const ShopPackage& items)
{
    engine::GameObject* panel = offerPanel.get();
    if (!panel)
        return;
    panel->setActive(true);
    if (engine::GameObject* list = panel->findChild(kOfferListPath))
        for (size_t i = 0; i < list->childCount(); ++i)
            list->child(i)->setActive(false); // the rows of an earlier grant
    // The next free row. It advances only for items that are shown, so a skipped chest leaves no
    // gap.
    int p = 0;
    for (const ShopPackage::Chest& chest : items.getChestList())
        if (chest.rarity >= ChestInfo::Common && chest.rarity <= ChestInfo::Legendary)
            setOfferPanelValues(p++, static_cast<ShopItemTypes>(chest.rarity), items, 0);
    // Counts list entries, not their amounts: a boost of amount 2 takes one row.
    for (size_t k = 0; k < items.getBoostInfoList().size(); ++k)
        setOfferPanelValues(p++, ShopItemTypes::PowerUp, items, static_cast<int>(k));
    // Row numbers continue after the boosts. With one chest, one boost and two instant-cash
    // entries, the cash takes rows 2 and 3 and boss money row 4.
    const int instantCash = static_cast<int>(items.getInstantCashList().size());
    for (int k = 0; k < instantCash; ++k)
        setOfferPanelValues(p + k, ShopItemTypes::InstantCash, items, k);
    p += instantCash;
    if (items.getAmount() > 0)
        setOfferPanelValues(p, ShopItemTypes::BossMoney, items, 0);
}

void ShopOfferManager::setOfferPanelValues(int position, ShopItemTypes type, const ShopPackage& items,
                                           int positionInList)
{
    engine::GameObject* panel = offerPanel.get();
    engine::GameObject* list = panel ? panel->findChild(kOfferListPath) : nullptr;
    if (!list || position < 0 || static_cast<size_t>(position) >= list->childCount())
    {
        ZylLogger::Warning("ShopOfferManager: the result panel has no row " + std::to_string(position) + " for '" +
                           getNameForItem(type) + "'; it is not shown");
        return;
    }
    engine::GameObject& row = *list->child(static_cast<size_t>(position));
    row.setActive(true);
    // The children are taken by index: 0 name, 1 picture, 2 amount. ShopOffersLayout creates them
    // in that order.
    if (engine::Text* name = componentOfChild<engine::Text>(row, 0))
        name->setText(getNameForItem(type));
    if (engine::Image* picture = componentOfChild<engine::Image>(row, 1))
        picture->setSprite(getSpriteForItem(type, items, position, positionInList));
    if (engine::Image* amount = componentOfChild<engine::Image>(row, 2))
        amount->setSprite(getAmountOfItem(type, items, position));
}

std::string ShopOfferManager::getNameForItem(ShopItemTypes type)
{
    static const char* const kNames[] = {"Common Chest", "Rare Chest", "Epic Chest",  "Legendary Chest",
                                         "Power Up",     "Boss Money", "Instant Cash"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < 7 ? kNames[index] : "";
}

engine::SpriteRef ShopOfferManager::itemSprite(size_t index) const
{
    return index < itemSprites.size() ? itemSprites[index] : nullptr;
}

engine::SpriteRef ShopOfferManager::getSpriteForItem(ShopItemTypes type, const ShopPackage& items, int,
                                                     int positionInList) const
{
    switch (type)
    {
    case ShopItemTypes::CommonChest:
    case ShopItemTypes::RareChest:
    case ShopItemTypes::EpicChest:
    case ShopItemTypes::LegendaryChest:
        // Slot 0 holds boss money, so the chests are shifted by one: a common chest, value 0, uses
        // slot 1.
        return itemSprite(static_cast<size_t>(type) + 1);
    case ShopItemTypes::BossMoney:
        return itemSprite(0);
    case ShopItemTypes::InstantCash:
        return itemSprite(5);
    case ShopItemTypes::PowerUp:
    {
        const std::vector<BoostInfo>& boosts = items.getBoostInfoList();
        // Only boosts use the position in the list, since their picture depends on the factor of
        // that entry.
        const bool known = positionInList >= 0 && static_cast<size_t>(positionInList) < boosts.size();
        return known ? getSprite(boosts[static_cast<size_t>(positionInList)].factor) : nullptr;
    }
    }
    return nullptr;
}

engine::SpriteRef ShopOfferManager::getAmountOfItem(ShopItemTypes, const ShopPackage&, int) const
{
    return amountSprites.empty() ? nullptr : amountSprites[0];
}

engine::SpriteRef ShopOfferManager::getSprite(int factor)
{
    return BoostSprites::getSprite(factor);
}
