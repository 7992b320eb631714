#include "game/foundation/RewardedVideoRequest.h"

#include "engine/core/FileCommit.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/foundation/Service.h"

RewardedVideoRequest::Status RewardedVideoRequest::watch(engine::Component& owner, const std::string& placement,
                                                         VideoRequestors requestor, RewardHandler onReward,
                                                         DeclineHandler onDecline)
{
    _current.reset();
    if (!onReward)
        return Status::NoAdReady;
    if (Service<IShopItemsManager>::get().getRemoveAds())
    {
        onReward({});
        return Status::GrantedWithoutAd;
    }

    auto ticket = std::make_shared<Ticket>();
    engine::Ref<engine::Component> alive(&owner);
    auto outcome = [ticket, alive, onReward = std::move(onReward),
                    onDecline = std::move(onDecline)](bool success, const std::string& text)
    {
        // The interface keeps a callback until the next request: later reports of the same show
        // (the close after a reward) find the ticket settled.
        if (!ticket->watching || !alive || alive->isDestroyed())
            return;
        ticket->watching = false;
        if (success)
        {
            engine::FileCommit action; // the reward of a watched video is one action
            onReward(text);
        }
        else if (onDecline)
            onDecline(text);
    };
    if (!RewardedVideoInterface::getInstance().watchAd(placement, requestor, std::move(outcome)))
        return Status::NoAdReady;
    _current = std::move(ticket);
    return Status::Showing;
}
