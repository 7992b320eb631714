#pragma once
// The engine's one guard around code it calls on others' behalf (component callbacks, module
// callbacks, listeners, scene builders, invokes): an exception of any kind is logged and ends
// only that call, as one broken behaviour must not stop the game.
#include <string_view>

namespace engine
{

/// Logs the exception being handled: "exception in <what>: <its message>". Call inside a catch.
void logCurrentException(std::string_view what) noexcept;

/// Runs f; returns false when it threw (logged).
template <class F> bool guarded(std::string_view what, F&& f) noexcept
{
    try
    {
        f();
        return true;
    }
    catch (...)
    {
        logCurrentException(what);
        return false;
    }
}

} // namespace engine
