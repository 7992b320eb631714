// The scene "FeedbackScene": a dimmed screen with the rating request and its three answers.
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/interface/FeedbackPanelController.h"
#include "game/widgets/BackKeyButton.h"

namespace
{
// Builds the scene's objects from code; the controller sits on the panel, and the buttons below it
// call into it.
void buildFeedbackScene(engine::Scene& scene)
{
    using engine::UiFactory;
    engine::Canvas& canvas = UiFactory::createCanvas(scene, "FeedbackCanvas");
    // Black at 0.6 alpha stretched over the canvas, made before the panel so that it lies behind
    // it.
    UiFactory::createStretched(canvas.gameObject(), "Dimmer")
        .gameObject()
        .addComponent<engine::Image>()
        .setColor(engine::Color{0.f, 0.f, 0.f, 0.6f});
    engine::GameObject& panel = UiFactory::createImage(canvas.gameObject(), "FeedbackPanel", {0.f, 0.f}, {900.f, 900.f},
                                                       nullptr, DialogLayout::kPanelColor)
                                    .gameObject();
    engine::Text& question = UiFactory::createText(panel, "QuestionText", "", {0.f, 220.f}, {800.f, 260.f}, 48);
    question.setColor(engine::Color{0.15f, 0.12f, 0.1f, 1.f});
    // The text is created empty because LocalizedText supplies it from the key "RateQuestion".
    question.gameObject().addComponent<engine::LocalizedText>("RateQuestion");
    // The click handlers hold this component by reference, which works because the buttons are
    // children of the panel that owns it.
    auto& dialog = panel.addComponent<FeedbackPanelController>();
    UiFactory::createButton(panel, "RateButton", "Rate", {0.f, -80.f}, {500.f, 140.f})
        .onClick.addListener([&dialog] { dialog.RateGame(); });
    UiFactory::createButton(panel, "DiscordButton", "Discord", {0.f, -260.f}, {500.f, 120.f})
        .onClick.addListener([&dialog] { dialog.JoinDiscord(); });
    // Centred at 380 with a size of 110, it spans 325 to 435, inside the panel's half width of
    // 450.
    engine::Button& close = UiFactory::createButton(panel, "CloseButton", "X", {380.f, 380.f}, {110.f, 110.f});
    close.onClick.addListener([&dialog] { dialog.closePanel(); });
    // Lets the back key act as this button, so it counts as declining.
    close.gameObject().addComponent<BackKeyButton>();
}

// Registers the builder under the scene's name during static initialisation, before anything loads
// the scene by that name.
engine::SceneRegistration g_scene(FeedbackPanelController::kSceneName, &buildFeedbackScene);
} // namespace
