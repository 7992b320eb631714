/*
 * Turns the stored time of the last claim into a yes-or-no answer on each update and passes it to
 * the animator only when it changes. update() reads the preference and works out the answer,
 * setGlow() remembers it and sets the trigger, and glowController() supplies the states those
 * triggers lead to.
 */
#include "game/rewards/DailyRewardGlow.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Color.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/rewards/DailyReward.h"

#include <exception>

namespace
{
const engine::Color kGlowColor{1.f, 0.85f, 0.3f, 1.f};
const engine::Color kBrightGlowColor{1.f, 0.95f, 0.6f, 1.f};
const engine::Color kPlainColor{1.f, 1.f, 1.f, 1.f};
} // namespace

std::shared_ptr<const engine::AnimatorController> DailyRewardGlow::glowController()
{
    static const std::shared_ptr<const engine::AnimatorController> shared = []
    {
        auto c = std::make_shared<engine::AnimatorController>();
        c->addTrigger(kStartTrigger).addTrigger(kStopTrigger);
        engine::AnimatorControllerLayer& layer = c->layer(0);
        layer.addState(kIdleState, 1.0, true).clip().color("", {{0.0, kPlainColor}});
        // Gold at 0 s, bright at 0.6 s, gold again at 1.2 s: ending on the first colour lets the
        // pulse repeat without a jump.
        layer.addState(kGlowState, kPulseSeconds, true)
            .clip()
            .color("", {{0.0, kGlowColor}, {kPulseSeconds / 2, kBrightGlowColor}, {kPulseSeconds, kGlowColor}});
        layer.addAnyStateTransition(kGlowState).when(kStartTrigger);
        layer.addAnyStateTransition(kIdleState).when(kStopTrigger);
        return c;
    }();
    return shared;
}

void DailyRewardGlow::update()
{
    if (!engine::PlayerPrefs::HasKey(DailyReward::kLastButtonClickKey))
    {
        setGlow(true);
        return;
    }
    try
    {
        timePlayerClickedButton = std::stoull(engine::PlayerPrefs::GetString(DailyReward::kLastButtonClickKey));
    }
    catch (const std::exception&)
    {
        timePlayerClickedButton = 0; // the calendar reads such text as never claimed too
    }
    differenz = static_cast<uint64_t>(engine::DeviceClock::now()) - timePlayerClickedButton;
    normalTimePlayerClickedTheButton = differenz / 10000ULL;
    // Compared in ticks, since the millisecond value is rounded down: 864,000,009,999 ticks do not
    // glow yet, 864,000,010,000 do.
    setGlow(differenz >= kGlowAfterTicks);
}

void DailyRewardGlow::setGlow(bool glow)
{
    // startGlow begins as false, so without _triggered a first answer of false would return here
    // and set no trigger.
    if (_triggered && glow == startGlow)
        return;
    startGlow = glow;
    _triggered = true;
    if (auto* anim = gameObject().getComponent<engine::Animator>())
    {
        anim->resetTrigger(glow ? kStopTrigger : kStartTrigger);
        anim->setTrigger(glow ? kStartTrigger : kStopTrigger);
    }
}
