/*
 * Keeps one shop record for the whole process and connects it to the save file. Each component
 * reaches the record through holder(), so the instance of the next scene carries on with the same
 * data. A record read from the file is brought into range before it replaces the one in memory.
 * The plain setters change memory only, so a change survives a restart only if a save follows.
 */
#include "game/shop/ShopItemsManager.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "game/foundation/LocalDate.h"
#include "game/foundation/RecordValidator.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

#include <algorithm>
#include <cstdint>

ShopItemsManager::Holder& ShopItemsManager::holder()
{
    return engine::processState<Holder>();
}

ShopItemsData& ShopItemsManager::state()
{
    return holder().data;
}

void ShopItemsManager::reloadAtNextWake()
{
    // The old data keeps answering until that wake, and a save before it would write the old data
    // over the restored file.
    holder().loaded = false;
}

void ShopItemsManager::awake()
{
    // Both registrations come before the early return, because each new instance must answer and
    // save even when the record is already loaded.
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
    // Drops one delivery per start: of two from a subscription, the second stays until the next
    // start. The file is written only if one was dropped.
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
    // The manager is used without a null check, as awake() calls this only after finding one.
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

// Counts, dates and daily amounts outside what the game writes; one line per kind of change.
void ShopItemsManager::bringIntoRange(ShopItemsData& data)
{
    RecordValidator check("ShopItems");
    // With INT64_MAX as the upper bound, only a negative date is out of range.
    check.range("timeSinceLastLoginCorvasoClub", data.timeSinceLastLoginCorvasoClub, 0, INT64_MAX);
    check.level("boxOfDiamonds", data.boxOfDiamonds, INT32_MAX);
    check.level("revolverTickets", data.revolverTickets, INT32_MAX);
    check.level("blockadeBashers", data.blockadeBashers, INT32_MAX);
    for (BossMoneyDelivery& delivery : data.bossMoneyDeliveries)
    {
        check.range("bossMoneyDeliveries bmToAdd", delivery.bmToAdd, 0, BossMoneyDelivery::kMostPerDay);
        check.range("bossMoneyDeliveries lastDate", delivery.lastDate, 0, INT64_MAX);
        check.range("bossMoneyDeliveries endDate", delivery.endDate, 0, INT64_MAX);
    }
}

void ShopItemsManager::SaveShopItemsToJSON()
{
    // Without a SaveLoadManager on this object nothing is written and the state stays in memory.
    if (SaveLoadManager* saves = getSaveLoadManager())
        saveFile(*saves, false);
}

void ShopItemsManager::saveFile(SaveLoadManager& saves, bool)
{
    saves.SaveToJSon(SaveFileType::ShopItems, state());
}

void ShopItemsManager::activateOneTimeOffer()
{
    state().oneTimeOfferActivated = true;
    SaveShopItemsToJSON();
}

void ShopItemsManager::removeEndedBossMoneyDeliveries()
{
    const int64_t now = engine::DeviceClock::now();
    // The end date itself is already over: with endDate 1000 a delivery stays at 999 and goes at
    // 1000.
    std::erase_if(state().bossMoneyDeliveries, [now](const BossMoneyDelivery& d) { return now >= d.endDate; });
}

// Moves lastDate forward and drops ended deliveries; it pays nothing and does not save, so the
// caller has to do both.
void ShopItemsManager::handleBossMoneyDeliveries()
{
    std::vector<BossMoneyDelivery>& deliveries = state().bossMoneyDeliveries;
    if (deliveries.empty())
        return;
    const int64_t now = engine::DeviceClock::now();
    // Taken before the loop, which may overwrite the first entry's lastDate and so change the
    // answer for the entries after it.
    const bool firstInLaterMonth = LocalDate::MonthDifference(deliveries.front().lastDate, now) >= 1;
    for (BossMoneyDelivery& delivery : deliveries)
    {
        if (LocalDate::daysBetween(delivery.lastDate, now) >= 1)
            delivery.lastDate = now;
        else if (firstInLaterMonth && delivery.endDate >= now)
            delivery.lastDate = now;
    }
    // Runs after the loop because erasing inside it would invalidate the iteration.
    removeEndedBossMoneyDeliveries();
}
