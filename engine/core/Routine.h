#pragma once
// Resumable routines: C++20 coroutines owned by a component and stepped by the frame loop.
//
//   Routine blink(Component* self) { while (true) { co_await seconds(0.5); ... co_await nextFrame(); } }
//   component->startRoutine(blink(component));
//
// A routine runs at once up to its first co_await. It ends when it returns, when its component is
// destroyed or its object deactivated, or when it is stopped by handle or by stopAllRoutines().
// Awaitable: nextFrame(), seconds(s) (scaled game time), realSeconds(s), until(pred), endOfFrame(),
// another Routine (runs it on the same component and waits for its end), and any object with
// `bool isDone() const` held by shared_ptr (scene loads, web requests).
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine
{

class Component;

/// What a suspended routine waits for before the frame loop resumes it.
struct Wait
{
    enum class Kind
    {
        NextFrame,
        GameTime,
        RealTime,
        Condition,
        EndOfFrame
    };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;        // for GameTime and RealTime: the duration asked for
    double target = 0.0;         // the time at which the wait ends, fixed when the routine suspends
    std::function<bool()> ready; // for Condition
};

inline Wait makeWait(Wait::Kind kind, double s = 0.0, std::function<bool()> pred = {})
{
    Wait w;
    w.kind = kind;
    w.seconds = s;
    w.ready = std::move(pred);
    return w;
}
inline Wait nextFrame()
{
    return makeWait(Wait::Kind::NextFrame);
}
inline Wait endOfFrame()
{
    return makeWait(Wait::Kind::EndOfFrame);
}
inline Wait seconds(double s)
{
    return makeWait(Wait::Kind::GameTime, s);
}
inline Wait realSeconds(double s)
{
    return makeWait(Wait::Kind::RealTime, s);
}
inline Wait until(std::function<bool()> pred)
{
    return makeWait(Wait::Kind::Condition, 0.0, std::move(pred));
}

/// Shared between a running routine and the handles to it.
struct RoutineState
{
    bool done = false;
};

class Routine
{
public:
    struct promise_type
    {
        Wait wait;
        Component* owner = nullptr;
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept
        {
            state->done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();

        struct WaitAwaiter
        {
            promise_type& promise;
            Wait wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept;
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(Wait w) { return {*this, std::move(w)}; }
        WaitAwaiter await_transform(Routine&& inner);
        template <class Op> WaitAwaiter await_transform(std::shared_ptr<Op> op)
        {
            return {*this, until([op] { return op->isDone(); })};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept
    {
        if (this != &o)
        {
            destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(_handle); }
    bool done() const { return !_handle || _handle.done(); }
    promise_type& promise() const { return _handle.promise(); }
    void resume() { _handle.resume(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : _handle(h) {}
    void destroy()
    {
        if (_handle)
            _handle.destroy();
        _handle = {};
    }
    std::coroutine_handle<promise_type> _handle;
};

/// A handle to a started routine: tells whether it has ended, and stops it through its component.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : _state(std::move(s)) {}
    bool running() const
    {
        auto s = _state.lock();
        return s && !s->done;
    }
    bool isDone() const { return !running(); }
    std::shared_ptr<RoutineState> state() const { return _state.lock(); }

private:
    std::weak_ptr<RoutineState> _state;
};

} // namespace engine
