/*
 * Runs each ad unit through a small state machine: a load moves it from _loading to _ready, a show
 * takes it out of _ready and fills _showing, and endShow() empties _showing again. Signals are
 * emitted only from events queued with post(), so listeners run at the start of a later frame.
 * SdkModule::beginFrame() delivers those events first and then calls tick(), which keeps the
 * overlay in step with _showing and ends an ad whose time is up.
 */
#include "platform/sdk/RewardedVideoAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/sdk/AdOverlay.h"

#include <algorithm>

namespace platform
{
namespace
{
// An empty queue gives a default script with no fail code, so an unscripted load succeeds and an
// unscripted ad runs to its end.
template <class T> T takeNext(std::deque<T>& scripts)
{
    if (scripts.empty())
        return T{};
    T next = scripts.front();
    scripts.pop_front();
    return next;
}
} // namespace

RewardedVideoAds& RewardedVideoAds::instance()
{
    return instanceOf<RewardedVideoAds>();
}

void RewardedVideoAds::initialize(const std::string& sdkKey)
{
    if (_initializing || _initialized)
        return;
    // The key is the app's identity at the mediation service; it is not logged.
    if (sdkKey.empty())
        engine::Log::warning("rewarded video: initialising without an SDK key");
    _initializing = true;
    post(kInitializeSeconds,
         [this]
         {
             _initializing = false;
             _initialized = true;
             initialized.emit();
         });
}

void RewardedVideoAds::loadRewardedAd(const std::string& adUnit)
{
    if (!_initialized)
    {
        post(0.0, [this, adUnit] { loadFailed.emit(adUnit, kErrorNotInitialized); });
        return;
    }
    if (!_loading.insert(adUnit).second)
        return;
    // The script is taken when the load is requested, so scripts match accepted loads in call
    // order; a load ignored above uses none up.
    LoadScript script = takeNext(_loadScripts);
    post(kLoadSeconds, [this, adUnit, script] { finishLoad(adUnit, script); });
}

void RewardedVideoAds::finishLoad(const std::string& adUnit, const LoadScript& script)
{
    // Cleared before the signals, so a listener may request the same unit again at once.
    _loading.erase(adUnit);
    if (script.failCode)
    {
        // A failed reload also drops an ad left ready by an earlier load.
        _ready.erase(adUnit);
        loadFailed.emit(adUnit, *script.failCode);
        return;
    }
    _ready.insert(adUnit);
    loaded.emit(adUnit);
}

void RewardedVideoAds::showRewardedAd(const std::string& adUnit, const std::string& placement)
{
    if (_showing)
        return reportDisplayFailed(adUnit, kErrorAlreadyShowing);
    // erase() tests readiness and uses the ad up in one step, so a display failure scripted below
    // still costs the ad.
    if (!_ready.erase(adUnit))
        return reportDisplayFailed(adUnit, kErrorAdNotReady);
    ShowScript script = takeNext(_showScripts);
    if (script.failCode)
        return reportDisplayFailed(adUnit, *script.failCode);

    const double now = realNow();
    std::optional<double> closesAt;
    if (script.closeAfterSeconds)
        closesAt = now + *script.closeAfterSeconds;
    // With now = 10, a 5 second ad and closeAfter(2), endsAt is 15 and closesAt is 12.
    _showing = Showing{adUnit, placement, now + _adSeconds, closesAt};
    owner().pause(true);
    post(0.0, [this, adUnit] { displayed.emit(adUnit); });
}

void RewardedVideoAds::reportDisplayFailed(const std::string& adUnit, int code)
{
    post(0.0, [this, adUnit, code] { displayFailed.emit(adUnit, code); });
}

double RewardedVideoAds::secondsLeft() const
{
    return _showing ? std::max(0.0, _showing->endsAt - realNow()) : 0.0;
}

void RewardedVideoAds::close()
{
    if (_showing)
        endShow(realNow() + 1e-9 >= _showing->endsAt);
}

void RewardedVideoAds::clickAd()
{
    // The unit is copied now because _showing may be empty when the event is delivered.
    if (_showing)
        post(0.0, [this, adUnit = _showing->adUnit] { clicked.emit(adUnit); });
}

void RewardedVideoAds::tick()
{
    if (!_showing)
    {
        // endShow() leaves the overlay object alone; it is destroyed here, at the first tick that
        // finds no ad showing.
        if (engine::GameObject* overlay = _overlay.get())
            engine::GameObject::destroy(overlay);
        return;
    }
    if (!_overlay)
        _overlay = &AdOverlay::open(*this).gameObject();
    const double now = realNow() + 1e-9;
    // A scripted close at or after the end is ignored: closeAfter(7) on a 5 second ad still earns
    // the reward at 5. If one long frame passes both times, the earlier close wins and there is no
    // reward.
    if (_showing->closesAt && now >= *_showing->closesAt && *_showing->closesAt < _showing->endsAt)
        endShow(false);
    else if (now >= _showing->endsAt)
        endShow(true);
}

void RewardedVideoAds::endShow(bool rewarded)
{
    // The overlay is gone and the app resumes at once; the SDK's events follow at the next frame,
    // the reward before the close.
    const std::string adUnit = _showing->adUnit;
    _showing.reset();
    owner().pause(false);
    // The reward is captured by value, so a scriptReward() call before delivery does not change
    // it.
    post(0.0,
         [this, adUnit, rewarded, reward = _reward]
         {
             if (rewarded)
                 rewardReceived.emit(adUnit, reward);
             hidden.emit(adUnit);
         });
}

} // namespace platform
