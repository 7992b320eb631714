/*
 * Looks up two HUD buttons by name, hooks their clicks and refreshes their labels and the hint
 * arrow each frame from the owner's IdleBoosts. An accepted click plays a sound and then needs a
 * connection or the remove-ads purchase. After that one button loads the dialog scene, while the
 * other requests a video whose outcome comes back through OnVideoWatched. bind has to run first,
 * since it fills the references the rest works on, and unbind takes the click listeners off again.
 * A missing object or component leaves its reference empty, and the steps that need it are
 * skipped.
 */
#include "game/simulation/BoostButtons.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IInternetConnectionHandler.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/foundation/ZylLogger.h"
#include "game/simulation/BusinessScene.h"
#include "game/simulation/IBoostHud.h"
#include "game/simulation/IdleManager.h"

namespace
{
// Passes a missing object on as null, as componentOn does, so bind can chain the lookups without a
// check after each one.
engine::GameObject* childOf(const char* objectName, const char* childName)
{
    engine::GameObject* object = engine::GameObject::find(objectName);
    return object ? object->findChild(childName) : nullptr;
}

template <class T> T* componentOn(engine::GameObject* object)
{
    return object ? object->getComponent<T>() : nullptr;
}

void setLabel(engine::Text* text, const std::string& label)
{
    if (text)
        text->setText(label);
}
} // namespace

BoostButtons::BoostButtons(IdleManager& owner) : _owner(owner) {}

IdleBoosts& BoostButtons::boosts()
{
    return _owner.boosts();
}

void BoostButtons::bind()
{
    isWatchingVideo = false;
    bouncingArrowForBoostDetectTime = 0.f;
    _clickSound = componentOn<engine::AudioSource>(engine::GameObject::find("Sound"));
    engine::GameObject* boost = childOf(kBoostButtonObject, kButtonChild);
    _boostButton = componentOn<engine::Button>(boost);
    _boostText = componentOn<engine::Text>(boost ? boost->findChild(kBoostTextChild) : nullptr);
    engine::GameObject* fastForward = childOf(kFastForwardButtonObject, kButtonChild);
    _fastForwardButton = componentOn<engine::Button>(fastForward);
    _fastForwardLabel =
        componentOn<engine::Text>(fastForward ? fastForward->findChild(kFastForwardLabelChild) : nullptr);
    _fastForwardIcon = childOf(kFastForwardButtonObject, kFastForwardIconChild);
    // The listeners capture a bare this, so unbind must run before this object is destroyed. The
    // ids kept here are what removeListener needs to find them again.
    if (engine::Button* button = _boostButton.get())
        _boostClick = button->onClick.addListener([this] { OnBoostButtonClicked(); });
    if (engine::Button* button = _fastForwardButton.get())
        _fastForwardClick = button->onClick.addListener([this] { OnFastForwardBoostButtonClicked(); });
    handleBoostText();
}

void BoostButtons::unbind()
{
    if (engine::Button* button = _boostButton.get())
        button->onClick.removeListener(_boostClick);
    if (engine::Button* button = _fastForwardButton.get())
        button->onClick.removeListener(_fastForwardClick);
}

void BoostButtons::update()
{
    handleHintArrow();
    if (_fastForwardButton)
        handleFastForwardButton();
    handleBoostText();
}

void BoostButtons::handleHintArrow()
{
    // bouncingArrowForBoostDetectTime holds the game time at which the boost was first seen not
    // running, and 0 means not noted yet. Noted at 100 s, the arrow is due from 460 s on. A
    // running boost sets it back to 0, so the full wait starts again afterwards.
    const float now = static_cast<float>(engine::Time::time());
    bool show = false;
    if (boosts().boostInfo.isRunning())
        bouncingArrowForBoostDetectTime = 0.f;
    else
    {
        if (bouncingArrowForBoostDetectTime == 0.f)
            bouncingArrowForBoostDetectTime = now;
        show = now - bouncingArrowForBoostDetectTime >= static_cast<float>(bouncingArrowForBoostStartTime);
    }
    // Only hides the arrow and leaves the noted time alone, so the wait also counts during the
    // tutorial and the arrow may show as soon as the step goes past 37.
    if (TutorialSettings::getInstance().GetInt(kMainTutorialEntry) <= kHintArrowTutorialStep)
        show = false;
    Service<IBoostHud>::get().showHintArrow(show);
}

// The label: "LOADING" while no video is ready, with the time left of a running fast-forward after
// it; during the wait after one only the wait's time left.
void BoostButtons::handleFastForwardButton()
{
    const bool adReady = RewardedVideoInterface::getInstance().isAdAvailable();
    // Starts as the video's availability and ends as the icon's visibility, since a running
    // fast-forward or a wait clears it. The button at the end uses adReady with conditions of its
    // own.
    bool ready = adReady;
    std::string label = ready ? std::string() : _loadingWord.text();
    if (std::optional<double> left = boosts().fastForwardSecondsLeft())
    {
        label += BoostInfo::TimeSpanToString(static_cast<float>(*left));
        ready = false;
    }
    engine::GameObject* icon = _fastForwardIcon.get();
    // Checked after the running time because its label replaces the one built so far, loading word
    // included.
    if (std::optional<double> wait = boosts().fastForwardWaitLeft())
    {
        label = BoostInfo::TimeSpanToString(static_cast<float>(*wait));
        ready = false;
        if (icon)
            icon->setActive(false);
    }
    else
    {
        if (ready)
            label.clear();
        if (icon)
            icon->setActive(ready);
    }
    setLabel(_fastForwardLabel.get(), label);
    // A recorded start time above 0 means that a fast-forward has begun and keeps the button off,
    // as do the wait after it and a video still on screen.
    if (engine::Button* button = _fastForwardButton.get())
        button->setInteractable(adReady && !isWatchingVideo && boosts().getStartTimeTicksOfFastForwardBoost() <= 0 &&
                                !boosts().fastForwardWaiting());
}

void BoostButtons::handleBoostText()
{
    if (engine::Text* text = _boostText.get())
    {
        std::string remaining = boosts().getRemainingBoostString();
        text->setText(remaining.empty() ? _boostWord.text() : remaining);
    }
}

// Buttons and the video.

bool BoostButtons::connectionAllowsVideo() const
{
    // An owner of the remove-ads purchase gets through without a connection.
    return Service<IInternetConnectionHandler>::get().playerIsConnected() ||
           Service<IShopItemsManager>::get().getRemoveAds();
}

void BoostButtons::playClickSound()
{
    if (engine::AudioSource* sound = _clickSound.get())
        sound->play();
}

void BoostButtons::OnBoostButtonClicked()
{
    // Comes before the sound, so a suppressed second click is silent as well.
    if (DoubleClickSuppressor::suppress())
        return;
    playClickSound();
    if (!connectionAllowsVideo())
    {
        activateNoConnectionPanel();
        return;
    }
    // The loading routine runs on the owner. The dialog receives the IdleManager as a Ref, which
    // it tests for null before each use.
    if (SceneChangeManager* navigation = SceneChangeManager::find())
        _owner.startRoutine(
            navigation->LoadSceneAndStartDialog<IStartDialog<engine::Ref<IdleManager>>, engine::Ref<IdleManager>>(
                kBoostScene, engine::Ref<IdleManager>(&_owner)));
    else
        ZylLogger::Error("IdleManager: no SceneChangeManager on \"Scripts\"; the boost dialog stays closed");
}

void BoostButtons::OnFastForwardBoostButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    playClickSound();
    if (connectionAllowsVideo())
        FastForwardButtonClicked();
    else
        activateNoConnectionPanel();
}

// Makes no double-click or connection check itself; OnFastForwardBoostButtonClicked does both
// before calling it.
void BoostButtons::FastForwardButtonClicked()
{
    RewardedVideoRequest::Status status = _fastForwardVideo.watch(
        _owner, "BoostVideo", VideoRequestors::FastForwardBoost,
        [this](const std::string& reward) { OnVideoWatched(true, reward); },
        [this](const std::string& reason) { OnVideoWatched(false, reason); });
    // A request that did not get as far as showing a video leaves the flag false, so it does not
    // hold the button back.
    isWatchingVideo = status == RewardedVideoRequest::Status::Showing;
}

void BoostButtons::OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription)
{
    // Cleared before the outcome is looked at, so a failed video releases the button too. The
    // boost and the tracking event follow only a reward; on failure the second argument is the
    // reason, and it goes to the log.
    isWatchingVideo = false;
    if (!success)
    {
        ZylLogger::Warning("IdleManager: the fast-forward video brought no reward: " + rewardNameOrErrorDescription);
        return;
    }
    boosts().StartFastForwardBoost();
    Service<IEventTrackingBase>::get().startAdsetsEventRequest(VideoRequestors::FastForwardBoost, false, true, true,
                                                               true);
}

void BoostButtons::activateNoConnectionPanel()
{
    // The panel is attached to the HUD canvas, so without that canvas the click has no visible
    // answer.
    if (engine::GameObject* hud = engine::GameObject::find(BusinessScene::kHudCanvas))
        Service<IInternetConnectionHandler>::get().activateNotConnectedPanel(*hud);
}
