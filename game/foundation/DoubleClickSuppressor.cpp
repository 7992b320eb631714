/*
 * Measures each click against the last accepted one: after one at 10 s, a click at 10.3 s is
 * refused and one at 10.6 s passes.
 */
#include "game/foundation/DoubleClickSuppressor.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"

DoubleClickSuppressor& DoubleClickSuppressor::instance()
{
    return engine::processState<DoubleClickSuppressor>();
}

bool DoubleClickSuppressor::suppress()
{
    return instance().suppressIntern();
}

bool DoubleClickSuppressor::suppressIntern()
{
    float now = static_cast<float>(engine::Time::time());
    if (now - _lastTime < suppressTime)
        return true;
    _lastTime = now;
    return false;
}
