#pragma once
// The short business tutorials (TutorialBar2, TutorialGW2, TutorialCasino2), tutorial triggers
// too: a first start (step 0) stores 1, or 5 with isIntroActive not 1; every start shows the stored
// step and registers the four triggers of the New York tutorial scene. Every frame the level-up
// step moves on once the first floor's level index is above 3. A value outside the table shows the
// finished set, so a damaged step never leaves the business without its controls.
#include "game/tutorials/TableTutorial.h"
#include "game/tutorials/TutorialInvoker.h"

template <int LevelStep> class ShortTutorial : public TableTutorial<TutorialInvoker>
{
public:
    static constexpr int kLevelStep = LevelStep;
    static constexpr int kLevelIndexAbove = 3;

protected:
    ShortTutorial(const StepTable& table, const char* name) : TableTutorial<TutorialInvoker>(table, name, {0, 0, 0, 0})
    {
    }
    void start() override
    {
        _steps.bind();
        _steps.beginIfNotStarted(5);
        progressTutorial();
        TutorialInvoker::start();
    }
    void update() override
    {
        if (currentStep() == kLevelStep && firstFloorAtLeast(kLevelIndexAbove + 1))
        {
            _steps.store(kLevelStep + 1);
            progressTutorial();
        }
    }
    void registerTriggers() override
    {
        LoadTutorialWhen(7.68e19, 0, "", "");
        LoadTutorialWhen(6.14e26, 1, "", "");
        LoadTutorialWhen(3.68e31, 2, "", "");
        LoadTutorialWhen(4.91e37, 8, "", "");
    }
};
