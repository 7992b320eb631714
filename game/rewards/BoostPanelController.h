#pragma once
// The x2 video boost of the open building, the dialog of the scene "BoostScene", started with the
// scene's IdleManager. With r the x2 boost's remaining time and m the maximum (one day times the
// two max-duration skill factors), a video may be watched while r < m - 7200 s ("WATCH", else
// "FULL"); without a loaded ad the play button reads "LOADING", or "No Connection" when the probe
// of the setting "reachabilityProbeAddress" failed. The bar "ProgressBar" shows r ("RemainingTime",
// 0 to r / m) and the 7,200 s a video adds ("TimeToBeAdded"). A watched video adds 7,200 s. When
// the dialog closes, the local notification 1 is set for 300 s before the boost ends, unless
// notifications are switched off. Exit: "Window/TopBarHolder/CloseButton" and the back key.
#include "engine/core/Ref.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/PanelControllerBase.h"
#include "game/foundation/RewardedVideoRequest.h"

#include <string>

namespace engine
{
class GameObject;
class RectTransform;
class Text;
} // namespace engine

class IdleManager;

class BoostPanelController : public PanelControllerBase, public IStartDialog<engine::Ref<IdleManager>>
{
public:
    static constexpr const char* kSceneName = "BoostScene";
    static constexpr float kVideoSeconds = 7200.f;
    static constexpr float kMaxVideoSeconds = 86400.f;
    /// How long before the boost's end its notification comes.
    static constexpr float kNotificationLeadSeconds = 300.f;
    static constexpr const char* kBonusFlag = "Bonus";
    static constexpr const char* kVideoIconObject = "VideoIcon";

    engine::Button* getExitButton() override;
    void startDialog(engine::Ref<IdleManager> idleManager) override;
    void OnPlayButtonClicked();
    void OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription);
    /// 86,400 s x the skill factors of both max-video-duration skills.
    static float getMaxVideoBoostTime();
    void CheckInternetConnection();
    void sendAndroidNotification();
    /// Opens the shop on its remove-ads panel.
    void openShop();

    bool isWatchingVideo = false;
    bool internetActive = false;

protected:
    void awake() override;
    void start() override { CheckInternetConnection(); }
    void update() override;
    void onDestroy() override;

private:
    /// The play label's key and whether a video may be asked for now.
    bool canWatch(float remaining, float maximum, std::string& labelKey) const;
    void showBars(float remaining, float maximum, bool can);

    engine::Ref<IdleManager> idleManager;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> playButtonText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::GameObject> remainingBoostTextTransform;
    engine::Ref<engine::RectTransform> progressBarRemainingTimeTransform;
    engine::Ref<engine::RectTransform> progressBarTimeToBeAddedTransform;
    engine::Ref<engine::GameObject> progressBarTextTransform;
    engine::Ref<engine::Text> progressBarText;
    RewardedVideoRequest _video;
};
