/*
 * Turns a round number into a hit on that round's target, then waits for the target's hit-finished
 * message before asking the screen for the reward panel.
 */
#include "game/rewards/RevolverTargetController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/rewards/RevolverGUIController.h"
#include "game/rewards/Target.h"

RevolverTargetController::RevolverTargetController()
{
    answer(Target::kHitFinishedMessage,
           [this]
           {
               if (RevolverGUIController* screen = _screen.get())
                   screen->showRewardPanel();
           });
}

void RevolverTargetController::start()
{
    _screen = gameObject().getComponentInParent<RevolverGUIController>();
}

void RevolverTargetController::hitTarget(int round, engine::SpriteRef icon)
{
    const size_t index = static_cast<size_t>(round - 1);
    // Round 8 gives index 7, outside seven targets. Round 0 would wrap to a huge index, and both
    // are ignored.
    if (round < 1 || index >= _targetList.size())
        return;
    // Without a position or effect template only the effect is skipped; the target is still hit.
    if (engine::GameObject* position = index < _targetPositions.size() ? _targetPositions[index].get() : nullptr)
        if (!_hitParticleEffect.empty())
            engine::Resources::instantiate(_hitParticleEffect, position);
    if (Target* target = _targetList[index].get())
        target->hit(std::move(icon));
}

void RevolverTargetController::resetTargets()
{
    for (const engine::Ref<Target>& target : _targetList)
        if (Target* t = target.get())
            t->ResetTarget();
}
