/*
 * Runs the cycle of loading, showing and reloading a rewarded ad and passes its outcome to the
 * callback of the requestor. Creation starts the SDK or, when it is already initialized, goes
 * straight on to connecting the event handlers and loading. After watchAd has stored the callback
 * and shown the ad, SDK events drive the rest: a reward, a close or a failed display is reported,
 * and the last two also request the next ad. The handlers ignore events of other ad units.
 */
#include "game/foundation/RewardedVideoInterface.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/RewardedVideoAds.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

namespace
{
// Held apart from the component, so the flag can be read and set without creating a
// RewardedVideoInterface.
struct AdPauseState
{
    bool watchingAddOnly = false;
};

/// The Adsets record of a failed show counts the video of these requestors as offered.
bool offersItsVideo(VideoRequestors requestor)
{
    return requestor == VideoRequestors::WelcomeBack || requestor == VideoRequestors::CashBoost ||
           requestor == VideoRequestors::DonBonus;
}

/// Connects a member handler to an SDK event and returns how to disconnect it again.
template <class Signal, class Handler>
std::function<void()> connectTo(Signal& signal, RewardedVideoInterface* self, Handler handler)
{
    // The handler holds self as a bare pointer and the returned function holds the signal by
    // reference. The signal must therefore outlive the component, and the returned function must
    // be called before the component is gone.
    const int id = signal.connect([self, handler](auto&&... args) { (self->*handler)(args...); });
    return [&signal, id] { signal.disconnect(id); };
}
} // namespace

RewardedVideoInterface& RewardedVideoInterface::getInstance()
{
    if (!_instance)
    {
        // An object of this name may already exist, with or without the component; both are reused
        // before anything new is made, so a second instance does not arise beside the first.
        engine::GameObject* holder = engine::GameObject::find(goName);
        if (!holder)
            holder = &engine::SceneManager::instance().keptScene().createRoot(goName);
        RewardedVideoInterface* found = holder->getComponent<RewardedVideoInterface>();
        _instance = found ? found : &holder->addComponent<RewardedVideoInterface>();
    }
    return *_instance;
}

bool RewardedVideoInterface::watchingAddOnly()
{
    return engine::processState<AdPauseState>().watchingAddOnly;
}

void RewardedVideoInterface::setWatchingAddOnly(bool watching)
{
    engine::processState<AdPauseState>().watchingAddOnly = watching;
}

std::string RewardedVideoInterface::showFailedText(const std::string& placement, int errorCode)
{
    return "Rewarded VideoAd Show Failed for " + placement + ": code :  " + std::to_string(errorCode);
}

void RewardedVideoInterface::awake()
{
    adsAvailable = false;
    platform::Settings& settings = platform::Settings::current();
    _adUnit = settings.getString(platform::SettingKey::kRewardedAdUnitId);
    _ads = &platform::RewardedVideoAds::instance();
    // An SDK that is already initialized is not waited for; _initializedConnection then stays 0,
    // which onDestroy reads as nothing to disconnect.
    if (_ads->isInitialized())
        return onSdkInitialized();
    // Connected before initialize is called, so that an event raised inside that call is not
    // missed.
    _initializedConnection = _ads->initialized.connect([this] { onSdkInitialized(); });
    _ads->initialize(settings.getString(platform::SettingKey::kAdMediationSdkKey));
}

void RewardedVideoInterface::onDestroy()
{
    // The SDK stand-ins outlive every component of their engine.
    if (_initializedConnection)
        _ads->initialized.disconnect(_initializedConnection);
    for (const auto& disconnect : _disconnects)
        disconnect();
    _disconnects.clear();
}

void RewardedVideoInterface::onSdkInitialized()
{
    // A filled list means the handlers are connected. Connecting them again would run each one
    // twice per event and report every outcome twice.
    if (!_disconnects.empty())
        return;
    _disconnects.push_back(connectTo(_ads->loaded, this, &RewardedVideoInterface::onLoaded));
    _disconnects.push_back(connectTo(_ads->loadFailed, this, &RewardedVideoInterface::onLoadFailed));
    _disconnects.push_back(connectTo(_ads->displayFailed, this, &RewardedVideoInterface::onDisplayFailed));
    _disconnects.push_back(connectTo(_ads->hidden, this, &RewardedVideoInterface::onHidden));
    _disconnects.push_back(connectTo(_ads->rewardReceived, this, &RewardedVideoInterface::onRewardReceived));
    // Displayed and clicked change nothing here.
    LoadRewardedAd();
}

void RewardedVideoInterface::LoadRewardedAd()
{
    // Stays false until onLoaded confirms this ad unit, so isAdAvailable says no during the whole
    // request.
    adsAvailable = false;
    _ads->loadRewardedAd(_adUnit);
}

bool RewardedVideoInterface::watchAd(const std::string& adPlacementName, VideoRequestors videoRequestor,
                                     VideoWatchedDelegate del)
{
    // A refused request stores nothing: it must neither take the outcome of an ad that is showing
    // for another requestor nor make the next real pause skip its saving.
    if (!del || !_ads->isRewardedAdReady(_adUnit))
        return false;
    // Stored before the show call because the event handlers read the callback, the requestor and
    // the name, and a failure could be raised inside that call.
    _videoWatchedDelegate = std::move(del);
    _videoRequestor = videoRequestor;
    rewardName = adPlacementName;
    pauseMusic(true);
    // The SDK pauses the app inside the show call, so the flag is set before it.
    setWatchingAddOnly(true);
    adsAvailable = false;
    // The SDK gets the requestor's enumeration name as placement; adPlacementName serves only the
    // failure text.
    _ads->showRewardedAd(_adUnit, videoRequestorName(videoRequestor));
    return true;
}

void RewardedVideoInterface::onLoaded(const std::string& adUnit)
{
    if (adUnit == _adUnit)
        adsAvailable = true;
}

void RewardedVideoInterface::onLoadFailed(const std::string& adUnit, int)
{
    if (adUnit != _adUnit)
        return;
    adsAvailable = false;
    // One retry waits at a time: a second failure during the wait does not start another routine
    // and so does not double the requests.
    if (!_retry.running())
        _retry = startRoutine(loadAgainLater());
}

engine::Routine RewardedVideoInterface::loadAgainLater()
{
    co_await engine::realSeconds(kLoadRetrySeconds);
    LoadRewardedAd();
}

void RewardedVideoInterface::onDisplayFailed(const std::string& adUnit, int errorCode)
{
    if (adUnit != _adUnit)
        return;
    // Cleared before the callback runs and whether or not there is one; left set, it would make
    // the save system skip its work at the next real pause.
    setWatchingAddOnly(false);
    if (_videoWatchedDelegate)
    {
        pauseMusic(false);
        report(false, showFailedText(rewardName, errorCode));
        sendFailedRequestToServer();
    }
    else
    {
        ZylLogger::Error("RewardedVideoAdShowFailedEvent: no handler registered to be informed!");
    }
    LoadRewardedAd();
}

void RewardedVideoInterface::onHidden(const std::string& adUnit)
{
    if (adUnit != _adUnit)
        return;
    setWatchingAddOnly(false);
    if (_videoWatchedDelegate)
    {
        pauseMusic(false);
        // After a watched video this is the second call of the same callback: first true with the
        // reward label, then false with "noReward". A requestor must not take the second as
        // withdrawing the reward.
        report(false, kNoReward);
    }
    LoadRewardedAd();
}

void RewardedVideoInterface::onRewardReceived(const std::string& adUnit, const platform::AdReward& reward)
{
    // Without a stored callback the reward is not tracked for attribution either.
    if (adUnit != _adUnit || !_videoWatchedDelegate)
        return;
    const std::string token =
        platform::Settings::current().getString(platform::SettingKey::kAttributionTokenRewardedVideo);
    platform::Attribution::instance().trackEvent(token);
    pauseMusic(false);
    // The close follows and loads the next ad.
    report(true, reward.label);
}

void RewardedVideoInterface::report(bool success, const std::string& text)
{
    const VideoWatchedDelegate callback = _videoWatchedDelegate;
    callback(success, text);
}

void RewardedVideoInterface::sendFailedRequestToServer()
{
    ZylLogger::Error("Called sendFailedRequestToServer");
    Service<IEventTrackingBase>::get().startAdsetsEventRequest(_videoRequestor, offersItsVideo(_videoRequestor), true,
                                                               false, false);
}

void RewardedVideoInterface::pauseMusic(bool paused)
{
    // Without a GameManager the music is left alone, and the ad and its report go on as usual.
    GameManager* gameManager = GameManager::find();
    if (!gameManager)
        return;
    if (paused)
        gameManager->PauseMusic();
    else
        gameManager->ResumeMusic();
}
