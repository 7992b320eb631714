// The scene "BoostScene": a dimmed full screen with the x2 video boost window: the top bar with its
// close button, the description, the remaining time with its bar and the play button.
#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/rewards/BoostPanelController.h"

namespace
{
using engine::UiFactory;
constexpr engine::Vec2 kWindowSize{920.f, 1000.f};

void buildProgressBar(engine::GameObject& background)
{
    engine::Image& bar = UiFactory::createImage(background, "ProgressBar", {0.f, 0.f}, {800.f, 90.f}, nullptr,
                                                engine::Color{0.2f, 0.2f, 0.2f, 1.f});
    engine::GameObject& root = bar.gameObject();
    UiFactory::createImage(root, "RemainingTime", {0.f, 0.f}, {0.f, 90.f}, nullptr,
                           engine::Color{0.85f, 0.65f, 0.1f, 1.f});
    UiFactory::createImage(root, "TimeToBeAdded", {0.f, 0.f}, {0.f, 90.f}, nullptr,
                           engine::Color{0.35f, 0.75f, 0.3f, 1.f});
    UiFactory::createText(root, "ProgressBarText", "", {0.f, 0.f}, {780.f, 80.f}, 48);
}

void buildBoostScene(engine::Scene& scene)
{
    // The dialog object holds the window, as its animator drives the window's pieces.
    engine::GameObject& panel =
        DialogLayout::panel(scene, "BoostCanvas", "BoostPanel", kWindowSize, engine::Color{0.f, 0.f, 0.f, 0.f});
    engine::Image& window =
        UiFactory::createImage(panel, "Window", {0.f, 0.f}, kWindowSize, nullptr, DialogLayout::kPanelColor);
    engine::GameObject& root = window.gameObject();
    engine::Image& top = UiFactory::createImage(root, "TopBarHolder", {0.f, 430.f}, {920.f, 140.f});
    UiFactory::createText(top.gameObject(), "Title", "x2", {0.f, 0.f}, {600.f, 120.f}, 96);
    UiFactory::createButton(top.gameObject(), "CloseButton", "X", {390.f, 0.f}, {120.f, 120.f});
    engine::GameObject& background = UiFactory::createUiObject(root, "Background2").gameObject();
    UiFactory::place(*background.getComponent<engine::RectTransform>(), {0.f, -70.f}, {920.f, 860.f});
    UiFactory::createText(background, "Description", "", {0.f, 280.f}, {860.f, 140.f}, 48);
    // Shown while the building's x2 boost runs.
    UiFactory::createText(background, "RemainingBoostText", "x2 income runs", {0.f, 110.f}, {800.f, 70.f}, 40)
        .gameObject()
        .setActive(false);
    buildProgressBar(background);
    engine::Button& play = UiFactory::createButton(background, "PlayButton", "", {0.f, -220.f}, {460.f, 160.f});
    UiFactory::createText(play.gameObject(), "PlayText", "", {0.f, 0.f}, {440.f, 140.f}, 56);
    UiFactory::createImage(play.gameObject(), BoostPanelController::kVideoIconObject, {180.f, 0.f}, {80.f, 80.f},
                           engine::spriteFromPath("Sprites/Boosts/VideoIcon"));
    UiFactory::createButton(background, "RemoveAdsButton", "No ads", {0.f, -360.f}, {300.f, 90.f});
    // The play button's video icon shows while the boost is paid with videos ("Bonus" true); the
    // controller sets it false once remove-ads is owned.
    static const auto animator = DialogLayout::videoIconAnimator(BoostPanelController::kBonusFlag,
                                                                 std::string("Window/Background2/PlayButton/") +
                                                                     BoostPanelController::kVideoIconObject);
    panel.addComponent<engine::Animator>(animator);
    panel.addComponent<BoostPanelController>();
}

engine::SceneRegistration g_scene(BoostPanelController::kSceneName, &buildBoostScene);
} // namespace
