/*
 * Each static call looks up the TimeState of the current Engine afresh, so nothing is kept here
 * between calls. Inside a fixed step, deltaTime() and time() switch to the fixed-step values, so
 * code that reads them suits both kinds of step.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
TimeState& state()
{
    return Engine::current().time();
}
} // namespace

double Time::deltaTime()
{
    const TimeState& s = state();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
double Time::unscaledDeltaTime()
{
    return state().unscaledDeltaTime;
}
double Time::fixedDeltaTime()
{
    return state().fixedDeltaTime;
}
double Time::time()
{
    const TimeState& s = state();
    return s.inFixedStep ? s.fixedTime : s.time;
}
double Time::unscaledTime()
{
    return state().unscaledTime;
}
double Time::timeScale()
{
    return state().timeScale;
}
void Time::setTimeScale(double scale)
{
    // A negative scale is stored as 0: -0.5 gives 0, while 2.0 stays 2.0.
    state().timeScale = scale < 0.0 ? 0.0 : scale;
}
int64_t Time::frameCount()
{
    return state().frameCount;
}
double Time::realtimeSinceStartup()
{
    return state().unscaledTime;
}
int64_t Time::resumeCount()
{
    return state().resumeCount;
}

} // namespace engine
