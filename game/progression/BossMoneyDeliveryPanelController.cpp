/*
 * Shows one delivery and pays it on a tap. startDialog takes the record and the stored day count,
 * computes the amount and fills the panel; the collect button then pays that same amount, so the
 * figure shown and the figure paid agree. Payment runs in a fixed order: money, tickets, delivery
 * dates, both saves, delayed unload. The flags _started and _collected limit it to one payment,
 * after the dialog was started.
 */
#include "game/progression/BossMoneyDeliveryPanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IRewardCounter.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/LocalDate.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/progression/BossMoneyDeliveryController.h"

void BossMoneyDeliveryPanelController::awake()
{
    PanelControllerBase::awake();
    _image = engine::componentNamed<engine::Image>(gameObject(), kImageObject);
    _amount = engine::componentNamed<engine::Text>(gameObject(), kAmountObject);
    _timeLeft = engine::componentNamed<engine::Text>(gameObject(), kTimeLeftObject);
    _description = engine::componentNamed<engine::Text>(gameObject(), kDescriptionObject);
    _collectButton = engine::componentNamed<engine::Button>(gameObject(), kCollectButtonObject);
    if (engine::Button* collect = _collectButton.get())
        bindClick(*collect, [this] { collectBossMoney(); });
}

bool BossMoneyDeliveryPanelController::isCheater()
{
    return engine::PlayerPrefs::GetInt(BossMoneyDeliveryController::kCheaterFlagPref, 0) == 1;
}

void BossMoneyDeliveryPanelController::startDialog(BossMoneyDelivery delivery)
{
    _delivery = delivery;
    _days = engine::PlayerPrefs::GetInt(BossMoneyDeliveryController::kDaysSinceLastDeliveryPref, 0);
    // A negative count would turn the amount negative, and collecting would take boss money away.
    if (_days < 0)
    {
        engine::Log::warning("BossMoneyDelivery: DaysSinceLastDelivery was " + std::to_string(_days) + ", is now 0");
        _days = 0;
    }
    // The stored amount is in range already (the shop state's read); the premium record is the game's.
    bossMoneyToAdd = static_cast<int64_t>(_delivery.bmToAdd) * _days;
    // Until this is set collectBossMoney ignores taps, as there is no amount to pay yet.
    _started = true;
    fillPanel();
}

void BossMoneyDeliveryPanelController::fillPanel()
{
    const bool cheater = isCheater();
    // Clears the product computed in startDialog, whatever delivery was passed in.
    if (cheater)
        bossMoneyToAdd = 0;
    // The cheater picture (2) wins over premium (1), and premium over normal (0).
    if (engine::Image* image = _image.get())
        image->setSprite(
            engine::spriteFromPath(bossMoneyDeliverySprites[cheater ? 2 : (_delivery.isPremiumDelivery ? 1 : 0)]));
    if (engine::Text* amount = _amount.get())
    {
        amount->gameObject().setActive(!cheater);
        amount->setText(std::to_string(bossMoneyToAdd) + " BossMoney");
    }
    const std::vector<BossMoneyDelivery>& stored = Service<IShopItemsManager>::get().getAllBossMoneyDelivieries();
    // The list is empty after a cheater was handled, and front() on an empty vector is undefined,
    // so the dialog's own record steps in.
    const int64_t endDate = stored.empty() ? _delivery.endDate : stored.front().endDate;
    // Counted from now to the end: on the 10th, an end on the 14th gives 4 and an end later today
    // gives 0.
    const int daysLeft = cheater ? 0 : LocalDate::daysBetween(engine::DeviceClock::now(), endDate);
    if (engine::Text* timeLeft = _timeLeft.get())
        timeLeft->setText(std::to_string(daysLeft) + " Days left");
    if (cheater)
        if (engine::Text* description = _description.get())
            description->setText(kCheaterText);
}

void BossMoneyDeliveryPanelController::collectBossMoney()
{
    if (!_started || _collected || DoubleClickSuppressor::suppress())
        return;
    // Set before anything is paid: the panel stays open for 2.5 s more, and a second tap in that
    // time must not pay again.
    _collected = true;
    if (engine::Button* collect = _collectButton.get())
        collect->setInteractable(false);
    SceneChangeManager* scenes = _SceneChangeManager.get();
    if (!scenes)
        return;
    if (isCheater())
    {
        scenes->UnloadScene(kSceneName);
        return;
    }
    IShopItemsManager& shop = Service<IShopItemsManager>::get();
    GameManager::addBossMoney(IdleNumber(static_cast<double>(bossMoneyToAdd)));
    if (engine::Button* collect = _collectButton.get())
        IRewardCounter::flyTo(IRewardCounter::kPremiumCounter, IRewardCounter::kBossMoneyGiftFlight, nullptr,
                              collect->transform().position());
    if (_delivery.isPremiumDelivery)
        shop.addRevolverTickets(_days);
    // The dates move before both saves; if the game were closed with the old dates stored, the
    // same days would be paid again.
    shop.handleBossMoneyDeliveries();
    shop.SaveShopItemsToJSON();
    Service<ISaveLoadManager>::get().Save(true, false);
    scenes->UnloadSceneAfter(kSceneName, kUnloadDelaySeconds);
}
