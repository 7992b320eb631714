/*
 * Advances one progress value per frame and turns it into transfer steps, positions along x and
 * sprite directions. A run begins with startAnimation; the per-frame methods pass through
 * nextProgress, which reports to the money handler and ends the run at 1.
 */
#include "game/simulation/AnimationController.h"

#include "engine/core/Time.h"
#include "game/foundation/SpriteController.h"
#include "game/simulation/MoneyTransferHandler.h"

AnimationController::AnimationController(SpriteController* spriteController, bool switchDirection)
    : _spriteController(spriteController), doSwitchDirection(switchDirection)
{
}

void AnimationController::startAnimation(engine::GameObject* reference, float initial)
{
    progress = initial;
    initialProgress = initial;
    scrollReference = reference;
    // Kept as the zero point for scrollDisplacement, so moves follow any scrolling during the run.
    scrollReferencePositionAtAnimationStart = reference ? reference->transform().position() : engine::Vec3{};
}

void AnimationController::animateMoneyTransfer(MoneyTransferHandler& mth, bool)
{
    if (progress < 0.f && progress != kNotRunning)
        progress = initialProgress;
    // The exact comparison works because startAnimation copies one value into both fields; the
    // first real step moves progress away from it.
    if (progress == initialProgress)
        mth.startTransfer(progress);
    mth.animationController.nextProgress(mth.moneyEmptyTimeInSeconds(), &mth);
}

void AnimationController::nextProgress(float animationTime, MoneyTransferHandler* mth)
{
    // Handled apart because the step below divides by this time.
    if (animationTime == 0.f)
    {
        stopAnimation(mth);
        return;
    }
    // A frame of 0.5 s in a run of 2 s adds 0.25. The last step may pass 1, and the handler
    // receives that value before the run ends.
    progress += static_cast<float>(engine::Time::deltaTime()) / animationTime;
    if (mth)
        mth->handleProgress(progress);
    if (progress >= 1.f)
        stopAnimation(mth);
}

void AnimationController::stopAnimation(MoneyTransferHandler* mth)
{
    // Reset before the handler is told, so the run already counts as over inside transferMoneyEnd.
    progress = kNotRunning;
    if (mth)
        mth->transferMoneyEnd();
}

// From 0 to 100 with ratio 0.25: progress 0.125 gives 50, 0.5 gives 100 and 0.875 gives 50 again.
float AnimationController::getPositionOfProgress(float orgPos, float destPos, float animationRatio) const
{
    const float p = progress;
    if (p < animationRatio)
        return orgPos + (destPos - orgPos) * p / animationRatio;
    if (1.f - p < animationRatio)
        return orgPos + (destPos - orgPos) * (1.f - p) / animationRatio;
    return destPos;
}

void AnimationController::changeDirectionBySettingProgress(float animationRatio)
{
    if (progress < animationRatio)
        progress = 1.f - progress;
}

engine::Vec3 AnimationController::scrollDisplacement() const
{
    engine::GameObject* reference = scrollReference.get();
    if (!reference)
        return {};
    const engine::Vec3 now = reference->transform().position();
    return {now.x - scrollReferencePositionAtAnimationStart.x, now.y - scrollReferencePositionAtAnimationStart.y, 0.f};
}

void AnimationController::animateXaxisAndReturnNextProgress(engine::Vec3 orgPos, engine::Vec3 destPos,
                                                            float animationRatio, engine::Transform& t,
                                                            float animationTime, MoneyTransferHandler* mth)
{
    // Read before advancing, since a finished run leaves progress at -1, which is no point on the
    // path; the last frame uses the origin instead.
    float x = getPositionOfProgress(orgPos.x, destPos.x, animationRatio);
    nextProgress(animationTime, mth);
    if (!animationInProgress())
        x = orgPos.x;
    engine::Vec3 position = t.position();
    position.x = x + scrollDisplacement().x;
    t.setPosition(position);
    animateSprite(orgPos, destPos, animationRatio);
}

void AnimationController::animateSprite(engine::Vec3 orgPos, engine::Vec3 destPos, float animationRatio)
{
    if (!_spriteController)
        return;
    using Direction = SpriteController::Direction;
    // Standing at the destination already counts as facing back.
    const bool goingOut = animationInProgress() && progress < animationRatio;
    const bool towardsRight = destPos.x >= orgPos.x;
    bool right = goingOut ? towardsRight : !towardsRight;
    if (doSwitchDirection)
        right = !right;
    _spriteController->Animate(right ? Direction::Right : Direction::Left, doSwitchDirection);
}
