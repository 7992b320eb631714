/*
 * Packs the lift's direction into the sign of its progress: the setter writes the sign, the getter
 * strips it and the init method turns it back into the flag.
 */
#include "game/simulation/ElevatorIdleProps.h"

#include <cmath>

void ElevatorIdleProps::setFromDefault()
{
    IdlePropsBaseClass::setFromDefault();
    _liftProgress = kIdleProgress;
    idleName = "Elevator";
    totalMoneyInLift = IdleNumber(0.0);
}

float ElevatorIdleProps::getLiftProgress() const
{
    return liftIsMoving() ? std::fabs(_liftProgress) : kIdleProgress;
}

void ElevatorIdleProps::setLiftProgress(float progress, bool destinationIsTop)
{
    destinationIsLiftTop = destinationIsTop;
    // 0.4 towards the top is stored as -0.4; the idle value is never negated.
    _liftProgress = (progress != kIdleProgress && destinationIsTop) ? -progress : progress;
}

void ElevatorIdleProps::init_LiftDestinationIsLiftTop_FromProgessValue()
{
    destinationIsLiftTop = _liftProgress < 0.f && _liftProgress != kIdleProgress;
}
