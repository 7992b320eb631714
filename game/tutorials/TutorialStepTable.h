#pragma once
// The 41 steps of the main tutorial of "A1" as data: per step the hint objects and scene controls
// it shows (field names of Tutorial), the record it sends, the control whose tap moves it on while
// it shows, what progressTutorialMain(true) stores after showing it, and the delayed action it starts.
#include "game/foundation/TutorialStep.h"

#include <optional>
#include <vector>

struct TutorialDelay
{
    /// The wait: animationTime<n> of the tutorial when n > 0, else `seconds`.
    int animationTime = 0;
    double seconds = 0.0;
    /// Shows the step stored when the wait ends (progressTutorialMain(true)) instead of `shows`.
    bool advances = false;
    /// The objects shown when the wait ends (a Don's message, a late arrow).
    std::vector<const char*> shows;
};

struct TutorialStepRow
{
    std::vector<const char*> hints;
    std::vector<const char*> controls;
    std::optional<TutorialStep> record;
    /// The field whose control's tap calls progressTutorial while this step shows; null: none.
    const char* advancedBy = nullptr;
    /// Added to the shown step and stored by progressTutorialMain(true); 0: the step waits.
    int stored = 1;
    std::optional<TutorialDelay> delay;
};

class TutorialStepTable
{
public:
    static constexpr int kFirstStep = 1;
    static constexpr int kLastStep = 41;

    /// The row of a step 1-41; nullptr for any other value.
    static const TutorialStepRow* row(int step);
    /// Every hint object hideAllTutorials hides, and every control hideAllObjects hides.
    static const std::vector<const char*>& allHints();
    static const std::vector<const char*>& allControls();
    /// The fields bound to scene controls whose taps can move the tutorial on.
    static const std::vector<const char*>& tapControls();
};
