/*
 * Decides at scene start whether a boss money dialog opens, working from the first stored
 * delivery. The start looks up the scene changer before the check, because openDialog does nothing
 * without it. The chosen delivery reaches the panel as the dialog's argument, while the day count
 * travels through PlayerPrefs.
 */
#include "game/progression/BossMoneyDeliveryController.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/LocalDate.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/progression/BossMoneyDeliveryPanelController.h"

int BossMoneyDeliveryController::getTotalDaysSinceLastDelivery()
{
    const std::vector<BossMoneyDelivery>& deliveries = Service<IShopItemsManager>::get().getAllBossMoneyDelivieries();
    return deliveries.empty() ? 0 : LocalDate::daysBetween(deliveries.front().lastDate, engine::DeviceClock::now());
}

bool BossMoneyDeliveryController::isDeliveryAvailable()
{
    const std::vector<BossMoneyDelivery>& deliveries = Service<IShopItemsManager>::get().getAllBossMoneyDelivieries();
    if (deliveries.empty())
        return false;
    const BossMoneyDelivery& first = deliveries.front();
    const int64_t now = engine::DeviceClock::now();
    const bool due =
        LocalDate::daysBetween(first.lastDate, now) >= 1 || LocalDate::MonthDifference(first.lastDate, now) >= 1;
    return due && first.endDate >= now;
}

void BossMoneyDeliveryController::start()
{
    _sceneChangeManager = gameObject().getComponent<SceneChangeManager>();
    checkDeliveries();
}

void BossMoneyDeliveryController::checkDeliveries()
{
    IShopItemsManager& shop = Service<IShopItemsManager>::get();
    // Counted before the removal, so that the shop state is written here only when a delivery was
    // dropped.
    const size_t stored = shop.getAllBossMoneyDelivieries().size();
    shop.removeEndedBossMoneyDeliveries();
    const std::vector<BossMoneyDelivery>& deliveries = shop.getAllBossMoneyDelivieries();
    if (deliveries.size() != stored)
        shop.SaveShopItemsToJSON();
    if (deliveries.empty())
        return;
    // A copy, because handling a cheater empties the shop's list while openDialog still needs the
    // record.
    const BossMoneyDelivery first = deliveries.front();
    // Last paid on the 10th with the clock now on the 8th gives -2 and is caught; the same day
    // gives 0 and passes.
    if (LocalDate::daysBetween(first.lastDate, engine::DeviceClock::now()) < 0)
    {
        engine::PlayerPrefs::SetInt(kCheaterFlagPref, 1);
        shop.handleCheater();
        shop.SaveShopItemsToJSON();
        openDialog(first);
        return;
    }
    // Stored before the dialog opens, since the panel reads the count in startDialog.
    engine::PlayerPrefs::SetInt(kDaysSinceLastDeliveryPref, getTotalDaysSinceLastDelivery());
    if (!isDeliveryAvailable())
        return;
    // Several deliveries are not added up: one record with the first one's dates replaces them, so
    // 3 days pay 3 x 450 = 1350.
    if (deliveries.size() == 1)
        openDialog(first);
    else
        openDialog(BossMoneyDelivery(first.endDate, first.lastDate, kPremiumBossMoneyPerDay, true, false));
}

void BossMoneyDeliveryController::openDialog(const BossMoneyDelivery& delivery)
{
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        startRoutine(scenes->LoadSceneAndStartDialog<BossMoneyDeliveryPanelController, BossMoneyDelivery>(
            BossMoneyDeliveryPanelController::kSceneName, delivery));
}
