#pragma once
// An operation that the engine advances over frames (a scene load or unload). Routines can
// co_await a std::shared_ptr<AsyncOperation>; callers may also poll progress() and isDone().
#include <functional>
#include <vector>

namespace engine
{

class AsyncOperation
{
public:
    virtual ~AsyncOperation() = default;
    /// From 0 when requested to 1 when done.
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    /// Called once, when the operation is done (at once when it already is).
    void onCompleted(std::function<void()> callback)
    {
        if (_done)
            callback();
        else
            _completed.push_back(std::move(callback));
    }

    void setProgress(float p) { _progress = p; }
    void finish()
    {
        if (_done)
            return;
        _progress = 1.f;
        _done = true;
        auto callbacks = std::move(_completed);
        for (auto& c : callbacks)
            c();
    }

private:
    float _progress = 0.f;
    bool _done = false;
    std::vector<std::function<void()>> _completed;
};

} // namespace engine
