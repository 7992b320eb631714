/*
 * Drives the fades and the outro of a panel through animator triggers. awake starts the fades and
 * start fetches the panel's own animator; after ClosePanel the remaining steps are left to the
 * clip's events, which arrive as named messages. Closing does not bring the game canvas back by
 * itself: FadeInCanvas has to be called or sent as a message.
 */
#include "game/widgets/DefaultPanel.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace
{
// The opposite trigger is cleared first, so that a fade requested earlier but not yet played
// cannot run after the new one.
void swapTriggers(engine::Animator* animator, const char* reset, const char* set)
{
    if (!animator)
        return;
    animator->resetTrigger(reset);
    animator->setTrigger(set);
}
} // namespace

// The strings must match the event names in the clips letter for letter, "SelfDesctruct" included.
DefaultPanel::DefaultPanel()
{
    answer("FadeInBackground", [this] { FadeInBackground(); });
    answer("FadeOutBackground", [this] { FadeOutBackground(); });
    answer("FadeInCanvas", [this] { FadeInCanvas(); });
    answer("FadeOutCanvas", [this] { FadeOutCanvas(); });
    answer("ClosePanel", [this] { ClosePanel(); });
    answer("OnOutro", [this] { OnOutro(); });
    answer("AfterOutro", [this] { AfterOutro(); });
    answer("DeactivatePanel", [this] { DeactivatePanel(); });
    answer("SelfDesctruct", [this] { SelfDesctruct(); });
    answer("PlayAnimationSound", [this] { PlayAnimationSound(); });
}

void DefaultPanel::awake()
{
    FadeInBackground();
    // The source is made only if the clip is already set when the panel wakes; a clip assigned
    // later does not create one.
    if (_audioClip)
    {
        auto& source = gameObject().addComponent<engine::AudioSource>();
        source.setVolume(kSoundVolume);
        source.setPlayOnAwake(false);
        _audioSource = &source;
    }
    if (_fadeCanvas)
    {
        // This has to run before the fade, because it sets the `ani` that FadeOutCanvas triggers.
        initializeCanvasComponent();
        FadeOutCanvas();
    }
}

void DefaultPanel::start()
{
    // Before this has run, ClosePanel fades the background but finds no panel animator to start
    // the outro, unless one was assigned from outside.
    _animator = getComponent<engine::Animator>();
    if (engine::Animator* animator = _animator.get())
        animator->setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
}

void DefaultPanel::initializeCanvasComponent()
{
    engine::GameObject* canvas = engine::GameObject::find(kCanvasName);
    gameCanvasGO = canvas;
    // Without a canvas `ani` is left as it was, so the canvas fades do nothing if it was never
    // set.
    if (!canvas)
        return;
    if (!canvas->getComponent<engine::CanvasGroup>())
        canvas->addComponent<engine::CanvasGroup>();
    if (!canvas->getComponent<engine::Mask>())
        canvas->addComponent<engine::RectMask2D>();
    engine::Animator* animator = canvas->getComponent<engine::Animator>();
    if (!animator)
    {
        animator = &canvas->addComponent<engine::Animator>();
        animator->setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    }
    ani = animator;
    // An animator that the canvas already had gets this controller too, in place of its own, but
    // keeps its update mode.
    if (_controller)
        animator->setController(_controller);
}

void DefaultPanel::FadeInBackground()
{
    swapTriggers(_backgroundAnimator.get(), kFadeOut, kFadeIn);
}

void DefaultPanel::FadeOutBackground()
{
    swapTriggers(_backgroundAnimator.get(), kFadeIn, kFadeOut);
}

void DefaultPanel::FadeInCanvas()
{
    swapTriggers(ani.get(), kFadeOut, kFadeIn);
}

void DefaultPanel::FadeOutCanvas()
{
    swapTriggers(ani.get(), kFadeIn, kFadeOut);
}

void DefaultPanel::ClosePanel()
{
    FadeOutBackground();
    if (engine::Animator* animator = _animator.get())
        animator->setTrigger(kClosePanel);
}

void DefaultPanel::OnOutro()
{
    _onPanelOutroAnimationStarted.invoke();
}

void DefaultPanel::AfterOutro()
{
    _onPanelAnimationFinishedEvent.invoke();
}

void DefaultPanel::DeactivatePanel()
{
    gameObject().setActive(false);
}

void DefaultPanel::SelfDesctruct()
{
    // The whole object goes, not just this component; DeactivatePanel keeps it for another
    // showing.
    engine::GameObject::destroy(&gameObject());
}

void DefaultPanel::PlayAnimationSound()
{
    if (_audioClip && _audioSource)
        _audioSource->playOneShot(_audioClip);
}
