// The template "Prefabs/DonBonus": the Don figure, a tappable picture of the offered reward with an
// amount frame over a glow (its own material, centred on its effect position), at the right of the
// HUD. Its animator plays "DonBonusIntro" for 15 s; the trigger
// "Close" shrinks the figure away (a tap); the intro's end shrinks it too, reports the time-out
// ("DonBonusDenied") and removes it ("SelfDestruct").
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/progression/DonBonus.h"
#include "game/progression/DonBonusController.h"

namespace
{
constexpr double kOutroSeconds = 0.5;
constexpr const char* kTimeoutState = "DonBonusTimeout";
constexpr const char* kClosedState = "DonBonusClosed";

std::shared_ptr<const engine::AnimatorController> donAnimator()
{
    static const std::shared_ptr<const engine::AnimatorController> shared = []
    {
        auto c = std::make_shared<engine::AnimatorController>();
        c->addTrigger(DonBonus::kCloseTrigger);
        engine::AnimatorControllerLayer& layer = c->layer(0);
        engine::AnimatorState& intro = layer.addState(DonBonus::kIntroState, DonBonus::kIntroSeconds, false);
        intro.clip().scale("", {{0.0, {0.6f, 0.6f, 1.f}}, {0.3, {1.f, 1.f, 1.f}}});
        intro.addTransition(kClosedState).when(DonBonus::kCloseTrigger);
        intro.addTransition(kTimeoutState).exitTime(1.0);
        const engine::AnimationClip::Keys<engine::Vec3> shrink{{0.0, {1.f, 1.f, 1.f}},
                                                               {kOutroSeconds, {0.f, 0.f, 1.f}}};
        layer.addState(kClosedState, kOutroSeconds, false).clip().scale("", shrink);
        layer.addState(kTimeoutState, kOutroSeconds, false)
            .clip()
            .scale("", shrink)
            .event(0.0, "DonBonusDenied")
            .event(kOutroSeconds, "SelfDestruct");
        return c;
    }();
    return shared;
}

void buildDonFigure(engine::GameObject& root)
{
    using engine::UiFactory;
    engine::RectTransform& rect = root.addComponent<engine::RectTransform>();
    UiFactory::place(rect, {360.f, 320.f}, {240.f, 320.f});
    // The root is the figure's tap area; the glow lies behind the Don and his reward.
    root.addComponent<engine::Image>().setColor(engine::Color{1.f, 1.f, 1.f, 0.f});
    root.addComponent<engine::Button>();
    engine::Image& glow =
        UiFactory::createImage(root, DonBonus::kGlowObject, {0.f, 0.f}, {280.f, 340.f},
                               engine::spriteFromPath("Sprites/DonBonus/Glow"), engine::Color{1.f, 0.9f, 0.4f, 0.5f});
    glow.setRaycastTarget(false);
    glow.setMaterial(std::make_shared<engine::Material>("DonGlow"));
    UiFactory::createUiObject(glow.gameObject(), DonBonus::kEffectPositionObject);
    UiFactory::createImage(root, "Don", {0.f, 60.f}, {200.f, 200.f}, engine::spriteFromPath("Sprites/DonBonus/Don"))
        .setRaycastTarget(false);
    UiFactory::createImage(root, DonBonus::kFigureImageObject, {0.f, -60.f}, {130.f, 130.f}).setRaycastTarget(false);
    engine::Image& frame = UiFactory::createImage(root, DonBonus::kAmountFrameObject, {0.f, -135.f}, {200.f, 60.f},
                                                  nullptr, engine::Color{0.1f, 0.1f, 0.1f, 0.8f});
    frame.setRaycastTarget(false);
    UiFactory::createText(frame.gameObject(), DonBonus::kAmountTextObject, "", {0.f, 0.f}, {190.f, 60.f}, 40);
    root.addComponent<engine::Animator>(donAnimator());
    root.addComponent<DonBonus>();
}

engine::TemplateRegistration regDonFigure(DonBonusController::kDonTemplate, &buildDonFigure);
} // namespace
