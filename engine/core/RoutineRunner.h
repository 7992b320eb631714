#pragma once
// The routines of one component. The frame loop steps them in two phases: after the per-frame
// update (everything but end-of-frame waits) and after rendering (end-of-frame waits).
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine
{

class RoutineRunner
{
public:
    enum class Phase
    {
        AfterUpdate,
        EndOfFrame
    };

    explicit RoutineRunner(Component& owner) : _owner(owner) {}

    /// Runs the routine up to its first suspension and keeps it when it has not ended.
    RoutineHandle start(Routine routine);
    /// Resumes every routine whose wait is over in this phase; removes the ended ones.
    void step(Phase phase);
    void stop(const RoutineHandle& handle);
    void stopAll();
    bool empty() const { return _routines.empty(); }

private:
    struct Entry
    {
        Routine routine;
        bool stopped = false;
    };
    bool ready(const Wait& wait, Phase phase) const;
    void resume(Entry& entry);
    void prune();

    Component& _owner;
    std::vector<std::unique_ptr<Entry>> _routines;
    int _stepping = 0;
};

} // namespace engine
