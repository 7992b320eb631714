// The x2 video boost and the fast-forward with their buttons. The fast-forward counts real
// (device-clock) time: it runs the game at time scale 4 for 60 s from its stamp, then the next one
// waits 300 s from the end stamp. A stamp after now (the clock set back) counts as run out, so the
// game never stays at 4x nor the button locked until the clock catches up.
#include "engine/audio/AudioSource.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IInternetConnectionHandler.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/ISkillTreeManager.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/simulation/BusinessScene.h"
#include "game/simulation/IdleManager.h"

namespace
{
/// Real seconds since the stamp; none when the stamp is unset, or lies after now.
std::optional<double> secondsSince(int64_t stampTicks)
{
    // A stamp of 0 or less means unset: EndFastForwardBoost and an expired wait both write 0 to
    // clear theirs.
    if (stampTicks <= 0)
        return std::nullopt;
    // The stamp goes first so that the result grows as time passes; it turns negative when the
    // clock was set back behind the stamp. Both callers read an empty result as "run out".
    const double elapsed = engine::DeviceClock::secondsBetween(stampTicks, engine::DeviceClock::now());
    if (elapsed < 0.0)
        return std::nullopt;
    return elapsed;
}
} // namespace

// x2 video boost.

void IdleManager::addBoost()
{
    // Starts or extends the video boost, then counts it in slot 0 of the production counters. The
    // counters are a reference into process state, so the increment is stored without a call to
    // the setter.
    boostInfo.addBoostDurationAndStartBoost(BoostTimeInSeconds);
    std::vector<int>& counters = getBoostCounterForProduction();
    // A list with no entries yet gets its first one here, because slot 0 is written without a
    // further check.
    if (counters.empty())
        counters.push_back(0);
    ++counters[0];
}

bool IdleManager::isAnyBoostActive()
{
    // The search stops at the first active source, so the two services are reached only while the
    // video boost is inactive.
    return isVideoBoostActive() || Service<ISkillTreeManager>::get().isSceneSkillActive() ||
           Service<IBoostManager>::get().isAnyBoostRuning();
}

// Fast-forward.

void IdleManager::StartFastForwardBoost()
{
    // Stamp and time scale change together: a stamp above 0 is what handleFastForwardButton takes
    // as "running". The stamp comes from the device clock because game time is itself sped up; 60
    // s of game time at scale 4 would pass in 15 real seconds.
    startTimeTicksOfFastForwardBoost = engine::DeviceClock::now();
    engine::Time::setTimeScale(kFastForwardTimeScale);
}

// Hands over from the boost to the wait: the wait is stamped with the present time, the running
// stamp is cleared and the game returns to normal speed. Leaving out any of these would keep the
// button or the time scale in the old state.
void IdleManager::EndFastForwardBoost()
{
    waitForForwardBoost = true;
    startWaitTimeForwardBoost() = engine::DeviceClock::now();
    startTimeTicksOfFastForwardBoost = 0;
    engine::Time::setTimeScale(1.0);
}

// Sets the stamp together with the time scale that belongs to it. Expiry isn't checked here: a
// stamp older than 60 s still gives scale 4 until runningFastForwardLabel ends the boost.
void IdleManager::setStartTimeTicksOfFastForwardBoost(int64_t t)
{
    startTimeTicksOfFastForwardBoost = t;
    engine::Time::setTimeScale(t > 0 ? kFastForwardTimeScale : 1.0);
}

// A value means the wait is still on. At exactly 300 s it still counts, with 0 s left; an unset
// stamp, a later time or a stamp after now gives an empty result.
std::optional<double> IdleManager::fastForwardWaitElapsed()
{
    std::optional<double> elapsed = secondsSince(startWaitTimeForwardBoost());
    if (elapsed && *elapsed <= FastForwardWaitTimeInSeconds)
        return elapsed;
    return std::nullopt;
}

// Does more than build a label: when the boost has run out it ends it and starts the wait. 45 s
// after the stamp the label shows 15 s; past 60 s the result is empty.
std::optional<std::string> IdleManager::runningFastForwardLabel()
{
    jsutOpenedScene = false;
    std::optional<double> elapsed = secondsSince(startTimeTicksOfFastForwardBoost);
    if (!elapsed || *elapsed > FastForwardBoostTimeInSeconds)
    {
        EndFastForwardBoost();
        return std::nullopt;
    }
    return BoostInfo::TimeSpanToString(static_cast<float>(FastForwardBoostTimeInSeconds - *elapsed));
}

// Either overwrites the label with the countdown of the wait or, with no wait on, settles label
// and icon from ready. 20 s into the wait the label shows 280 s.
void IdleManager::handleFastForwardWait(bool ready, std::string& label)
{
    if (startWaitTimeForwardBoost() > 0)
    {
        if (std::optional<double> elapsed = fastForwardWaitElapsed())
        {
            label = BoostInfo::TimeSpanToString(static_cast<float>(FastForwardWaitTimeInSeconds - *elapsed));
            if (engine::GameObject* icon = _fastForwardIcon.get())
                icon->setActive(false);
            // Returning here keeps the countdown from being cleared and the icon from being shown
            // again below.
            return;
        }
        // The wait is over, so flag and stamp are cleared together; handleFastForwardButton tests
        // both after this call and can free the button in the same pass.
        waitForForwardBoost = false;
        startWaitTimeForwardBoost() = 0;
    }
    // When not ready, the caller's text stays: the loading text or the remaining boost time.
    if (ready)
        label.clear();
    if (engine::GameObject* icon = _fastForwardIcon.get())
        icon->setActive(ready);
}

// Brings label, icon and button in line with one of four states: running, waiting, no ad loaded,
// or ready. The boost is checked before the wait, since a boost that ends here stamps the wait
// that the next call then displays.
void IdleManager::handleFastForwardButton()
{
    // Kept apart from ready, which also turns false while the boost runs; the button below tests
    // each condition by itself.
    const bool adReady = RewardedVideoInterface::getInstance().isAdAvailable();
    bool ready = adReady;
    std::string label = ready ? std::string() : ScriptTexts::Localize("LOADING");
    if (startTimeTicksOfFastForwardBoost > 0)
        if (std::optional<std::string> remaining = runningFastForwardLabel())
        {
            label += *remaining;
            ready = false;
        }
    handleFastForwardWait(ready, label);
    if (engine::Text* text = _fastForwardLabel.get())
        text->setText(label);
    // A wait that began in an earlier scene object (or before a restart) holds the button too.
    const bool waiting = waitForForwardBoost || fastForwardWaitElapsed().has_value();
    if (engine::Button* button = _fastForwardButton.get())
        button->setInteractable(adReady && !isWatchingVideo && startTimeTicksOfFastForwardBoost <= 0 && !waiting);
}

void IdleManager::handleBoostText()
{
    if (engine::Text* text = _boostText.get())
    {
        // An empty string means there is no remaining time to show, so the button falls back to
        // its plain caption.
        std::string remaining = getRemainingBoostString();
        text->setText(remaining.empty() ? ScriptTexts::Localize("BOOST") : remaining);
    }
}

// Buttons and the video.

bool IdleManager::connectionAllowsVideo() const
{
    // With removeads() true the buttons go on even without a connection.
    return Service<IInternetConnectionHandler>::get().playerIsConnected() ||
           Service<IShopItemsManager>::get().removeads();
}

void IdleManager::playClickSound()
{
    if (engine::AudioSource* sound = _clickSound.get())
        sound->play();
}

void IdleManager::OnBoostButtonClicked()
{
    // A suppressed click ends before the sound, so it neither plays twice nor opens a second
    // dialog.
    if (DoubleClickSuppressor::suppress())
        return;
    playClickSound();
    if (!connectionAllowsVideo())
    {
        activateNoConnectionPanel();
        return;
    }
    // The dialog scene receives a Ref to this component as its start argument.
    if (SceneChangeManager* navigation = SceneChangeManager::find())
        startRoutine(
            navigation->LoadSceneAndStartDialog<IStartDialog<engine::Ref<IdleManager>>, engine::Ref<IdleManager>>(
                kBoostScene, engine::Ref<IdleManager>(this)));
    else
        ZylLogger::Error("IdleManager: no SceneChangeManager on \"Scripts\"; the boost dialog stays closed");
}

// Unlike the x2 boost button, this one opens no dialog scene: once the connection check passes,
// the video is requested directly.
void IdleManager::OnFastForwardBoostButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    playClickSound();
    if (connectionAllowsVideo())
        FastForwardButtonClicked();
    else
        activateNoConnectionPanel();
}

void IdleManager::FastForwardButtonClicked()
{
    RewardedVideoRequest::Status status = _fastForwardVideo.watch(
        *this, "BoostVideo", VideoRequestors::FastForwardBoost,
        [this](const std::string& reward) { OnVideoWatched(true, reward); },
        [this](const std::string& reason) { OnVideoWatched(false, reason); });
    // Only a video that is really showing locks the button; OnVideoWatched releases it again.
    isWatchingVideo = status == RewardedVideoRequest::Status::Showing;
}

void IdleManager::OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription)
{
    // Cleared before the outcome is looked at, so a failed video doesn't leave the button locked.
    isWatchingVideo = false;
    if (!success)
    {
        ZylLogger::Warning("IdleManager: the fast-forward video brought no reward: " + rewardNameOrErrorDescription);
        return;
    }
    StartFastForwardBoost();
    Service<IEventTrackingBase>::get().startAdsetsEventRequest(VideoRequestors::FastForwardBoost, false, true, true,
                                                               true);
}

void IdleManager::activateNoConnectionPanel()
{
    if (engine::GameObject* hud = engine::GameObject::find(BusinessScene::kHudCanvas))
        Service<IInternetConnectionHandler>::get().activateNotConnectedPanel(*hud);
}
