/*
 * Turns the calendar days since the last collection into boss money and tickets. awake finds the
 * parts and binds the clicks, then start fills in the amounts and enables the button. A tap does
 * not rely on that state: it counts the days and checks the membership again, pays, moves the
 * collection date, saves and schedules the closing.
 */
#include "game/progression/CorvasoClubPanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/DeviceClock.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IRewardCounter.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/LocalDate.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"

// Calendar dates count, not spans of 24 hours: collected at 23:00 and opened at 01:00 the next
// night gives 1.
int CorvasoClubPanelController::getTotalDaysSinceLastCollect()
{
    return LocalDate::daysBetween(Service<IShopItemsManager>::get().getTimeSinceLastCorvasoClubLogin(),
                                  engine::DeviceClock::now());
}

void CorvasoClubPanelController::awake()
{
    PanelControllerBase::awake();
    totalBossMoney = engine::componentNamed<engine::Text>(gameObject(), kTotalBossMoneyObject);
    totalTickets = engine::componentNamed<engine::Text>(gameObject(), kTotalTicketsObject);
    collectButton = engine::componentNamed<engine::Button>(gameObject(), kCollectButtonObject);
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
    if (engine::Button* collect = collectButton.get())
        bindClick(*collect, [this] { onCollectButtonClicked(); });
}

engine::Button* CorvasoClubPanelController::getExitButton()
{
    return engine::componentNamed<engine::Button>(gameObject(), kExitButtonObject);
}

void CorvasoClubPanelController::start()
{
    const int days = getTotalDaysSinceLastCollect();
    // Zero days, a stamp ahead of the clock or a missing membership leave the button disabled.
    if (engine::Button* collect = collectButton.get())
        collect->setInteractable(days > 0 && Service<IShopItemsManager>::get().getCorvasoClubStatus());
    // 3 days show 300 boss money here and 3 tickets below.
    if (engine::Text* text = totalBossMoney.get())
        text->setText(std::to_string(days * kBossMoneyPerDay) + " Boss Money");
    if (engine::Text* text = totalTickets.get())
        text->setText(std::to_string(days) + " Roulette Ticket");
}

void CorvasoClubPanelController::onCollectButtonClicked()
{
    IShopItemsManager& shop = Service<IShopItemsManager>::get();
    // Counted anew, because midnight may have passed while the panel was open.
    const int days = getTotalDaysSinceLastCollect();
    if (_collected || days <= 0 || !shop.getCorvasoClubStatus() || DoubleClickSuppressor::suppress())
        return;
    // Blocks a second payment during the 2.5 s before the scene unloads.
    _collected = true;
    if (engine::Button* collect = collectButton.get())
        collect->setInteractable(false);
    shop.addRevolverTickets(days);
    GameManager::addBossMoney(IdleNumber(static_cast<double>(days * kBossMoneyPerDay)));
    if (engine::Button* collect = collectButton.get())
        IRewardCounter::flyTo(IRewardCounter::kPremiumCounter, IRewardCounter::kBossMoneyGiftFlight, nullptr,
                              collect->transform().position());
    // Stamped after paying and before both saves, so the stored date matches the payment; from
    // here the day count is 0.
    shop.setTimeSinceLastCorvasoClubLogin(engine::DeviceClock::now());
    shop.SaveShopItemsToJSON();
    Service<ISaveLoadManager>::get().Save(true, false);
    waitForUnload();
}

void CorvasoClubPanelController::waitForUnload()
{
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->UnloadSceneAfter(kSceneName, kUnloadDelaySeconds);
}
