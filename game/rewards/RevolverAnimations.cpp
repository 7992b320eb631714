/*
 * Builds the animation programs of the revolver game and registers the templates of its small
 * objects. A program is a state machine whose clips move or scale the object and fire events by
 * method name, which is how an animation tells the game code that a step has ended. Programs are
 * built once, kept in statics and shared as pointers to const by the objects that play them. Event
 * names are plain strings, so renaming a handler means changing its string here as well.
 */
#include "game/rewards/RevolverAnimations.h"

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/ui/UiFactory.h"
#include "game/rewards/DeathBulletAnimationController.h"
#include "game/rewards/HuelseAnimationController.h"
#include "game/rewards/RevolverController.h"
#include "game/rewards/Target.h"
#include "game/widgets/DefaultPanel.h"

#include <map>
#include <string>

namespace RevolverAnimations
{
namespace
{
using Controller = std::shared_ptr<const engine::AnimatorController>;
using RC = RevolverController;

void addFlags(engine::AnimatorController& c)
{
    for (const char* flag : {RC::kStopSpinning, RC::kStartSpinning, RC::kClose, RC::kOpen, RC::kReady})
        c.addBool(flag);
    c.addTrigger(RC::kFire).addTrigger(RC::kDoUpgrade);
}

/// A one-shot effect: its picture pops and fades over `seconds`, then the object destroys itself.
void buildEffect(engine::GameObject& root, const char* sprite, engine::Vec2 size, double seconds)
{
    engine::UiFactory::place(root.addComponent<engine::RectTransform>(), {0.f, 0.f}, size);
    root.addComponent<engine::Image>().setSprite(engine::spriteFromPath(sprite));
    static std::map<double, Controller> programs;
    // Programs are cached by duration: the upgrade and hit effects, both 0.3, share one, and the
    // bang at 0.2 has its own. The lookup inserts an empty pointer on first use, which the block
    // below fills through this reference. Sprite and size belong to the object and not to the
    // program; anything new that alters the clip must become part of the key.
    Controller& program = programs[seconds];
    if (!program)
    {
        auto c = std::make_shared<engine::AnimatorController>();
        c->layer(0)
            .addState("Play", seconds, false)
            .clip()
            .scale("", {{0.0, {0.5f, 0.5f, 1.f}}, {seconds, {1.3f, 1.3f, 1.f}}})
            .alpha("", {{0.0, 1.f}, {seconds, 0.f}})
            .event(seconds, "SelfDesctruct");
        program = c;
    }
    root.addComponent<engine::Animator>(program);
    root.addComponent<DefaultPanel>();
}

/// A reload object that moves from `from` to `to` over `seconds` and then calls `endEvent`.
Controller reloadProgram(engine::Vec3 from, engine::Vec3 to, double seconds, const char* endEvent)
{
    // The empty path addresses the animated object itself. The event sits at the clip's last
    // moment, so the handler runs when the object has arrived.
    auto c = std::make_shared<engine::AnimatorController>();
    c->layer(0)
        .addState("Play", seconds, false)
        .clip()
        .position("", {{0.0, from}, {seconds, to}})
        .event(seconds, endEvent);
    return c;
}

void buildShell(engine::GameObject& root)
{
    engine::UiFactory::place(root.addComponent<engine::RectTransform>(), {0.f, 0.f}, {60.f, 90.f});
    root.addComponent<engine::Image>().setSprite(engine::spriteFromPath("Sprites/Revolver/Huelse"));
    // The shell drops 260 from its place; the death bullet below does the reverse, starting 260
    // above and ending at 0.
    static const Controller program =
        reloadProgram({0.f, 0.f, 0.f}, {0.f, -260.f, 0.f}, kShellSeconds, "huelseRausFinished");
    root.addComponent<engine::Animator>(program);
    root.addComponent<HuelseAnimationController>();
}

void buildDeathBullet(engine::GameObject& root)
{
    engine::UiFactory::place(root.addComponent<engine::RectTransform>(), {0.f, 0.f}, {90.f, 90.f});
    root.addComponent<engine::Image>().setSprite(engine::spriteFromPath("Sprites/Revolver/DeathBullet"));
    static const Controller program =
        reloadProgram({0.f, 260.f, 0.f}, {0.f, 0.f, 0.f}, kDeathBulletSeconds, "onInsertDeathBulletFinished");
    root.addComponent<engine::Animator>(program);
    root.addComponent<DeathBulletAnimationController>();
}

void buildSummaryLine(engine::GameObject& root)
{
    // The root itself is the 110-wide icon, whose right edge is at 55. The text, 620 wide around
    // 390, starts at 80 and so leaves a gap of 25.
    engine::UiFactory::place(root.addComponent<engine::RectTransform>(), {0.f, 0.f}, {110.f, 110.f});
    root.addComponent<engine::Image>();
    engine::UiFactory::createText(root, "RewardText", "", {390.f, 0.f}, {620.f, 100.f}, 44,
                                  engine::TextAnchor::MiddleLeft);
}

engine::TemplateRegistration g_shell(kShellTemplate, &buildShell);
engine::TemplateRegistration g_deathBullet(kDeathBulletTemplate, &buildDeathBullet);
// The three effects differ only in sprite, size and duration, which the lambdas supply because a
// template builder receives just the root object.
engine::TemplateRegistration g_upgrade(kUpgradeTemplate,
                                       [](engine::GameObject& root) {
                                           buildEffect(root, "Sprites/Revolver/BoostUpgrade", {120.f, 120.f}, 0.3);
                                       });
engine::TemplateRegistration g_bang(kBangTemplate,
                                    [](engine::GameObject& root) {
                                        buildEffect(root, "Sprites/Revolver/Bang", {160.f, 160.f}, 0.2);
                                    });
engine::TemplateRegistration g_hit(kHitTemplate,
                                   [](engine::GameObject& root) {
                                       buildEffect(root, "Sprites/Revolver/HitEffect", {140.f, 140.f}, 0.3);
                                   });
engine::TemplateRegistration g_line(kSummaryLineTemplate, &buildSummaryLine);
} // namespace

// The round runs Opened, Closing, Aiming, Firing, Fired, Opening and back to Opened. Opened,
// Aiming and Fired wait for a parameter from the game, while the timed states leave by themselves
// once fully played (exit time 1.0). Upgrade is a side trip that starts and ends in Opened, so
// kDoUpgrade has no transition to take in any other state.
Controller pistol()
{
    static const Controller shared = []
    {
        auto c = std::make_shared<engine::AnimatorController>();
        addFlags(*c);
        engine::AnimatorControllerLayer& layer = c->layer(0);
        engine::AnimatorState& opened = layer.addState("Opened", 0.1, true);
        opened.addTransition("Closing").when(RC::kClose);
        opened.addTransition("Upgrade").when(RC::kDoUpgrade);
        engine::AnimatorState& closing = layer.addState("Closing", kCloseSeconds, false);
        // "ReadyToSpin" fires at the end of the clip, as the drum is closed and the state moves on
        // to Aiming.
        closing.clip()
            .event(0.0, "activateRevolverInSound")
            .event(0.05, "activateDrumSpinSound")
            .event(kCloseSeconds, "ReadyToSpin");
        closing.addTransition("Aiming").exitTime(1.0);
        layer.addState("Aiming", 0.1, true).addTransition("Firing").when(RC::kFire);
        engine::AnimatorState& firing = layer.addState("Firing", kFiringSeconds, false);
        // The revolver keeps its size for 0.5 seconds under the spin sound, then kicks to 1.08 as
        // the bang's sound and picture start together. kFiringSeconds has to stay above 0.6 to
        // keep the keys in order.
        firing.clip()
            .scale("", {{0.0, {1.f, 1.f, 1.f}},
                        {0.5, {1.f, 1.f, 1.f}},
                        {0.6, {1.08f, 1.08f, 1.f}},
                        {kFiringSeconds, {1.f, 1.f, 1.f}}})
            .event(0.0, "activateSpinSound")
            .event(0.5, "activateBangSound")
            .event(0.5, "cloneBang")
            .event(kFiringSeconds, "FiringAnimationFinished");
        firing.addTransition("Fired").exitTime(1.0);
        layer.addState("Fired", 0.1, true).addTransition("Opening").when(RC::kOpen);
        engine::AnimatorState& opening = layer.addState("Opening", kOpenSeconds, false);
        opening.clip().event(0.0, "activateRevolverOutSound").event(kOpenSeconds, "changeBullet");
        opening.addTransition("Opened").exitTime(1.0);
        engine::AnimatorState& upgrade = layer.addState("Upgrade", kUpgradeSeconds, false);
        // One event per chamber, with its number as argument: chamber 0 at 0.05, chamber 5 at 0.05
        // + 0.07 * 5 = 0.40. kUpgradeSeconds must not be shorter than that, or the last chambers
        // fall outside the clip.
        for (int chamber = 0; chamber < 6; ++chamber)
            upgrade.clip().event(0.05 + 0.07 * chamber, "UpgradeBullets", chamber);
        upgrade.addTransition("Opened").exitTime(1.0);
        return c;
    }();
    return shared;
}

// A target goes from Idle through Hit to Struck and stays there until kResetTrigger; Struck has no
// transition for another hit. The swell peaks at 0.2, so kHitSeconds has to be longer than that.
Controller target()
{
    static const Controller shared = []
    {
        auto c = std::make_shared<engine::AnimatorController>();
        c->addTrigger(Target::kHitTrigger).addTrigger(Target::kResetTrigger);
        engine::AnimatorControllerLayer& layer = c->layer(0);
        layer.addState("Idle", 0.1, true).addTransition("Hit").when(Target::kHitTrigger);
        engine::AnimatorState& hit = layer.addState("Hit", kHitSeconds, false);
        hit.clip()
            .scale("", {{0.0, {1.f, 1.f, 1.f}}, {0.2, {1.25f, 1.25f, 1.f}}, {kHitSeconds, {1.f, 1.f, 1.f}}})
            .event(kHitSeconds, "FinishedSpinAnimation");
        hit.addTransition("Struck").exitTime(1.0);
        layer.addState("Struck", 0.1, true).addTransition("Idle").when(Target::kResetTrigger);
        return c;
    }();
    return shared;
}
} // namespace RevolverAnimations
