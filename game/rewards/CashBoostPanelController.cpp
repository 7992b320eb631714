/*
 * Fixes a cash amount when the offer opens and pays it after a rewarded video. start computes and
 * shows the amount, the video button starts the request, and its callbacks end in OnVideoWatched,
 * which on success collects the cash and then reports the event. _paid and isWatchingVideo keep a
 * second tap from starting another video or paying again.
 */
#include "game/rewards/CashBoostPanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IIdleManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"

engine::Button* CashBoostPanelController::getExitButton()
{
    return engine::componentAt<engine::Button>(gameObject(), "PanelImage/InfoPanel/MissOutButton");
}

void CashBoostPanelController::awake()
{
    PanelControllerBase::awake();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
    cashText = engine::componentAt<engine::Text>(gameObject(), "PanelImage/InfoPanel/CashText");
    if (engine::Button* video = engine::componentAt<engine::Button>(gameObject(), "PanelImage/InfoPanel/CashAdButton"))
        bindClick(*video, [this] { OnCashAdButtonClicked(); });
}

// The amount is fixed here: what the offer shows is what it pays.
void CashBoostPanelController::start()
{
    const double c = Service<IIdleManager>::get().calculateIdleCashWithoutBoosts().getValue();
    // Cash of 50 per second gives 50 * 86,400 = 4,320,000; with zero or less, the fallback gives
    // 86,400,000.
    _offeredCash = IdleNumber((c > 0.0 ? c : kIdleCashWithoutEarnings) * bonusTime);
    if (engine::Text* text = cashText.get())
        text->setText(_offeredCash.ToString());
}

void CashBoostPanelController::OnCashAdButtonClicked()
{
    if (_paid || isWatchingVideo || DoubleClickSuppressor::suppress())
        return;
    RewardedVideoRequest::Status status = _video.watch(
        *this, "CashBoost", VideoRequestors::CashBoost,
        [this](const std::string& reward) { OnVideoWatched(true, reward); },
        [this](const std::string& reason) { OnVideoWatched(false, reason); });
    // Only a video that is really showing blocks further taps; after any other status the button
    // can be tried again.
    isWatchingVideo = status == RewardedVideoRequest::Status::Showing;
}

void CashBoostPanelController::OnVideoWatched(bool success, const std::string&)
{
    // Cleared on failure too, so a video that ended without reward can be followed by another
    // attempt.
    isWatchingVideo = false;
    if (!success)
        return;
    onCashCollectButtonClicked();
    Service<IEventTrackingBase>::get().startAdsetsEventRequest(VideoRequestors::CashBoost, true, true, true, true);
}

void CashBoostPanelController::onCashCollectButtonClicked()
{
    if (_paid)
        return;
    // Set before the payment and the unload, so that a further call from either of them returns at
    // the check above.
    _paid = true;
    if (GameManager* game = GameManager::find())
        game->addCashMoney(_offeredCash);
    if (SceneChangeManager* navigation = _SceneChangeManager.get())
        navigation->UnloadScene();
}
