/*
 * Turns what a routine awaits into a Wait stored in its promise, where the runner reads it, and
 * logs exceptions that escape a routine.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>

namespace engine
{

void Routine::promise_type::unhandled_exception()
{
    // Rethrowing gives access to the exception's type. After this returns, the coroutine reaches
    // final_suspend(), which marks it done, so routines waiting for it go on.
    try
    {
        std::rethrow_exception(std::current_exception());
    }
    catch (const std::exception& e)
    {
        Log::error(std::string("routine ended by exception: ") + e.what());
    }
    catch (...)
    {
        Log::error("routine ended by an unknown exception");
    }
}

void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<>) noexcept
{
    // Seconds become a fixed end time: a 0.5 second wait begun at 10.0 ends at 10.5.
    if (wait.kind == Wait::Kind::GameTime)
        wait.target = Time::time() + wait.seconds;
    else if (wait.kind == Wait::Kind::RealTime)
        wait.target = Time::unscaledTime() + wait.seconds;
    promise.wait = std::move(wait);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Routine&& inner)
{
    // The inner routine belongs to the same component and starts at once; this one waits for its end.
    RoutineHandle handle = owner ? owner->startRoutine(std::move(inner)) : RoutineHandle{};
    return {*this, until([handle] { return handle.isDone(); })};
}

} // namespace engine
