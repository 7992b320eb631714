#pragma once
// The one place that talks to the rewarded-video ad SDK: it starts the SDK, keeps one rewarded ad
// loaded, shows it for a requestor and reports the outcome to the requestor's callback, in the
// order the SDK reports it: (true, reward label) when the video was watched to the end, then
// (false, "noReward") when the ad closes; (false, failure text) when it cannot be shown. A failed
// load is retried every 3 s of real time. The component lives on the persistent object "goName".
// Requestors go through RewardedVideoRequest, which keeps their side of the contract.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/VideoRequestors.h"

#include <functional>
#include <string>
#include <vector>

namespace platform
{
class RewardedVideoAds;
struct AdReward;
} // namespace platform

class RewardedVideoInterface : public engine::Component
{
public:
    using VideoRequestors = ::VideoRequestors;
    using VideoWatchedDelegate = std::function<void(bool sucess, const std::string& rewardNameOrErrorDescription)>;

    static constexpr const char* goName = "RewardedVideoInterface";
    static constexpr const char* kNoReward = "noReward";
    static constexpr double kLoadRetrySeconds = 3.0;

    /// The single instance; made on a new object kept across scene loads when none exists.
    static RewardedVideoInterface& getInstance();

    /// The next pause of the app is caused by an ad, so the save system skips its pause work. Set
    /// only while an ad is really shown; cleared when it closes or fails, and by the save system
    /// when the app resumes.
    static bool watchingAddOnly();
    static void setWatchingAddOnly(bool watching);

    /// A rewarded ad is loaded and can be shown; video buttons are enabled while it is.
    bool isAdAvailable() const { return adsAvailable; }
    /// Shows the loaded ad for the requestor, with its enumeration name as placement; true when it
    /// is being shown. Refused (false, nothing stored or shown) without a callback or a ready ad.
    bool watchAd(const std::string& adPlacementName, VideoRequestors videoRequestor, VideoWatchedDelegate del);
    /// Requests the next rewarded ad.
    void LoadRewardedAd();

    /// The failure text a requestor's callback gets when the ad cannot be shown.
    static std::string showFailedText(const std::string& placement, int errorCode);

protected:
    void awake() override;
    void onDestroy() override;

private:
    void onSdkInitialized();
    void onLoaded(const std::string& adUnit);
    void onLoadFailed(const std::string& adUnit, int errorCode);
    void onDisplayFailed(const std::string& adUnit, int errorCode);
    void onHidden(const std::string& adUnit);
    void onRewardReceived(const std::string& adUnit, const platform::AdReward& reward);
    engine::Routine loadAgainLater();
    /// Calls the stored callback (a copy: the callback may replace it by a new request).
    void report(bool success, const std::string& text);
    void sendFailedRequestToServer();
    static void pauseMusic(bool paused);

    bool adsAvailable = false;
    std::string rewardName;
    VideoRequestors _videoRequestor = VideoRequestors::TestAd;
    VideoWatchedDelegate _videoWatchedDelegate;

    std::string _adUnit;
    platform::RewardedVideoAds* _ads = nullptr;
    int _initializedConnection = 0;
    std::vector<std::function<void()>> _disconnects;
    engine::RoutineHandle _retry;

    static inline engine::Ref<RewardedVideoInterface> _instance;
};
