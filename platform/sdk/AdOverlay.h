#pragma once
// The full-screen picture of a rewarded video while it shows: a dark cover over every canvas that
// takes all taps, the placement, a countdown of the seconds left and a close button that ends the
// ad early (without reward). It lives on its own object, kept across scene loads, from the show
// to the end of the ad.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Text;
}

namespace platform
{

class RewardedVideoAds;

class AdOverlay : public engine::Component
{
public:
    static constexpr const char* kObjectName = "AdOverlay";
    static constexpr int kSortOrder = 32000;

    /// Builds the overlay object for the showing ad.
    static AdOverlay& open(RewardedVideoAds& ads);
    /// The countdown text as shown ("Ad ends in 4 s").
    static std::string countdownText(double secondsLeft);

protected:
    void update() override;

private:
    engine::Ref<engine::Text> _countdown;
};

} // namespace platform
