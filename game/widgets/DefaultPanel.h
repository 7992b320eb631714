#pragma once
// A dialog panel's animation glue: the background fades in when the panel wakes, the optional game
// canvas "Canvas" fades out behind it, ClosePanel starts the outro, and the outro's animation
// events call OnOutro / AfterOutro / DeactivatePanel / SelfDesctruct / PlayAnimationSound (each
// also answers the named message of that name, so clip events reach it). The panel's animators run
// on unscaled time. Every optional reference is tested before use; a missing one skips its step.
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

#include <memory>

namespace engine
{
class Animator;
class AudioSource;
} // namespace engine

class DefaultPanel : public engine::Component
{
public:
    static constexpr const char* kFadeIn = "FadeIn";
    static constexpr const char* kFadeOut = "FadeOut";
    static constexpr const char* kClosePanel = "ClosePanel";
    static constexpr const char* kCanvasName = "Canvas";
    static constexpr float kSoundVolume = 0.4f;

    DefaultPanel();

    engine::UiEvent<> _onPanelOutroAnimationStarted;
    engine::UiEvent<> _onPanelAnimationFinishedEvent;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Animator> _backgroundAnimator;
    std::shared_ptr<engine::AudioClip> _audioClip;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::GameObject> gameCanvasGO;
    engine::Ref<engine::Animator> ani;
    std::shared_ptr<const engine::AnimatorController> _controller;
    bool _fadeCanvas = false;

    void FadeInBackground();
    void FadeOutBackground();
    void FadeInCanvas();
    void FadeOutCanvas();
    /// Finds "Canvas" in the loaded scenes, gives it a canvas group, a clipping mask and an animator
    /// on unscaled time where it lacks them, and hands that animator the fade program.
    void initializeCanvasComponent();
    /// Fades the background out and sets the panel animator's "ClosePanel" trigger.
    void ClosePanel();
    void OnOutro();
    void AfterOutro();
    void DeactivatePanel();
    void SelfDesctruct();
    /// Plays the clip once, whatever the sound switch says.
    void PlayAnimationSound();

protected:
    void awake() override;
    void start() override;
};
