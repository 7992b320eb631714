#pragma once
// Stand-in of the rewarded-video ad SDK. Initialise it, load an ad per ad unit, show it: the app is
// paused while the full-screen ad is up, and the SDK reports displayed, reward received and hidden
// in that order, or hidden alone when the player closes the ad early. Every event arrives on the
// main thread at the start of a frame. The ad runs for its length in real time and completes by
// itself; the overlay's state (isShowing, secondsLeft, close) is what the drawing layer needs.
#include "engine/core/Ref.h"
#include "platform/sdk/SdkModule.h"
#include "platform/sdk/SdkSignal.h"

#include <deque>
#include <optional>
#include <set>
#include <string>

namespace engine
{
class GameObject;
}

namespace platform
{

struct AdReward
{
    std::string label;
    int amount = 0;
};

class RewardedVideoAds : public SdkModule
{
public:
    static constexpr double kInitializeSeconds = 0.5;
    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kDefaultAdSeconds = 5.0;
    /// Error codes of the stand-in (loads and displays).
    static constexpr int kErrorNotInitialized = -1;
    static constexpr int kErrorAdNotReady = -24;
    static constexpr int kErrorAlreadyShowing = -23;
    static constexpr int kErrorNoFill = 204;

    static RewardedVideoAds& instance();

    // --- SDK calls ---
    /// Starts the asynchronous initialisation; `initialized` follows. A second call does nothing.
    void initialize(const std::string& sdkKey);
    bool isInitialized() const { return _initialized; }
    /// Asks for an ad of `adUnit`: `loaded` or `loadFailed` follows. A load while one runs is ignored.
    void loadRewardedAd(const std::string& adUnit);
    bool isRewardedAdReady(const std::string& adUnit) const { return _ready.count(adUnit) > 0; }
    /// Shows the loaded ad of `adUnit`, consuming it. Without a ready ad, `displayFailed` follows.
    void showRewardedAd(const std::string& adUnit, const std::string& placement);
    /// The user's consent to personalised ads, as the SDK's consent flow left it.
    bool hasUserConsent() const { return _userConsent; }

    // --- Events, in the order the SDK reports them ---
    SdkSignal<> initialized;
    SdkSignal<const std::string&> loaded;
    SdkSignal<const std::string&, int> loadFailed;
    SdkSignal<const std::string&> displayed;
    SdkSignal<const std::string&> clicked;
    SdkSignal<const std::string&, int> displayFailed;
    SdkSignal<const std::string&, const AdReward&> rewardReceived;
    SdkSignal<const std::string&> hidden;

    // --- The full-screen overlay, for the drawing layer ---
    bool isShowing() const { return _showing.has_value(); }
    /// Seconds until the ad completes; 0 when none shows.
    double secondsLeft() const;
    double adSeconds() const { return _adSeconds; }
    std::string showingPlacement() const { return _showing ? _showing->placement : std::string{}; }
    /// The overlay's close button: ends the ad now; before its end there is no reward.
    void close();
    /// A tap on the ad itself.
    void clickAd();

    // --- Test hooks: script what the SDK does next (each script is used once, in order) ---
    struct LoadScript
    {
        std::optional<int> failCode;
        static LoadScript ok() { return {}; }
        static LoadScript fail(int code) { return {code}; }
    };
    struct ShowScript
    {
        std::optional<int> failCode;
        std::optional<double> closeAfterSeconds;
        static ShowScript complete() { return {}; }
        static ShowScript fail(int code) { return {code, std::nullopt}; }
        static ShowScript closeAfter(double seconds) { return {std::nullopt, seconds}; }
    };
    void scriptNextLoad(LoadScript script) { _loadScripts.push_back(script); }
    void scriptNextShow(ShowScript script) { _showScripts.push_back(script); }
    void scriptAdSeconds(double seconds) { _adSeconds = seconds; }
    void scriptReward(AdReward reward) { _reward = std::move(reward); }
    void scriptUserConsent(bool consent) { _userConsent = consent; }

private:
    struct Showing
    {
        std::string adUnit;
        std::string placement;
        double endsAt;
        std::optional<double> closesAt;
    };

    void tick() override;
    void finishLoad(const std::string& adUnit, const LoadScript& script);
    void reportDisplayFailed(const std::string& adUnit, int code);
    void endShow(bool rewarded);

    engine::Ref<engine::GameObject> _overlay;
    bool _initializing = false;
    bool _initialized = false;
    bool _userConsent = false;
    std::set<std::string> _loading;
    std::set<std::string> _ready;
    std::optional<Showing> _showing;
    double _adSeconds = kDefaultAdSeconds;
    AdReward _reward{"Reward", 1};
    std::deque<LoadScript> _loadScripts;
    std::deque<ShowScript> _showScripts;
};

} // namespace platform
