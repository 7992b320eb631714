/*
 * Checks panel, button, camera and video components on canvases built in code, driven by taps,
 * direct calls and simulated time. Counters captured by listeners tell how often an event fired,
 * and the collected log stands in where a step leaves nothing to see. The panel tests get their
 * animators from panelController and fadeController, whose state, trigger and event names have to
 * match those DefaultPanel works with. Time scale and settings are global, so a test that changes
 * one puts it back before it ends. While the time scale is 0, waits go through realSeconds.
 */
#include "WidgetFixture.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/interface/CameraStacker.h"
#include "game/interface/OverlappedButtonHandler.h"
#include "game/interface/StreamVideo.h"
#include "game/widgets/DefaultPanel.h"
#include "game/widgets/InactiveButtonHandler.h"
#include "game/widgets/InformationPanelController.h"
#include "game/widgets/TemporaryPrefabController.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"
#include "support/ScopedTemplate.h"

namespace interfacetest
{
namespace
{
using engine::Color;
using engine::UiFactory;

class PanelWidgetsTest : public WidgetFixture
{
};

TEST_F(PanelWidgetsTest, AGreyedButtonKeepsItsPressedColourAndStillClicks)
{
    // The five colours differ from each other, and multiplier and fade are set to marked values,
    // so a field copied from the wrong place or left out shows up in the checks below.
    engine::ColorBlock colors;
    colors.normalColor = Color::rgba8(10, 200, 30);
    colors.highlightedColor = Color::rgba8(20, 210, 40);
    colors.pressedColor = Color::rgba8(5, 100, 15);
    colors.selectedColor = Color::rgba8(30, 220, 50);
    colors.disabledColor = Color::rgba8(90, 90, 90, 160);
    colors.colorMultiplier = 1.5f;
    colors.fadeDuration = 0.25f;
    int clicks = 0;
    build(
        [&](engine::GameObject& canvas)
        {
            auto& buy = UiFactory::createButton(canvas, "BuyButton", "Buy", {0, 0}, {300, 120});
            buy.setColors(colors);
            buy.onClick.addListener([&clicks] { ++clicks; });
            buy.gameObject().addComponent<InactiveButtonHandler>();
        });
    auto& handler = component<InactiveButtonHandler>("Canvas/BuyButton");
    auto& button = component<engine::Button>("Canvas/BuyButton");

    // Greying works through the colours alone. Normal, highlighted and selected take the disabled
    // colour, while the button stays interactable, so a tap still reaches the listener. Switching
    // interactable off would look much the same but swallow the click.
    handler.ShowInterceptable(false);
    const engine::ColorBlock grey = button.colors();
    EXPECT_EQ(grey.normalColor, colors.disabledColor);
    EXPECT_EQ(grey.highlightedColor, colors.disabledColor);
    EXPECT_EQ(grey.selectedColor, colors.disabledColor);
    EXPECT_EQ(grey.pressedColor, colors.pressedColor);
    EXPECT_EQ(grey.disabledColor, colors.disabledColor);
    EXPECT_EQ(grey.colorMultiplier, 1.5f);
    EXPECT_EQ(grey.fadeDuration, 0.25f);
    EXPECT_TRUE(button.interactable());
    EXPECT_TRUE(tap("Canvas/BuyButton").clicked()) << "a greyed button still reaches its handler";
    EXPECT_EQ(clicks, 1);

    handler.ShowInterceptable(true);
    EXPECT_EQ(button.colors(), colors) << "exactly the colours it woke with";
}

TEST_F(PanelWidgetsTest, AHintShowsItsTextAndIsGoneAfterThreeSecondsOfGameTime)
{
    // The template can be instantiated under this path while hintTemplate lives, so it has to stay
    // a named local: a temporary would be gone before Resources::instantiate runs.
    const testsupport::ScopedTemplate hintTemplate("Prefabs/TestHint",
                                                   [](engine::GameObject& root)
                                                   {
                                                       UiFactory::createText(root, "Text", "", {0, 0}, {400, 80});
                                                       root.addComponent<TemporaryPrefabController>();
                                                   });
    build([](engine::GameObject&) {});
    engine::GameObject* canvas = &object("Canvas");
    engine::GameObject* hint = engine::Resources::instantiate("Prefabs/TestHint", canvas);
    ASSERT_NE(hint, nullptr);
    // The plain pointer cannot tell that its object was destroyed. The Ref can: it tests false
    // once the hint is gone, which is what the last check reads.
    engine::Ref<engine::GameObject> kept(hint);
    hint->getComponent<TemporaryPrefabController>()->initializeTemporaryPrefabTextPanel("Not enough cash");
    EXPECT_EQ(hint->findChild("Text")->getComponent<engine::Text>()->text(), "Not enough cash");

    engine::Time::setTimeScale(0.0);
    realSeconds(5.0);
    EXPECT_TRUE(kept) << "paused game time does not count";
    engine::Time::setTimeScale(1.0);
    // Together 3.05 s of game time, bracketing the limit of three: still there at 2.9, gone after
    // 0.15 more. The five real seconds before it add nothing, as the time scale was 0.
    gameSeconds(2.9);
    EXPECT_TRUE(kept);
    gameSeconds(0.15);
    EXPECT_FALSE(kept);
}

TEST_F(PanelWidgetsTest, AnOverlappedButtonClicksTheHiddenOneOrLogsWhyNot)
{
    int clicks = 0;
    build(
        [&clicks](engine::GameObject& canvas)
        {
            // Both buttons have the same place and size, and the top one is created later and
            // takes the tap. The hidden one is therefore clicked by the handler's Click(), not by
            // the pointer, and a count of 1 also rules out a double click.
            auto& hidden = UiFactory::createButton(canvas, "HiddenButton", "", {0, 0}, {200, 200});
            hidden.onClick.addListener([&clicks] { ++clicks; });
            auto& top = UiFactory::createButton(canvas, "TopButton", "Top", {0, 0}, {200, 200});
            auto& handler = top.gameObject().addComponent<OverlappedButtonHandler>();
            handler.hiddenButton = &hidden.gameObject();
            // handler is itself a reference to the component, and capturing it by reference binds
            // to that component, not to the local name. The listener therefore stays valid after
            // this lambda has returned, for as long as the component lives.
            top.onClick.addListener([&handler] { handler.Click(); });
            auto& plain = UiFactory::createImage(canvas, "PlainImage", {300, 0}, {50, 50});
            auto& lost = UiFactory::createButton(canvas, "LostButton", "", {-300, 0}, {100, 100});
            auto& lostHandler = lost.gameObject().addComponent<OverlappedButtonHandler>();
            lostHandler.hiddenButton = &plain.gameObject();
            lost.onClick.addListener([&lostHandler] { lostHandler.Click(); });
        });
    EXPECT_TRUE(tap("Canvas/TopButton").clicked());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(log.contains("OverlappedButtonHandler"));

    EXPECT_TRUE(tap("Canvas/LostButton").clicked());
    EXPECT_TRUE(log.contains("OverlappedButtonHandler: no Button found in PlainImage", engine::LogLevel::Error));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PanelWidgetsTest, AnOverlayCameraJoinsTheMainCameraStackUntilItIsDestroyed)
{
    build(
        [](engine::GameObject& canvas)
        {
            engine::Scene& scene = *canvas.scene();
            scene.find("Main Camera")->addComponent<engine::Camera>();
            auto& overlay = scene.createRoot("UiCamera").addComponent<engine::Camera>();
            overlay.setRenderType(engine::Camera::RenderType::Overlay);
            overlay.gameObject().addComponent<CameraStacker>();
            // This camera carries a CameraStacker too but keeps its render type, so it shows that
            // the type decides about joining the stack, not the component's presence.
            scene.createRoot("SecondBase").addComponent<engine::Camera>().gameObject().addComponent<CameraStacker>();
        });
    frames(1);
    auto& main = component<engine::Camera>("Main Camera");
    auto& overlay = component<engine::Camera>("UiCamera");
    ASSERT_EQ(main.cameraStack().size(), 1u) << "a base camera is not stacked";
    EXPECT_EQ(main.cameraStack()[0], &overlay);

    // The stack holds plain pointers, so the camera has to be taken out when it goes, or the main
    // camera would keep a dangling one. From here on, overlay must not be used either.
    engine::GameObject::destroy(&object("UiCamera"));
    frames(1);
    EXPECT_TRUE(main.cameraStack().empty());
}

TEST_F(PanelWidgetsTest, TheInformationPanelTurnsPagesAndCloses)
{
    build(
        [](engine::GameObject& canvas)
        {
            auto& info = UiFactory::createStretched(canvas, "InfoPanel");
            auto& intro = UiFactory::createStretched(info.gameObject(), "Intro");
            auto& explanation = UiFactory::createStretched(info.gameObject(), "Explanation");
            explanation.gameObject().setActive(false);
            // The test never hands this button to the controller. It has to find it by itself,
            // which the assertion on nextPanelButton checks before the tap relies on it.
            UiFactory::createButton(info.gameObject(), "SpeakingBubbleImagePanel", "Next", {0, 0}, {300, 300});
            auto& controller = info.gameObject().addComponent<InformationPanelController>();
            controller.introPanel = &intro.gameObject();
            controller.explantionPanel = &explanation.gameObject();
        });
    frames(1);
    auto& controller = component<InformationPanelController>("Canvas/InfoPanel");
    ASSERT_TRUE(controller.nextPanelButton);
    EXPECT_TRUE(tap("Canvas/InfoPanel/SpeakingBubbleImagePanel").clicked());
    EXPECT_FALSE(object("Canvas/InfoPanel/Intro").activeSelf());
    EXPECT_TRUE(object("Canvas/InfoPanel/Explanation").activeSelf());

    controller.onExitButton();
    EXPECT_FALSE(object("Canvas/InfoPanel").activeSelf());
    EXPECT_FALSE(object("Canvas/InfoPanel/Explanation").activeSelf());
    // Reopening goes straight to the explanation and leaves the intro hidden. Closing has switched
    // the explanation off as well, so showing the panel alone would bring up an empty one.
    controller.onQuestionMarkButtonClicked();
    EXPECT_TRUE(object("Canvas/InfoPanel").activeSelf());
    EXPECT_TRUE(object("Canvas/InfoPanel/Explanation").activeSelf());
    EXPECT_FALSE(object("Canvas/InfoPanel/Intro").activeSelf());
}

// Open -> "ClosePanel" -> Outro (0.5 s; events OnOutro at 0, AfterOutro and DeactivatePanel at the end).
std::shared_ptr<engine::AnimatorController> panelController()
{
    auto c = std::make_shared<engine::AnimatorController>();
    c->addTrigger(DefaultPanel::kClosePanel);
    engine::AnimatorState& open = c->layer(0).addState("Open", 1.0, true);
    engine::AnimatorState& outro = c->layer(0).addState("Outro", 0.5, false);
    open.addTransition("Outro").when(DefaultPanel::kClosePanel);
    // The two events at 0.5 share the end of the clip, and their order matters: DeactivatePanel
    // hides the panel and so has to come last, after AfterOutro has had its turn.
    outro.clip().event(0.0, "OnOutro").event(0.5, "AfterOutro").event(0.5, "DeactivatePanel");
    return c;
}

// A fade between "Shown" and "Hidden" on the triggers "FadeIn" and "FadeOut"; it starts in the first.
std::shared_ptr<engine::AnimatorController> fadeController(bool startShown)
{
    auto c = std::make_shared<engine::AnimatorController>();
    c->addTrigger(DefaultPanel::kFadeIn).addTrigger(DefaultPanel::kFadeOut);
    engine::AnimatorControllerLayer& layer = c->layer(0);
    // The controller starts in the state added first, so startShown decides the order of adding.
    // The names shown and hidden are then bound to whichever state is which, and the transitions
    // below can be written once: with false, first is "Hidden" and second is "Shown".
    engine::AnimatorState& first = layer.addState(startShown ? "Shown" : "Hidden", 1.0, true);
    engine::AnimatorState& second = layer.addState(startShown ? "Hidden" : "Shown", 1.0, true);
    engine::AnimatorState& shown = startShown ? first : second;
    engine::AnimatorState& hidden = startShown ? second : first;
    shown.addTransition("Hidden").when(DefaultPanel::kFadeOut);
    hidden.addTransition("Shown").when(DefaultPanel::kFadeIn);
    return c;
}

bool inState(const engine::Animator& animator, const char* state)
{
    return animator.getCurrentAnimatorStateInfo(0).isName(state);
}

TEST_F(PanelWidgetsTest, TheDefaultPanelClosesOnUnscaledTimeThroughItsOutroEvents)
{
    int outroStarted = 0, finished = 0;
    build(
        [&](engine::GameObject& canvas)
        {
            auto& background = UiFactory::createStretched(canvas, "Background");
            // Each fade starts in the state opposite to the one expected. The background begins in
            // "Hidden", so finding it in "Shown" proves that the panel fired FadeIn; the canvas
            // controller begins in "Shown" and has to reach "Hidden" through FadeOut.
            auto& bg = background.gameObject().addComponent<engine::Animator>(fadeController(false));
            auto& panel = UiFactory::createStretched(canvas, "Panel");
            panel.gameObject().addComponent<engine::Animator>(panelController());
            auto& dp = panel.gameObject().addComponent<DefaultPanel>();
            dp._backgroundAnimator = &bg;
            // The canvas gets no animator, canvas group or mask here. With this flag set, the
            // panel has to add them itself and run the animator with _controller, on unscaled
            // time.
            dp._fadeCanvas = true;
            dp._controller = fadeController(true);
            dp._onPanelOutroAnimationStarted.addListener([&outroStarted] { ++outroStarted; });
            dp._onPanelAnimationFinishedEvent.addListener([&finished] { ++finished; });
        });
    frames(1);
    auto& bg = component<engine::Animator>("Canvas/Background");
    EXPECT_TRUE(inState(bg, "Shown")) << "the background fades in when the panel wakes";
    engine::GameObject& canvas = object("Canvas");
    ASSERT_NE(canvas.getComponent<engine::Animator>(), nullptr);
    EXPECT_NE(canvas.getComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_NE(canvas.getComponent<engine::Mask>(), nullptr);
    EXPECT_EQ(canvas.getComponent<engine::Animator>()->updateMode(), engine::AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(inState(*canvas.getComponent<engine::Animator>(), "Hidden")) << "the game canvas faded out";
    EXPECT_EQ(component<engine::Animator>("Canvas/Panel").updateMode(), engine::AnimatorUpdateMode::UnscaledTime);

    // With game time stopped, the outro can advance only if the panel's animator runs on unscaled
    // time. One real second is twice the outro's 0.5 s, so its closing events have fired by then.
    engine::Time::setTimeScale(0.0);
    component<DefaultPanel>("Canvas/Panel").ClosePanel();
    realSeconds(1.0);
    engine::Time::setTimeScale(1.0);
    EXPECT_EQ(outroStarted, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(object("Canvas/Panel").activeSelf()) << "the outro's last event hid the panel";
    frames(1);
    EXPECT_TRUE(inState(bg, "Hidden")) << "closing faded the background out";
}

TEST_F(PanelWidgetsTest, ADefaultPanelWithoutItsOptionalPartsSkipsTheirSteps)
{
    // This panel has no animator, background, controller or sound. The calls below go to the steps
    // directly, and each has to do nothing, without an error in the log, where its part is absent.
    // With no outro to play, ClosePanel leaves the panel active.
    build([](engine::GameObject& canvas)
          { UiFactory::createStretched(canvas, "Panel").gameObject().addComponent<DefaultPanel>(); });
    frames(1);
    auto& dp = component<DefaultPanel>("Canvas/Panel");
    dp.ClosePanel();
    dp.FadeInCanvas();
    dp.FadeOutCanvas();
    dp.OnOutro();
    dp.AfterOutro();
    dp.PlayAnimationSound();
    frames(2);
    EXPECT_TRUE(object("Canvas/Panel").activeSelf());
    EXPECT_EQ(object("Canvas").getComponent<engine::Animator>(), nullptr) << "no canvas fade was asked for";
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    // Destroys the panel, so dp is not to be used after this call. The frame that follows lets the
    // removal take effect before the path is looked up.
    dp.SelfDesctruct();
    frames(1);
    EXPECT_EQ(bed.engine().scenes().activeScene()->find("Canvas/Panel"), nullptr);
}

TEST_F(PanelWidgetsTest, TheOutroVideoStreamsFromTheServerAndLogsItsProgress)
{
    // The base address has to be in place before the component starts, since the full one is
    // checked after the first frame. It is the base, ending in a slash, with "videos/the_end.mp4"
    // appended.
    platform::Settings::current().setString(platform::SettingKey::kOutroVideoBaseUrl, "https://videos.test/");
    build(
        [](engine::GameObject& canvas)
        {
            auto& screen = canvas.createChild("VideoScreen");
            auto& raw = screen.addComponent<engine::RawImage>();
            screen.addComponent<StreamVideo>().image = &raw;
        });
    frames(1);
    auto& video = component<StreamVideo>("Canvas/VideoScreen");
    ASSERT_TRUE(video.videoPlayer);
    EXPECT_EQ(video.videoPlayer->url(), "https://videos.test/videos/the_end.mp4");
    // Nothing may be heard while the video is still being prepared. The second of real time that
    // follows covers both the preparing and the start of playback.
    EXPECT_FALSE(video.audioSource->isPlaying());
    realSeconds(1.0);
    EXPECT_TRUE(log.contains("Done Preparing Video"));
    EXPECT_TRUE(log.contains("Playing Video"));
    EXPECT_TRUE(video.videoPlayer->isPlaying());
    EXPECT_EQ(component<engine::RawImage>("Canvas/VideoScreen").texturePath(), "Video/the_end");
    EXPECT_TRUE(log.contains("Video Time: 0", engine::LogLevel::Warning));
    // Waits for a whole default length on top of the second already passed, so playback begun
    // within that second has ended. The log then has to hold the warnings written on the way as
    // well as the closing line.
    realSeconds(engine::VideoPlayer::kDefaultLengthSeconds);
    EXPECT_TRUE(log.contains("Video Time: 9", engine::LogLevel::Warning));
    EXPECT_TRUE(log.contains("Done Playing Video"));
    platform::Settings::current().setString(platform::SettingKey::kOutroVideoBaseUrl, "");
}

TEST_F(PanelWidgetsTest, WithoutAnHttpsServerAddressThereIsNoVideoAndOneLogLine)
{
    // An empty setting and two schemes other than https, each on a canvas of its own. In each
    // round neither the component's reference nor the object may have a video player.
    for (const char* base : {"", "http://videos.test/", "ftp://x/"})
    {
        platform::Settings::current().setString(platform::SettingKey::kOutroVideoBaseUrl, base);
        build([](engine::GameObject& canvas) { canvas.createChild("VideoScreen").addComponent<StreamVideo>(); });
        realSeconds(0.5);
        EXPECT_FALSE(component<StreamVideo>("Canvas/VideoScreen").videoPlayer) << base;
        EXPECT_EQ(object("Canvas/VideoScreen").getComponent<engine::VideoPlayer>(), nullptr);
    }
    // Counted over the three rounds together: three components start without a usable address, yet
    // the notice may appear just once. It must not be logged as an error either.
    size_t lines = 0;
    for (const auto& line : log.lines())
        lines += line.text.find("no outro video") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    platform::Settings::current().setString(platform::SettingKey::kOutroVideoBaseUrl, "");
}

} // namespace
} // namespace interfacetest
