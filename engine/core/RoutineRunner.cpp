/*
 * Keeps a component's routines and resumes those whose wait is over. start() runs a new routine at
 * once, and step() checks the stored waits in each phase. Stopping only marks an entry; prune()
 * frees it once _stepping is back to zero.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine
{

RoutineHandle RoutineRunner::start(Routine routine)
{
    // Set before the first resume, because awaiting another routine starts it through this owner.
    routine.promise().owner = &_owner;
    RoutineHandle handle(routine.promise().state);
    // Entries are held by pointer, so a routine that starts others and makes the vector grow does
    // not move the entry being resumed.
    _routines.push_back(std::make_unique<Entry>(Entry{std::move(routine)}));
    Entry& entry = *_routines.back();
    resume(entry);
    prune();
    return handle;
}

bool RoutineRunner::ready(const Wait& wait, Phase phase) const
{
    if (phase == Phase::EndOfFrame)
        return wait.kind == Wait::Kind::EndOfFrame;
    switch (wait.kind)
    {
    case Wait::Kind::NextFrame:
        return true;
    case Wait::Kind::GameTime:
        // The small tolerance absorbs rounding: 0.1 added ten times in doubles stays just under
        // 1.0, yet should end a wait for 1.0.
        return Time::time() + 1e-9 >= wait.target;
    case Wait::Kind::RealTime:
        return Time::unscaledTime() + 1e-9 >= wait.target;
    case Wait::Kind::Condition:
        return !wait.ready || wait.ready();
    case Wait::Kind::EndOfFrame:
        return false;
    }
    return false;
}

void RoutineRunner::resume(Entry& entry)
{
    // A counter, not a flag, because a running routine can start another, which nests this call.
    ++_stepping;
    entry.routine.resume();
    --_stepping;
}

void RoutineRunner::step(Phase phase)
{
    // Routines started during this step run at once in start(); only those present now are stepped.
    const size_t count = _routines.size();
    for (size_t i = 0; i < count && i < _routines.size(); ++i)
    {
        Entry& entry = *_routines[i];
        if (entry.stopped || entry.routine.done())
            continue;
        Routine::promise_type& promise = entry.routine.promise();
        if (ready(promise.wait, phase))
            resume(entry);
    }
    prune();
}

void RoutineRunner::stop(const RoutineHandle& handle)
{
    auto state = handle.state();
    if (!state)
        return;
    for (auto& entry : _routines)
        if (entry->routine.valid() && entry->routine.promise().state == state)
            entry->stopped = true;
    // Handles report the end at once, even if the frame is destroyed later.
    state->done = true;
    prune();
}

void RoutineRunner::stopAll()
{
    for (auto& entry : _routines)
    {
        entry->stopped = true;
        if (entry->routine.valid())
            entry->routine.promise().state->done = true;
    }
    prune();
}

void RoutineRunner::prune()
{
    // A routine may stop itself or its siblings while it runs: frames are destroyed only once no
    // routine of this runner is executing.
    if (_stepping > 0)
        return;
    std::erase_if(_routines, [](const std::unique_ptr<Entry>& e) { return e->stopped || e->routine.done(); });
}

} // namespace engine
