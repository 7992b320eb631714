#pragma once
// The component side of a table-driven tutorial: a scene component (or a tutorial trigger, which
// is one) that runs one step table through its StepTutorial. The settings of the scene object are
// the StepTutorial's (ActiveScene, isIntroActive, animationTime).
//
// Lifecycle: the member's start binds the table's objects (bindSteps) before its first
// progressTutorial; onDestroy removes the tap listeners. Delayed messages end with the component.
#include "game/tutorials/StepTutorial.h"

#include <array>

template <class Base> class TableTutorial : public Base
{
public:
    void progressTutorial() { _steps.progressTutorial(); }
    void UpdateTutorialStatus() { _steps.UpdateTutorialStatus(); }
    int currentStep() const { return _steps.currentStep(); }
    StepTutorial& steps() { return _steps; }
    const StepTutorial& steps() const { return _steps; }

protected:
    TableTutorial(const StepTable& table, const char* name, std::array<int, 4> waits) : _steps(*this, table, name)
    {
        _steps.animationTime = waits;
    }
    void onDestroy() override
    {
        _steps.unbind();
        Base::onDestroy();
    }
    /// The level-up goal of the business tutorials: the first floor at level index `index` or more.
    bool firstFloorAtLeast(int index) const { return _steps.firstFloorLevel() >= index; }

    StepTutorial _steps;
};
