#pragma once
// One transfer of cash between two holders. The amount flows over amount / speed seconds of game
// time in portions of at most one per 5 % of progress; when the run ends both holders are set to
// exact end values. Changes that others make to either holder while the transfer runs are folded
// into that holder's end value, at every portion and once more at the end, so a transfer never
// makes or loses money. The record is reused by its sender; it must not be reset while it runs.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/IdleNumber.h"
#include "game/simulation/AnimationController.h"

#include <functional>

class MoneyTransferHandler
{
public:
    using GetMoneyValueDelegate = std::function<IdleNumber()>;
    using SetMoneyValueDelegate = std::function<void(const IdleNumber&)>;

    /// One cash holder: how to read and write its amount, and the text that shows it.
    class MoneyManipulator
    {
    public:
        MoneyManipulator() = default;
        MoneyManipulator(GetMoneyValueDelegate get, SetMoneyValueDelegate set, engine::GameObject* text)
            : getter(std::move(get)), setter(std::move(set)), textObject(text), textTransform(text)
        {
        }
        bool valid() const { return getter && setter; }
        IdleNumber read() const { return getter ? getter() : IdleNumber(0.0); }
        void write(const IdleNumber& m) const
        {
            if (setter)
                setter(m);
        }

        GetMoneyValueDelegate getter;
        SetMoneyValueDelegate setter;
        engine::Ref<engine::GameObject> textObject;
        engine::Ref<engine::GameObject> textTransform;
    };

    static constexpr float progressStepDelta = 0.05f;
    static constexpr double kSmallestPortion = 0.01;

    MoneyTransferHandler() = default;
    MoneyTransferHandler(engine::GameObject* houseTransform, const IdleNumber& moneyToTransfer, float movementTime,
                         const IdleNumber& moneyTransferSpeedInMoneyPerSeconds, SpriteController* spriteController);

    /// Stores the four values and a fresh progress driver; from, to and floorIdle stay.
    void Reset(engine::GameObject* houseTransform, const IdleNumber& moneyToTransfer, float movementTime,
               const IdleNumber& moneyTransferSpeedInMoneyPerSeconds, SpriteController* spriteController);
    /// The transfer's duration: amount / speed (0 without a positive speed).
    float moneyEmptyTimeInSeconds() const;
    /// The building's name as listeners compare it.
    std::string houseName() const;

    void startTransfer(float initialProgress);
    void handleProgress(float newProgress);
    void transferMoneyEnd();

    AnimationController animationController{nullptr, false};
    IdleNumber endValueFrom{0.0};
    IdleNumber endValueTo{0.0};
    int floorIdle = 0;
    MoneyManipulator from;
    engine::Ref<engine::GameObject> HouseTransform;
    IdleNumber lastFrom{0.0};
    IdleNumber lastTo{0.0};
    IdleNumber moneyToTransfer{0.0};
    IdleNumber moneyTransferSpeedInMoneyPerSeconds{0.0};
    float movementTime = 0.f;
    float nextProgressStep = 0.f;
    float oldProgress = 0.f;
    MoneyManipulator to;
    IdleNumber transferredMoney{0.0};

private:
    /// Adds what others changed at both holders since this record last touched them.
    void foldInForeignChanges(double f, double t);
};
