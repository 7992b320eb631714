#pragma once
// The progress driver of every timed thing in the building: money transfers, the workers' earning
// phase and walks, the lift's trips and the money collector. Progress runs from its start value to
// 1 over a given time of scaled game time; -1 means not running. A go-and-return move along x goes
// out while progress < ratio, stands at the destination, and comes back while 1 - progress < ratio;
// positions follow the scroll reference's displacement since the run started.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class MoneyTransferHandler;
class SpriteController;

class AnimationController
{
public:
    static constexpr float kNotRunning = -1.f;

    /// The sprite controller (may be null) is owned by the caller and must outlive this controller.
    AnimationController(SpriteController* spriteController, bool switchDirection);

    bool animationInProgress() const { return progress != kNotRunning; }
    float getProgress() const { return progress; }
    void setProgress(float p) { progress = p; }
    void startAnimation(engine::GameObject* scrollReference, float initialProgress);
    /// One frame of a transfer run on this controller: starts the transfer in the run's first frame,
    /// then advances over the transfer's duration. The flag changes nothing.
    void animateMoneyTransfer(MoneyTransferHandler& mth, bool);
    /// One frame of progress over animationTime seconds; a time of 0 ends the run at once. Each step
    /// is handed to mth (may be null), which ends with the run.
    void nextProgress(float animationTime, MoneyTransferHandler* mth);
    void stopAnimation(MoneyTransferHandler* mth);
    /// One frame of a go-and-return move of `t` along x between the world positions.
    void animateXaxisAndReturnNextProgress(engine::Vec3 orgPos, engine::Vec3 destPos, float animationRatio,
                                           engine::Transform& t, float animationTime, MoneyTransferHandler* mth);
    /// The position of the go-and-return path at the current progress, without scroll correction.
    float getPositionOfProgress(float orgPos, float destPos, float animationRatio) const;
    /// Below the ratio, progress becomes 1 - progress: the outward move turns into its return.
    void changeDirectionBySettingProgress(float animationRatio);
    /// The scroll reference's x displacement since the run started (0 without reference).
    engine::Vec3 scrollDisplacement() const;

    SpriteController* _spriteController = nullptr;
    bool doSwitchDirection = false;
    float initialProgress = 0.f;
    float progress = kNotRunning;
    engine::Ref<engine::GameObject> scrollReference;
    engine::Vec3 scrollReferencePositionAtAnimationStart;

private:
    void animateSprite(engine::Vec3 orgPos, engine::Vec3 destPos, float animationRatio);
};
