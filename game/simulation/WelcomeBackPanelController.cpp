/*
 * Fills the dialog once in start from the stored texts and then keeps the x2 button in line with
 * the ad state on every frame. Both ways of collecting end in OnButtonClicked, which stores the
 * answer and unloads the scene, directly for the single amount and by way of OnVideoWatched for
 * the double one.
 */
#include "game/simulation/WelcomeBackPanelController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ChildLookup.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IDailyQuestManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/ISecurePlayerPrefs.h"
#include "game/foundation/ReachabilityProbe.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/simulation/OfflineManager.h"

namespace
{
// Gives an empty string when nothing is stored under the key.
std::string stored(const char* key)
{
    return Service<ISecurePlayerPrefs>::get().GetString(key, "");
}
} // namespace

void WelcomeBackPanelController::awake()
{
    PanelControllerBase::awake();
    _summary = engine::componentAt<engine::Text>(gameObject(), kSummaryObject);
    _buttonX1 = engine::componentAt<engine::Button>(gameObject(), kButtonX1Object);
    _buttonX2 = engine::componentAt<engine::Button>(gameObject(), kButtonX2Object);
    _x2Caption = engine::componentAt<engine::Text>(gameObject(), "ButtonX2/Text");
    _doubleEarnings = engine::componentAt<engine::Text>(gameObject(), kDoubleEarningsPath);
    _earnings = engine::componentAt<engine::Text>(gameObject(), kEarningsPath);
    if (engine::Button* x1 = _buttonX1.get())
        bindClick(*x1, [this] { OnButtonX1Clicked(); });
    if (engine::Button* x2 = _buttonX2.get())
        bindClick(*x2, [this] { OnButtonX2Clicked(); });
}

engine::Button* WelcomeBackPanelController::getExitButton()
{
    return engine::componentAt<engine::Button>(gameObject(), kExitButtonObject);
}

void WelcomeBackPanelController::start()
{
    startConnectionProbe();
    const std::string summary = stored(OfflineManager::kSummaryKey);
    // Without a stored summary the text from the scene stays, whereas the earnings texts below are
    // written even when empty.
    if (engine::Text* text = _summary.get(); text && !summary.empty())
        text->setText(summary);
    OfflineTimeString = stored(OfflineManager::kOfflineTimeKey);
    EarningsString = stored(OfflineManager::kEarningsKey);
    DoubleEarningsString = stored(OfflineManager::kDoubleEarningsKey);
    if (engine::Text* text = _earnings.get())
        text->setText(EarningsString);
    if (engine::Text* text = _doubleEarnings.get())
        text->setText(ScriptTexts::Localize("DoubleCollect") + " " + DoubleEarningsString + " " +
                      ScriptTexts::Localize("DoubleWelcomeBack"));
}

void WelcomeBackPanelController::startConnectionProbe()
{
    // The reply can arrive after the dialog has closed, so the callback holds a checked reference
    // and drops the result when the panel is gone.
    engine::Ref<WelcomeBackPanelController> self(this);
    ReachabilityProbe::start(
        [self](bool reached)
        {
            if (WelcomeBackPanelController* panel = self.get())
                panel->internetActive = reached;
        });
}

bool WelcomeBackPanelController::adsAvailable()
{
    return RewardedVideoInterface::getInstance().isAdAvailable();
}

std::string WelcomeBackPanelController::x2Caption() const
{
    // The order matters: a running video wins over a loaded ad, and the connection only decides
    // the caption while no ad is available. Until the probe answers, internetActive is false.
    if (isWatchingVideo)
        return ScriptTexts::Localize("PLAYING");
    if (adsAvailable())
        return ScriptTexts::Localize("Collect x2");
    return ScriptTexts::Localize(internetActive ? "LOADING" : "NoConnection");
}

void WelcomeBackPanelController::update()
{
    if (engine::Text* caption = _x2Caption.get())
        caption->setText(x2Caption());
    // Set on every frame because an ad can become available while the dialog is open.
    if (engine::Button* x2 = _buttonX2.get())
        x2->setInteractable(adsAvailable() && !isWatchingVideo);
}

void WelcomeBackPanelController::OnExitButtonClicked()
{
    // The debounce is left to OnButtonX1Clicked, so a click asks for it once.
    OnButtonX1Clicked();
}

void WelcomeBackPanelController::OnButtonX1Clicked()
{
    if (!DoubleClickSuppressor::suppress())
        OnButtonClicked(kButtonX1Object, "1");
}

void WelcomeBackPanelController::OnButtonX2Clicked()
{
    // The flags are tested first, so a click that is ignored anyway does not reach the debounce.
    if (_answered || isWatchingVideo || DoubleClickSuppressor::suppress())
        return;
    RewardedVideoRequest::Status status = _video.watch(
        *this, "WelcomeBack", VideoRequestors::WelcomeBack,
        [this](const std::string& reward) { OnVideoWatched(true, reward); },
        [this](const std::string& reason) { OnVideoWatched(false, reason); });
    // Only a video that is really showing locks the button. With any other status the flag stays
    // false.
    isWatchingVideo = status == RewardedVideoRequest::Status::Showing;
}

void WelcomeBackPanelController::OnVideoWatched(bool success, const std::string&)
{
    isWatchingVideo = false;
    if (!success)
    {
        // The failure reason is not used; the player still collects the single amount and the
        // dialog closes.
        OnButtonClicked(kButtonX1Object, "1");
        return;
    }
    OnButtonClicked(kButtonX2Object, "2");
    // The counter grows by one for each matching entry in the list and stays as it is when there
    // is none.
    for (int task : Service<IDailyQuestManager>::get().getTaskTypesOfRandomQuest())
        if (task == IDailyQuestManager::SPECIAL_DOUBLE_OFFLINE_TIME)
            GameManager::setOrAddWelcomeBackBoostCounter(1);
    Service<IEventTrackingBase>::get().startAdsetsEventRequest(VideoRequestors::WelcomeBack, true, true, true, true);
}

void WelcomeBackPanelController::OnButtonClicked(const std::string&, const std::string& factor)
{
    // A late video result or a second click must not overwrite the factor already stored.
    if (_answered)
        return;
    _answered = true;
    if (engine::AudioSource* sound = _audioSource.get())
        sound->play();
    // The factor is appended to the fixed prefix, so a double collect is stored as a text ending
    // in "Factor2". It is written before the scene unloads, so the answer is in place once the
    // dialog is gone. The button name plays no part.
    Service<ISecurePlayerPrefs>::get().SetString(OfflineManager::kAnswerKey, returnAnswerFactor + factor);
    if (SceneChangeManager* navigation = _SceneChangeManager.get())
        navigation->UnloadScene();
}
