#pragma once
// The step tables of the business tutorials, the short tutorials and the second-city intro: what
// each stored step shows, what it starts, what it stores and which tap moves it on. A tutorial is
// one StepTutorial running one table.
#include "game/foundation/TutorialStep.h"

#include <map>
#include <optional>
#include <vector>

/// What showing a step stores under the tutorial's key.
enum class StepStore
{
    Next,      ///< the step + 1
    Unchanged, ///< nothing: the step waits on screen
    IntroChain ///< 3, then the steps 3 to 7 run at once (8 is stored at the end)
};

/// A delayed message: it waits, then shows its objects once, whatever the step is by then.
struct StepDelay
{
    /// 1 to 4: the wait is the tutorial's animationTime of that number; 0: `seconds`.
    int animationTime = 0;
    double seconds = 0.0;
    std::vector<const char*> shows;
};

struct StepRow
{
    /// Sent (with the table's record scene id) before anything is shown.
    std::optional<TutorialStep> record;
    std::vector<const char*> shows;
    /// Index into the table's delays; -1: none.
    int delay = -1;
    StepStore store = StepStore::Next;
    /// The fields whose tap moves this step on while it is the one shown; none: no tap does.
    std::vector<const char*> advancedBy;
    /// The tap stores the step + 1 first (an outside UpdateTutorialStatus before the tap).
    bool tapUpdatesFirst = false;
    /// After showing: the floor grid shows the unlock panel of its next locked floor.
    bool initializesNewFloors = false;
    /// Shown only while this business is open; elsewhere the step stores the next one and that
    /// is evaluated at once.
    const char* onlyInScene = nullptr;
};

struct StepTable
{
    std::map<int, StepRow> rows;
    /// The row of every value without one (0, negative, past the last step).
    StepRow defaultRow;
    std::vector<StepDelay> delays;
    /// What the hide routine hides before every step.
    std::vector<const char*> hideSet;
    /// Whether the hide routine sets "SecondFloor" to the second floor's unlocked flag (not in the
    /// hide set then).
    bool secondFloorFollowsUnlock = false;
    /// The scene id the records carry.
    const char* recordSceneId = "";

    const StepRow& row(int step) const
    {
        auto it = rows.find(step);
        return it == rows.end() ? defaultRow : it->second;
    }
};
