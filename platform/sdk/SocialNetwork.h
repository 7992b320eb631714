#pragma once
// Stand-in of the social-network SDK: an asynchronous initialisation with a completion, app
// activations and the advertiser-tracking switch. Activations and the switch need the SDK to be
// initialised; before that they are refused (false, logged) as the SDK refuses them.
#include "platform/sdk/SdkModule.h"

#include <functional>
#include <vector>

namespace platform
{

class SocialNetwork : public SdkModule
{
public:
    static constexpr double kInitializeSeconds = 0.5;

    static SocialNetwork& instance();

    /// `onInitialized` is called once the SDK is up, also when it already was.
    void initialize(std::function<void()> onInitialized);
    bool isInitialized() const { return _initialized; }
    bool activateApp();
    bool setAdvertiserTrackingEnabled(bool enabled);

    int activationCount() const { return _activations; }
    bool advertiserTrackingEnabled() const { return _advertiserTracking; }

private:
    bool _initializing = false;
    bool _initialized = false;
    std::vector<std::function<void()>> _waiting;
    int _activations = 0;
    bool _advertiserTracking = false;
};

} // namespace platform
