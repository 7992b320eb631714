/*
 * Moves an amount from one holder to the other in step with a progress value handed in from
 * outside. startTransfer has to come first, as it notes both balances and works out the end
 * values; handleProgress then moves portions, and transferMoneyEnd settles the rest. lastFrom and
 * lastTo link the three: a balance that differs from them was changed by somebody else, and the
 * difference goes into that holder's end value.
 */
#include "game/simulation/MoneyTransferHandler.h"

#include <algorithm>
#include <cmath>

MoneyTransferHandler::MoneyTransferHandler(engine::GameObject* houseTransform, const IdleNumber& amount, float time,
                                           const IdleNumber& speed, SpriteController* spriteController)
{
    Reset(houseTransform, amount, time, speed, spriteController);
}

void MoneyTransferHandler::Reset(engine::GameObject* houseTransform, const IdleNumber& amount, float time,
                                 const IdleNumber& speed, SpriteController* spriteController)
{
    HouseTransform = houseTransform;
    moneyToTransfer = amount;
    movementTime = time;
    moneyTransferSpeedInMoneyPerSeconds = speed;
    animationController = AnimationController(spriteController, false);
}

float MoneyTransferHandler::moneyEmptyTimeInSeconds() const
{
    const double speed = moneyTransferSpeedInMoneyPerSeconds.getValue();
    // Written as a negated test so that a NaN speed also gives 0. An amount of 1030 at 129.75 per
    // second takes about 7.9 s.
    if (!(speed > 0.0) || !std::isfinite(moneyToTransfer.getValue()))
        return 0.f;
    return static_cast<float>(moneyToTransfer.getValue() / speed);
}

std::string MoneyTransferHandler::houseName() const
{
    engine::GameObject* house = HouseTransform.get();
    return house ? house->name() : std::string{};
}

void MoneyTransferHandler::startTransfer(float initial)
{
    oldProgress = initial;
    nextProgressStep = initial + progressStepDelta;
    transferredMoney = IdleNumber(0.0);
    lastFrom = from.read();
    lastTo = to.read();
    // With 100 and 20 in the holders and 40 to move, the end values are 60 and 60.
    endValueFrom = IdleNumber(lastFrom.getValue() - moneyToTransfer.getValue());
    endValueTo = IdleNumber(lastTo.getValue() + moneyToTransfer.getValue());
}

// If the source was left at 80 and now reads 90, its end value rises by 10. The caller must renew
// lastFrom and lastTo afterwards, or the same change is counted again next time.
void MoneyTransferHandler::foldInForeignChanges(double f, double t)
{
    if (f != lastFrom.getValue())
        endValueFrom = IdleNumber(endValueFrom.getValue() + (f - lastFrom.getValue()));
    if (t != lastTo.getValue())
        endValueTo = IdleNumber(endValueTo.getValue() + (t - lastTo.getValue()));
}

void MoneyTransferHandler::handleProgress(float p)
{
    if (p < nextProgressStep)
        return;
    const float step = p - oldProgress;
    const double a = moneyToTransfer.getValue() * static_cast<double>(step);
    // Progress moves on even if the portion proves too small to transfer; the end values make up
    // for what is skipped here.
    oldProgress = p;
    nextProgressStep = p + progressStepDelta;
    if (!(a >= kSmallestPortion))
        return;

    const double f = from.read().getValue();
    const double t = to.read().getValue();
    foldInForeignChanges(f, t);
    double b = std::min(a, f);
    // Rounded portions must not add up to more than the whole amount.
    if (transferredMoney.getValue() + b > moneyToTransfer.getValue())
        b = std::min(moneyToTransfer.getValue() - transferredMoney.getValue(), f);
    b = std::max(b, 0.0);
    transferredMoney = IdleNumber(transferredMoney.getValue() + b);
    from.write(IdleNumber(f - b));
    to.write(IdleNumber(t + b));
    // Read back: a holder may store a small rest as 0, which is then not taken for a foreign change.
    lastFrom = from.read();
    lastTo = to.read();
}

void MoneyTransferHandler::transferMoneyEnd()
{
    const IdleNumber f = from.read();
    const IdleNumber t = to.read();
    // Changes by others since the last portion would otherwise be overwritten by the end values.
    foldInForeignChanges(f.getValue(), t.getValue());
    lastFrom = endValueFrom;
    lastTo = endValueTo;
    if (!(f.getValue() == endValueFrom.getValue()))
        from.write(endValueFrom);
    if (!(t.getValue() == endValueTo.getValue()))
        to.write(endValueTo);
}
