/*
 * Handles the answers to the rating request: opens the outside page, keeps the answer through
 * ISavedStatics and reports it through IEventTrackingBase. Rating and declining store a final
 * answer and unload the scene, whereas joining Discord does neither, so stillToAsk stays as it
 * was.
 */
#include "game/interface/FeedbackPanelController.h"

#include "engine/core/Log.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/ILinkOpener.h"
#include "game/foundation/ISavedStatics.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/interface/Settings.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

namespace
{
void openAddress(const std::string& what, const std::string& address)
{
    // An unset address is only logged, so the calling handler still goes on to its remaining
    // steps.
    if (address.empty())
        engine::Log::info("Feedback: no address is set for " + what);
    else
        Service<ILinkOpener>::get().open(address);
}
} // namespace

void FeedbackPanelController::setRatedGameString(const std::string& answer)
{
    Service<ISavedStatics>::get().setRatedGameString(answer);
}

std::string FeedbackPanelController::getRatedGameString()
{
    return Service<ISavedStatics>::get().ratedGameString();
}

bool FeedbackPanelController::stillToAsk()
{
    const std::string answer = getRatedGameString();
    // Any other stored text, including none, counts as unanswered.
    return answer != kRated && answer != kDeclined;
}

void FeedbackPanelController::send(const std::string& answer)
{
    Service<IEventTrackingBase>::get().startRateGameEventRequest(answer);
}

void FeedbackPanelController::close()
{
    if (SceneChangeManager* scenes = SceneChangeManager::find())
        scenes->UnloadScene();
}

void FeedbackPanelController::RateGame()
{
    openAddress("the store page", Settings::storePageAddress());
    setRatedGameString(kRated);
    close();
    // Sending after close works because send is static and touches no member of the panel.
    send(kRated);
}

void FeedbackPanelController::closePanel()
{
    setRatedGameString(kDeclined);
    send(kDeclined);
    close();
}

void FeedbackPanelController::JoinDiscord()
{
    send(kJoinDiscord);
    openAddress("the Discord invite", platform::Settings::current().getString(platform::SettingKey::kDiscordInviteUrl));
}
