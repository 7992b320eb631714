#pragma once
// The HUD's two boost buttons of a business scene and the boost hint arrow: "BoostButton" opens the
// x2 boost dialog, "FastForwardBoostButton" plays the fast-forward video; their labels show the time
// left, "LOADING" while no video is ready, "BOOST" when no x2 boost runs. The hint arrow shows after
// 360 s of game time without a running x2 boost, once the main tutorial is past its step 37.
// IdleManager owns it, binds it at awake and drives it once a frame; the boosts are IdleBoosts'.
#include "engine/core/Ref.h"
#include "game/foundation/LocalizedWord.h"
#include "game/foundation/RewardedVideoRequest.h"

#include <string>

namespace engine
{
class AudioSource;
class Button;
class GameObject;
class Text;
} // namespace engine

class IdleManager;
class IdleBoosts;

class BoostButtons
{
public:
    static constexpr const char* kBoostButtonObject = "BoostButton";
    static constexpr const char* kFastForwardButtonObject = "FastForwardBoostButton";
    static constexpr const char* kButtonChild = "Button";
    static constexpr const char* kBoostTextChild = "BoostText";
    static constexpr const char* kFastForwardLabelChild = "Label";
    static constexpr const char* kFastForwardIconChild = "ButtonIconImage";
    static constexpr int bouncingArrowForBoostStartTime = 360;
    /// The tutorial-store entry of the main tutorial's step; the hint arrow waits until it is past 37.
    static constexpr const char* kMainTutorialEntry = "A1";
    static constexpr int kHintArrowTutorialStep = 37;
    static constexpr const char* kBoostScene = "BoostScene";

    explicit BoostButtons(IdleManager& owner);

    /// Finds the buttons and their texts, binds the clicks and writes the boost label.
    void bind();
    void unbind();
    /// Once a frame: the hint arrow, the fast-forward button and the boost label.
    void update();

    void OnBoostButtonClicked();
    void OnFastForwardBoostButtonClicked();
    void FastForwardButtonClicked();
    void OnVideoWatched(bool success, const std::string& rewardNameOrErrorDescription);
    void activateNoConnectionPanel();
    void handleBoostText();

    bool isWatchingVideo = false;
    float bouncingArrowForBoostDetectTime = 0.f;

private:
    IdleBoosts& boosts();
    bool connectionAllowsVideo() const;
    void playClickSound();
    void handleHintArrow();
    void handleFastForwardButton();

    IdleManager& _owner;
    engine::Ref<engine::AudioSource> _clickSound;
    engine::Ref<engine::Button> _boostButton;
    engine::Ref<engine::Text> _boostText;
    engine::Ref<engine::Button> _fastForwardButton;
    engine::Ref<engine::Text> _fastForwardLabel;
    engine::Ref<engine::GameObject> _fastForwardIcon;
    int _boostClick = 0;
    int _fastForwardClick = 0;
    RewardedVideoRequest _fastForwardVideo;
    LocalizedWord _boostWord{"BOOST"};
    LocalizedWord _loadingWord{"LOADING"};
};
