/*
 * Runs a dialog that trades a rewarded video for more x2 time. Every frame it reads the remaining
 * time from the idle manager, derives the maximum from the skills, and lets one shared check
 * decide the button, its label and the bars. A click repeats that check before asking for a video,
 * and the result comes back through a callback that adds the boost. Until startDialog has supplied
 * the idle manager, frames and clicks do nothing. Closing the dialog sets the reminder.
 */
#include "game/rewards/BoostPanelController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ChildLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IInternetConnectionHandler.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/ISkillTreeManager.h"
#include "game/foundation/NotificationManager.h"
#include "game/foundation/ReachabilityProbe.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/simulation/IdleManager.h"
#include "platform/sdk/LocalNotifications.h"

namespace
{
void show(engine::GameObject* object, bool visible)
{
    // Called every frame, so setActive is reached only on a real change; a missing object is
    // skipped.
    if (object && object->activeSelf() != visible)
        object->setActive(visible);
}

/// Lays the bar piece over [from, to] of its bar's width.
void span(engine::RectTransform* bar, float from, float to)
{
    if (!bar)
        return;
    // Anchors are fractions of the parent's width, and zero offsets put the edges exactly on them:
    // from 0 to 0.25 covers the left quarter at whatever width the bar has.
    bar->setAnchorMin({from, 0.f});
    bar->setAnchorMax({to, 1.f});
    bar->setOffsetMin({0.f, 0.f});
    bar->setOffsetMax({0.f, 0.f});
}

bool removeAds()
{
    return Service<IShopItemsManager>::get().getRemoveAds();
}
} // namespace

engine::Button* BoostPanelController::getExitButton()
{
    return engine::componentAt<engine::Button>(gameObject(), "Window/TopBarHolder/CloseButton");
}

float BoostPanelController::getMaxVideoBoostTime()
{
    const ISkillTreeManager& skills = Service<ISkillTreeManager>::get();
    // The two factors multiply: 1.5 and 2 would raise the 86,400 s to 259,200 s. The value is read
    // anew on each call, so a skill change shows at once.
    const double f = skills.getSkillFactor(SkillItemType::MaxVideoBonusDuration__15__53_5).getValue() *
                     skills.getSkillFactor(SkillItemType::MaxVideoBonusDuration__10__41_50).getValue();
    return kMaxVideoSeconds * static_cast<float>(f);
}

void BoostPanelController::awake()
{
    PanelControllerBase::awake();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
    engine::GameObject& panel = gameObject();
    playButton = engine::componentAt<engine::Button>(panel, "Window/Background2/PlayButton");
    playButtonText = engine::componentAt<engine::Text>(panel, "Window/Background2/PlayButton/PlayText");
    descriptionText = engine::componentAt<engine::Text>(panel, "Window/Background2/Description");
    remainingBoostTextTransform = panel.findChild("Window/Background2/RemainingBoostText");
    progressBarRemainingTimeTransform =
        engine::componentAt<engine::RectTransform>(panel, "Window/Background2/ProgressBar/RemainingTime");
    progressBarTimeToBeAddedTransform =
        engine::componentAt<engine::RectTransform>(panel, "Window/Background2/ProgressBar/TimeToBeAdded");
    progressBarTextTransform = panel.findChild("Window/Background2/ProgressBar/ProgressBarText");
    progressBarText = engine::componentAt<engine::Text>(panel, "Window/Background2/ProgressBar/ProgressBarText");
    if (engine::Button* play = playButton.get())
        bindClick(*play, [this] { OnPlayButtonClicked(); });
    if (engine::Button* shop = engine::componentAt<engine::Button>(panel, "Window/Background2/RemoveAdsButton"))
        bindClick(*shop, [this] { openShop(); });
    isWatchingVideo = false;
    if (removeAds())
        if (auto* animator = panel.getComponent<engine::Animator>())
            animator->setBool(kBonusFlag, false);
}

void BoostPanelController::startDialog(engine::Ref<IdleManager> idle)
{
    idleManager = std::move(idle);
}

void BoostPanelController::CheckInternetConnection()
{
    // Without a probe address the device's own reachability answers.
    internetActive = Service<IInternetConnectionHandler>::get().playerIsConnected();
    // The probe may answer after the dialog has closed, so the callback holds a Ref and tests it
    // instead of capturing this. Its answer replaces the device's provisional one.
    engine::Ref<BoostPanelController> self(this);
    ReachabilityProbe::start(
        [self](bool reached)
        {
            if (BoostPanelController* panel = self.get())
                panel->internetActive = reached;
        });
}

bool BoostPanelController::canWatch(float remaining, float maximum, std::string& labelKey) const
{
    // With remove-ads no ad is shown, so none needs to be loaded.
    if (removeAds() || RewardedVideoInterface::getInstance().isAdAvailable())
    {
        // With a maximum of 86,400 s the limit is 79,200 s: at 79,199 s a video is allowed, at
        // exactly 79,200 s the label is "FULL". The added 7,200 s therefore never pass the
        // maximum.
        const bool can = remaining < maximum - kVideoSeconds;
        labelKey = can ? "WATCH" : "FULL";
        return can;
    }
    labelKey = internetActive ? "LOADING" : "No Connection";
    return false;
}

void BoostPanelController::update()
{
    IdleManager* idle = idleManager.get();
    if (!idle)
        return;
    const float r = idle->boosts().getRemainingBoostTimeInSeconds();
    const float m = getMaxVideoBoostTime();
    std::string labelKey;
    const bool can = canWatch(r, m, labelKey);
    // A video in progress overrides the label that canWatch chose and locks the button, whatever
    // the remaining time.
    if (engine::Text* label = playButtonText.get())
        label->setText(ScriptTexts::Localize(isWatchingVideo ? "PLAYING" : labelKey));
    if (engine::Button* play = playButton.get())
        play->setInteractable(can && !isWatchingVideo);
    showBars(r, m, can);
}

void BoostPanelController::showBars(float r, float m, bool can)
{
    show(remainingBoostTextTransform.get(), r > 0.f);
    show(progressBarRemainingTimeTransform ? &progressBarRemainingTimeTransform->gameObject() : nullptr, r > 0.f);
    show(progressBarTextTransform.get(), r > 0.f);
    engine::GameObject* toBeAdded =
        progressBarTimeToBeAddedTransform ? &progressBarTimeToBeAddedTransform->gameObject() : nullptr;
    // With r at 21,600 s and m at 86,400 s, the remaining piece covers 0 to 0.25 and the added
    // piece 0.25 to 0.333. When no video can be watched the added piece is hidden, as near the
    // maximum it would reach beyond the bar's end.
    if (r > 0.f)
    {
        show(toBeAdded, can);
        span(progressBarRemainingTimeTransform.get(), 0.f, r / m);
        span(progressBarTimeToBeAddedTransform.get(), r / m, (r + kVideoSeconds) / m);
        if (engine::Text* text = descriptionText.get())
            text->setText(ScriptTexts::Localize("x2 Income for additional 2 hours in this Building"));
        // The idle manager is used without a test because update, the caller, has just checked it.
        if (engine::Text* text = progressBarText.get())
            text->setText(idleManager->boosts().getRemainingBoostString());
        return;
    }
    // With no boost left the added piece starts at the bar's left edge, 7,200 / 86,400 or about
    // 0.083 wide, and shows even while no ad is loaded.
    show(toBeAdded, true);
    span(progressBarTimeToBeAddedTransform.get(), 0.f, kVideoSeconds / m);
    if (engine::Text* text = descriptionText.get())
        text->setText(ScriptTexts::Localize("x2 Income for 2 hours in this Building"));
}

void BoostPanelController::OnPlayButtonClicked()
{
    if (DoubleClickSuppressor::suppress() || isWatchingVideo)
        return;
    IdleManager* idle = idleManager.get();
    std::string labelKey;
    // The button reflects the last frame, so the condition is tested again at the click; the label
    // key is needed only for the call.
    if (!idle || !canWatch(idle->boosts().getRemainingBoostTimeInSeconds(), getMaxVideoBoostTime(), labelKey))
        return;
    // The sound belongs to the ad, so owners of remove-ads do not hear it.
    if (!removeAds())
        if (auto* sound = engine::GameObject::find("Sound"))
            if (auto* source = sound->getComponent<engine::AudioSource>())
                source->play();
    RewardedVideoRequest::Status status = _video.watch(
        *this, "BoostVideo", VideoRequestors::X2Boost,
        [this](const std::string& reward) { OnVideoWatched(true, reward); },
        [this](const std::string& reason) { OnVideoWatched(false, reason); });
    // Only a video that is really showing locks the button; after another status the player can
    // press again.
    isWatchingVideo = status == RewardedVideoRequest::Status::Showing;
}

void BoostPanelController::OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription)
{
    // Cleared before the result is looked at, so a failed video also frees the button.
    isWatchingVideo = false;
    if (!success)
    {
        ZylLogger::Warning("BoostPanelController.OnVideoWatched() Error:" + rewardNameOrErrorDescription);
        return;
    }
    if (IdleManager* idle = idleManager.get())
        idle->boosts().addBoost();
    Service<IEventTrackingBase>::get().startAdsetsEventRequest(VideoRequestors::X2Boost, false, true, true, true);
}

void BoostPanelController::openShop()
{
    if (DoubleClickSuppressor::suppress())
        return;
    if (SceneChangeManager* navigation = _SceneChangeManager.get())
        navigation->LoadShopWithPanel("removeads");
}

void BoostPanelController::sendAndroidNotification()
{
    // The preference is non-zero when notifications are off; a missing one reads as 0 and counts
    // as on.
    if (engine::PlayerPrefs::GetInt(SaveLoadManager::kNotificationsKey, 0) != 0)
        return;
    IdleManager* idle = idleManager.get();
    // Without an idle manager the time counts as 0, so an old reminder is cancelled and no new one
    // is set.
    const float r = idle ? idle->boosts().getRemainingBoostTimeInSeconds() : 0.f;
    platform::LocalNotifications& notifications = platform::LocalNotifications::instance();
    const platform::NotificationStatus status = notifications.status(NotificationManager::kBoostNotificationId);
    // A reminder still pending carries the end time of an earlier visit, so it is removed before a
    // new one is set. With 7,200 s left the new one comes in 6,900 s.
    if (status != platform::NotificationStatus::Unknown)
        notifications.cancel(NotificationManager::kBoostNotificationId);
    // A delivered reminder is not set again; one for a boost ending within 300 s would lie in the past.
    if (status != platform::NotificationStatus::Delivered && r > kNotificationLeadSeconds)
        NotificationManager::sendBoostNotificationAndroid(r - kNotificationLeadSeconds);
}

void BoostPanelController::onDestroy()
{
    // Runs ahead of the base class's teardown, while the dialog's own state is still whole.
    sendAndroidNotification();
    PanelControllerBase::onDestroy();
}
