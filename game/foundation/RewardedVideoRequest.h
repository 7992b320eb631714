#pragma once
// A requestor's side of a rewarded video, kept in one place: with the remove-ads package owned the
// reward is granted at once and no ad is shown; otherwise the reward handler runs only when the
// video was watched to the end, the decline handler only when the ad closed early or could not be
// shown (never for the close that follows a reward). Both run only while the requestor's component
// exists: an outcome that arrives after its dialog is gone does nothing. Sending the Adsets record
// after a reward is the requestor's (its flags are its own).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/VideoRequestors.h"

#include <functional>
#include <memory>
#include <string>

class RewardedVideoRequest
{
public:
    enum class Status
    {
        /// The ad is being shown; one of the handlers follows.
        Showing,
        /// Remove-ads is owned: the reward handler has run, with an empty label.
        GrantedWithoutAd,
        /// No ad is loaded (or no reward handler was given): nothing was shown, no handler runs.
        NoAdReady
    };
    using RewardHandler = std::function<void(const std::string& rewardLabel)>;
    using DeclineHandler = std::function<void(const std::string& reason)>;

    /// Asks for a video for `owner` (the requestor's component) with its placement text and value.
    Status watch(engine::Component& owner, const std::string& placement, VideoRequestors requestor,
                 RewardHandler onReward, DeclineHandler onDecline = {});
    /// A video asked for by the last watch() is showing and has not reported its outcome yet.
    bool isWatchingVideo() const { return _current && _current->watching; }

private:
    struct Ticket
    {
        bool watching = true;
    };
    std::shared_ptr<Ticket> _current;
};
