/*
 * Refreshes the dialog's remaining time and play button each frame and turns a watched video into
 * more x2 boost time. awake finds the controls and binds the play click, then startDialog hands
 * over the IdleManager. While there is no manager the text is empty and the button is off.
 * canWatch decides both the button's state and whether a click counts.
 */
#include "game/simulation/BoostPanelController.h"

#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/ISkillTreeManager.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/simulation/IdleManager.h"

namespace
{
template <class T> T* componentOf(engine::GameObject& panel, const char* child)
{
    engine::GameObject* object = panel.findChild(child);
    return object ? object->getComponent<T>() : nullptr;
}
} // namespace

float BoostPanelController::maxBoostSeconds()
{
    const ISkillTreeManager& skills = Service<ISkillTreeManager>::get();
    return static_cast<float>(kMaxBoostSeconds *
                              skills.getSkillFactor(SkillItemType::MaxVideoBonusDuration__15__53_5).getValue() *
                              skills.getSkillFactor(SkillItemType::MaxVideoBonusDuration__10__41_50).getValue());
}

void BoostPanelController::awake()
{
    PanelControllerBase::awake();
    _remainingTime = componentOf<engine::Text>(gameObject(), kRemainingTimeObject);
    _playButton = componentOf<engine::Button>(gameObject(), kPlayButtonObject);
    if (engine::Button* play = _playButton.get())
        bindClick(*play, [this] { OnPlayButtonClicked(); });
}

engine::Button* BoostPanelController::getExitButton()
{
    return componentOf<engine::Button>(gameObject(), kExitButtonObject);
}

void BoostPanelController::startDialog(engine::Ref<IdleManager> idleManager)
{
    _idleManager = std::move(idleManager);
}

bool BoostPanelController::canWatch()
{
    IdleManager* idle = _idleManager.get();
    if (!idle || _video.isWatchingVideo())
        return false;
    const bool videoAvailable =
        Service<IShopItemsManager>::get().removeads() || RewardedVideoInterface::getInstance().isAdAvailable();
    // The comparison is strict and leaves room for a whole further boost: with both factors at 1
    // the limit is 86400 - 7200 = 79200 s, so 79199 s left passes and 79200 s does not.
    return videoAvailable && idle->getRemainingBoostTimeInSeconds() < maxBoostSeconds() - idle->BoostTimeInSeconds;
}

void BoostPanelController::update()
{
    IdleManager* idle = _idleManager.get();
    if (engine::Text* text = _remainingTime.get())
        text->setText(idle ? idle->getRemainingBoostString() : std::string());
    if (engine::Button* play = _playButton.get())
        play->setInteractable(canWatch());
}

void BoostPanelController::OnPlayButtonClicked()
{
    // Asked again here because the button's state dates from the last update, and the video or the
    // remaining time may have changed since.
    if (!canWatch())
        return;
    // The reward callback captures this copy instead of the dialog, so it touches no member of the
    // panel. If the manager is gone by then no boost is added, but the tracking event is still
    // sent.
    engine::Ref<IdleManager> idle = _idleManager;
    _video.watch(
        *this, "BoostVideo", VideoRequestors::X2Boost,
        [idle](const std::string&)
        {
            if (IdleManager* manager = idle.get())
                manager->addBoost();
            Service<IEventTrackingBase>::get().startAdsetsEventRequest(VideoRequestors::X2Boost, false, true, true,
                                                                       true);
        },
        [](const std::string& reason) { ZylLogger::Warning("BoostPanelController: no x2 boost: " + reason); });
}
