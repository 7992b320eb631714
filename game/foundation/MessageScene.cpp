// The scene "MessageScene": a dimmed full screen with a centred message panel and its OK button,
// laid out in the 1080 x 1920 portrait design. The panel's parent stays hidden until the message
// arrives (MessageSceneController::startDialog).
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/foundation/MessageSceneController.h"
#include "game/foundation/SceneChangeManager.h"

namespace
{
// Measured from the panel's centre, the text spans y from -140 to 320 and the button from -335 to
// -185, so both fit the panel's half height of 380 without overlapping. Changes to one of these
// values have to keep that.
constexpr engine::Vec2 kPanelSize{920.f, 760.f};
constexpr engine::Vec2 kTextPosition{0.f, 90.f};
constexpr engine::Vec2 kTextSize{820.f, 460.f};
constexpr engine::Vec2 kOkPosition{0.f, -260.f};
constexpr engine::Vec2 kOkSize{380.f, 150.f};
constexpr int kMessageFontSize = 52;

void buildMessageScene(engine::Scene& scene)
{
    using engine::UiFactory;
    engine::Canvas& canvas = UiFactory::createCanvas(scene, "MessageCanvas");
    engine::GameObject& safeArea =
        UiFactory::createStretched(canvas.gameObject(), SceneChangeManager::kSafeAreaPanel).gameObject();
    // A child of the safe area like the panel, so hiding the panel's parent hides the dimmer with
    // it.
    engine::GameObject& dimmer = UiFactory::createStretched(safeArea, "Dimmer").gameObject();
    dimmer.addComponent<engine::Image>().setColor(engine::Color{0.f, 0.f, 0.f, 0.6f});
    engine::Image& panel =
        UiFactory::createImage(safeArea, "MessagePanel", {0.f, 0.f}, kPanelSize, nullptr, DialogLayout::kPanelColor);
    // Starts empty and is filled by startDialog; the controller finds it by this shared object
    // name.
    engine::Text& text = UiFactory::createText(panel.gameObject(), MessageSceneController::kMessageTextObject, "",
                                               kTextPosition, kTextSize, kMessageFontSize);
    text.setColor(engine::Color{0.1f, 0.1f, 0.1f, 1.f});
    engine::Button& ok = UiFactory::createButton(panel.gameObject(), MessageSceneController::kOkButtonObject, "OK",
                                                 kOkPosition, kOkSize);
    // Added after the text is in place, because the controller's awake() looks for it among the
    // panel's children.
    auto& controller = panel.gameObject().addComponent<MessageSceneController>();
    controller.bindClick(ok, [&controller] { controller.CloseMessagePanel(); });
}

// Ties the builder to the same scene name that startMessageScene loads.
engine::SceneRegistration regMessageScene(MessageSceneController::messageSceneName, &buildMessageScene);
} // namespace
