// The scene "DonBonusScene": a dimmed full screen with the Don's window: the Don, the offered
// reward (picture, text, amount, duration), the bonus button with its video icon, the shop button
// for remove-ads and the exit button.
#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/progression/DonPanelController.h"

namespace
{
/// The bool "Bonus" (true at start) shows the video icon on the bonus button; false hides it.
std::shared_ptr<const engine::AnimatorController> dialogAnimator()
{
    // Built on the first call and shared by later dialogs. The path runs from the object with the
    // Animator to the icon, so the icon must stay a child of the bonus button and the button a
    // child of the root, as buildDonBonusScene makes them.
    static const std::shared_ptr<const engine::AnimatorController> shared = DialogLayout::videoIconAnimator(
        DonPanelController::kVideoBool,
        std::string(DonPanelController::kBonusButtonObject) + "/" + DonPanelController::kVideoIconObject);
    return shared;
}

engine::SpriteRef donSprite(const std::string& part)
{
    return engine::spriteFromPath("Sprites/DonBonus/" + part);
}

// Parts the dialog fills or binds take their names from its constants, because it finds them by
// name; renaming one here alone would leave its content unset or its button without a handler.
// Pictures ignore raycasts so that they don't catch taps meant for the buttons.
void buildDonBonusScene(engine::Scene& scene)
{
    using engine::UiFactory;
    using Panel = DonPanelController;
    engine::GameObject& root = DialogLayout::panel(scene, "DonBonusCanvas", "DonBonusPanel");
    UiFactory::createImage(root, "Window", {0.f, 0.f}, {900.f, 1080.f}, donSprite("Window")).setRaycastTarget(false);
    UiFactory::createImage(root, "Background", {0.f, 120.f}, {840.f, 700.f}, donSprite("Background"))
        .setRaycastTarget(false);
    UiFactory::createImage(root, "DonImage", {0.f, 330.f}, {320.f, 320.f}, donSprite("DonImage"))
        .setRaycastTarget(false);
    UiFactory::createImage(root, "Separator", {0.f, 150.f}, {800.f, 20.f}, donSprite("Separator"))
        .setRaycastTarget(false);
    engine::Image& bonusPanel =
        UiFactory::createImage(root, "BonusPanel", {0.f, -60.f}, {800.f, 360.f}, donSprite("BonusPanel"));
    bonusPanel.setRaycastTarget(false);
    engine::GameObject& bonus = bonusPanel.gameObject();
    // The picture has no sprite and the texts start out empty; showContent() fills them once the
    // reward is known.
    UiFactory::createImage(bonus, Panel::kContentImageObject, {-260.f, 0.f}, {220.f, 220.f}).setRaycastTarget(false);
    UiFactory::createText(bonus, Panel::kContentTextObject, "", {120.f, 70.f}, {520.f, 120.f}, 44);
    UiFactory::createText(bonus, Panel::kContentAmountObject, "", {120.f, -40.f}, {520.f, 80.f}, 56);
    UiFactory::createText(bonus, Panel::kDurationTextObject, "", {120.f, -130.f}, {520.f, 60.f}, 36);
    engine::Button& take =
        UiFactory::createButton(root, Panel::kBonusButtonObject, "Take it", {0.f, -360.f}, {460.f, 160.f});
    UiFactory::createImage(take.gameObject(), Panel::kVideoIconObject, {170.f, 0.f}, {80.f, 80.f},
                           donSprite("VideoIcon"))
        .setRaycastTarget(false);
    UiFactory::createButton(root, Panel::kShopButtonObject, "No ads", {0.f, -490.f}, {300.f, 80.f});
    UiFactory::createButton(root, Panel::kExitButtonObject, "X", {390.f, 480.f}, {120.f, 120.f});
    root.addComponent<engine::Animator>(dialogAnimator());
    // Added last, when the named children and the Animator already exist: awake() looks them up
    // and binds the buttons.
    root.addComponent<Panel>();
}

// Its construction during static initialisation registers the builder under the name that
// CloseScene() later unloads.
engine::SceneRegistration regDonBonusScene(DonPanelController::kSceneName, &buildDonBonusScene);
} // namespace
