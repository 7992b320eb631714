#include "game/shop/ShopItemsManager.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "game/foundation/LocalDate.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

#include <algorithm>

ShopItemsManager::Holder& ShopItemsManager::holder()
{
    return engine::processState<Holder>();
}

ShopItemsData& ShopItemsManager::state()
{
    return holder().data;
}

void ShopItemsManager::awake()
{
    Service<IShopItemsManager>::install(*this);
    SaveFileOwners::add(SaveStep::ShopItems, *this);
    if (holder().loaded)
        return;
    SaveLoadManager* saves = getSaveLoadManager();
    if (saves && saves->JsonOrEncryptedFileExists(SaveFileType::ShopItems))
        loadFromJSON();
    else
        createNewShopItemsData();
}

void ShopItemsManager::start()
{
    std::vector<BossMoneyDelivery>& deliveries = state().bossMoneyDeliveries;
    auto subscription = std::find_if(deliveries.begin(), deliveries.end(),
                                     [](const BossMoneyDelivery& d) { return d.isFromSubscription; });
    if (subscription == deliveries.end())
        return;
    deliveries.erase(subscription);
    SaveShopItemsToJSON();
}

void ShopItemsManager::onDestroy()
{
    SaveFileOwners::remove(SaveStep::ShopItems, *this);
    Service<IShopItemsManager>::uninstall(*this);
}

SaveLoadManager* ShopItemsManager::getSaveLoadManager()
{
    return gameObject().getComponent<SaveLoadManager>();
}

void ShopItemsManager::loadFromJSON()
{
    SaveFileRecord<ShopItemsData> file = getSaveLoadManager()->LoadFromJSon<ShopItemsData>(SaveFileType::ShopItems);
    if (!file.loaded())
    {
        ZylLogger::Warning("ShopItemsManager: the shop file did not read (" + file.error +
                           "); starting from a fresh shop state");
        createNewShopItemsData();
        return;
    }
    bringIntoRange(file.record);
    holder().data = std::move(file.record);
    holder().loaded = true;
}

void ShopItemsManager::createNewShopItemsData()
{
    holder().data = ShopItemsData{};
    holder().loaded = true;
    SaveShopItemsToJSON();
}

// Dates before the year 1 and negative daily amounts cannot come from the game.
void ShopItemsManager::bringIntoRange(ShopItemsData& data)
{
    if (data.timeSinceLastLoginCorvasoClub < 0)
    {
        ZylLogger::Warning("ShopItemsManager: a negative club collection time was read as 0");
        data.timeSinceLastLoginCorvasoClub = 0;
    }
    for (BossMoneyDelivery& delivery : data.bossMoneyDeliveries)
        if (delivery.bmToAdd < 0 || delivery.lastDate < 0 || delivery.endDate < 0)
        {
            ZylLogger::Warning("ShopItemsManager: a delivery with negative values was read with 0 in their place");
            delivery.bmToAdd = std::max(delivery.bmToAdd, 0);
            delivery.lastDate = std::max<int64_t>(delivery.lastDate, 0);
            delivery.endDate = std::max<int64_t>(delivery.endDate, 0);
        }
}

void ShopItemsManager::SaveShopItemsToJSON()
{
    if (SaveLoadManager* saves = getSaveLoadManager())
        saveFile(*saves, false);
}

void ShopItemsManager::saveFile(SaveLoadManager& saves, bool)
{
    saves.SaveToJSon(SaveFileType::ShopItems, state());
}

void ShopItemsManager::removeEndedBossMoneyDeliveries()
{
    const int64_t now = engine::DeviceClock::now();
    std::erase_if(state().bossMoneyDeliveries, [now](const BossMoneyDelivery& d) { return now >= d.endDate; });
}

void ShopItemsManager::handleBossMoneyDeliveries()
{
    std::vector<BossMoneyDelivery>& deliveries = state().bossMoneyDeliveries;
    if (deliveries.empty())
        return;
    const int64_t now = engine::DeviceClock::now();
    const bool firstInLaterMonth = LocalDate::MonthDifference(deliveries.front().lastDate, now) >= 1;
    for (BossMoneyDelivery& delivery : deliveries)
    {
        if (LocalDate::daysBetween(delivery.lastDate, now) >= 1)
            delivery.lastDate = now;
        else if (firstInLaterMonth && delivery.endDate >= now)
            delivery.lastDate = now;
    }
    removeEndedBossMoneyDeliveries();
}
