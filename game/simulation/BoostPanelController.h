#pragma once
// The x2 boost dialog of the scene "BoostScene", started with the scene's IdleManager. Its play
// button asks for a rewarded video while the x2 boost's remaining time leaves room for one more
// (below the maximum less 7200 s; the maximum is one day times the two max-duration skill
// factors) and a video can be had; a watched video calls IdleManager::addBoost. The remaining
// time shows in "RemainingTimeText"; "ExitButton" and the back key close the dialog.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/PanelControllerBase.h"
#include "game/foundation/RewardedVideoRequest.h"

class IdleManager;

class BoostPanelController : public PanelControllerBase, public IStartDialog<engine::Ref<IdleManager>>
{
public:
    static constexpr const char* kSceneName = "BoostScene";
    static constexpr const char* kPlayButtonObject = "PlayButton";
    static constexpr const char* kExitButtonObject = "ExitButton";
    static constexpr const char* kRemainingTimeObject = "RemainingTimeText";
    static constexpr float kMaxBoostSeconds = 86400.f;

    /// 86,400 s x the skill factors of both max-video-duration skills.
    static float maxBoostSeconds();

    engine::Button* getExitButton() override;
    void startDialog(engine::Ref<IdleManager> idleManager) override;
    /// True when the play button may ask for a video now.
    bool canWatch();
    void OnPlayButtonClicked();

protected:
    void awake() override;
    void update() override;

private:
    engine::Ref<IdleManager> _idleManager;
    engine::Ref<engine::Text> _remainingTime;
    engine::Ref<engine::Button> _playButton;
    RewardedVideoRequest _video;
};
