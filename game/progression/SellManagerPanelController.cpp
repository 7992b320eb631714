/*
 * Sells one manager of a stage, for half the price at once or for the full price after a rewarded
 * video. startDialog stores the stage and the manager's list index, and fillPanel shows that
 * manager every frame while the panel is open. Both buttons end in sell, which updates the record,
 * the idle cash and the save before it tells the recruit dialog through afterSale. The index is
 * only valid between startDialog and a completed sale.
 */
#include "game/progression/SellManagerPanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/progression/ManagerPanel.h"
#include "game/progression/PlainNumber.h"
#include "game/simulation/IdleBase.h"
#include "game/simulation/IdleManager.h"

void SellManagerPanelController::awake()
{
    PanelControllerAndroidBackButtonHandler::awake();
    _managerPanel = gameObject().findChild(std::string("Window/") + ManagerPanel::kObjectName);
    _sell100 = engine::componentAt<engine::Button>(gameObject(), "Window/SellButton100Percent");
    _sell50 = engine::componentAt<engine::Button>(gameObject(), "Window/SellButton50Percent");
    _exit = engine::componentAt<engine::Button>(gameObject(), "Window/TitlePanel/ExitButton");
    _bindings.bind(_sell100.get(), [this] { OnSellButton100PercentButtonClicked(); });
    _bindings.bind(_sell50.get(), [this] { OnSellButton50PercentButtonClicked(); });
    _bindings.bind(_exit.get(), [this] { OnExitButtonClicked(); });
}

// The bound handlers capture this, so they are released before the controller is gone.
void SellManagerPanelController::onDestroy()
{
    _bindings.clear();
}

// Stage and index are set before activation, so the panel never becomes visible with the previous
// manager's data still selected.
void SellManagerPanelController::startDialog(engine::Ref<IdleBase> stage, int index)
{
    idleInUse = std::move(stage);
    managerIndex = index;
    gameObject().setActive(true);
    fillPanel();
}

void SellManagerPanelController::hide()
{
    gameObject().setActive(false);
}

void SellManagerPanelController::OnExitButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    if (engine::AudioSource* click = _audioSource.get())
        click->play();
    hide();
}

bool SellManagerPanelController::adAvailable() const
{
    return RewardedVideoInterface::getInstance().isAdAvailable();
}

void SellManagerPanelController::update()
{
    fillPanel();
    engine::Button* full = _sell100.get();
    if (!full)
        return;
    // A running video is tested first, so "PLAYING" wins whether or not another ad is ready.
    const char* label = isWatchingVideo() ? "PLAYING" : adAvailable() ? "Watch Ad and sell for 100%" : "LOADING";
    ManagerPanel::setText(full->gameObject(), "Text", ScriptTexts::Localize(label));
    full->setInteractable(adAvailable() && !isWatchingVideo());
}

void SellManagerPanelController::fillPanel()
{
    IdleBase* idle = idleInUse.get();
    IdlePropsBaseClass* record = idle ? idle->getIdleManagerIdle() : nullptr;
    engine::GameObject* panel = _managerPanel.get();
    // The index is checked on every call because the list can shrink while the panel is open.
    // After a sale it is -1, and the texts are left as they were.
    if (!record || !panel || managerIndex < 0 || managerIndex >= static_cast<int>(record->GetManagerList().size()))
        return;
    ManagerObject& manager = record->GetManagerList()[static_cast<size_t>(managerIndex)];
    ManagerPanel::fillCommon(*panel, manager, *idle);
    // This panel names the effect kind by its enumeration name, untranslated.
    ManagerPanel::setText(*panel, "EffectValueAndType",
                          plainNumber(manager.effectValue) + "x " + ManagerObject::effectName(manager.effectType));
    ManagerPanel::setText(*panel, "MoneyBoughtAmount", manager.priceOfManager.ToString());
}

// The factor is the share of the price paid out: 0.5 or 1 here. If the record refuses the sale,
// nothing else happens, not even the save.
void SellManagerPanelController::sell(float factor)
{
    IdleBase* idle = idleInUse.get();
    IdlePropsBaseClass* record = idle ? idle->getIdleManagerIdle() : nullptr;
    if (!record || !record->sellManager(managerIndex, factor))
        return;
    // Cleared at once, so that neither a later fillPanel nor a second sell acts on whichever
    // manager now has this position.
    managerIndex = -1;
    // A sold manager must stop counting in the idle cash, and the sale is kept at once.
    if (IdleManager* idleManager = IdleManager::find())
        idleManager->setIdleCashAfterHiringManager();
    Service<ISaveLoadManager>::get().Save(false, false);
    // Called last, so the listing it triggers already sees the finished sale.
    if (afterSale)
        afterSale();
}

void SellManagerPanelController::OnSellButton50PercentButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    // The panel closes whether or not the sale went through.
    sell(0.5f);
    hide();
}

void SellManagerPanelController::OnSellButton100PercentButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    // Nothing is sold yet at this point. The sale waits for the success callback, and both
    // outcomes meet in OnVideoWatched.
    _video.watch(
        *this, kPlacement, VideoRequestors::SellManager,
        [this](const std::string& label) { OnVideoWatched(true, label); },
        [this](const std::string& reason) { OnVideoWatched(false, reason); });
}

// On failure the second argument holds the reason, which is only logged: the manager is kept, and
// the panel closes as it does after a sale.
void SellManagerPanelController::OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription)
{
    if (success)
    {
        sell(1.f);
        Service<IEventTrackingBase>::get().startAdsetsEventRequest(VideoRequestors::SellManager, false, true, true,
                                                                   true);
    }
    else
        ZylLogger::Info("SellManager video not watched: " + rewardNameOrErrorDescription);
    hide();
}
