#pragma once
// The bar line of the business tutorials (TutorialBar, TutorialGW): a first start (step 0) stores 1,
// or 7 with isIntroActive not 1, and every start shows the stored step, so the step on screen when
// the player left is not shown again but the next one. Every frame the level-up step 15 moves on
// once the first floor has reached level index 4; at step 8 the first message (panel, Don1, Tut1)
// comes up in the first frame the get-away car stands at home, and stays when it drives away.
#include "game/tutorials/TableTutorial.h"

template <class Base> class BarLineTutorial : public TableTutorial<Base>
{
public:
    static constexpr int kLevelStep = 15;
    static constexpr int kLevelIndexGoal = 4;
    static constexpr int kFirstMessageStep = 8;

protected:
    BarLineTutorial(const StepTable& table, const char* name, std::array<int, 4> waits)
        : TableTutorial<Base>(table, name, waits)
    {
    }
    void start() override
    {
        this->_steps.bind();
        this->_steps.beginIfNotStarted(7);
        this->progressTutorial();
        Base::start();
    }
    /// The level-up and first-message checks, in this order.
    void checkLevelAndCar()
    {
        const int step = this->currentStep();
        if (step == kLevelStep && this->firstFloorAtLeast(kLevelIndexGoal))
        {
            this->UpdateTutorialStatus();
            this->progressTutorial();
        }
        else if (step == kFirstMessageStep && this->_steps.carAtHome())
            this->_steps.objects().setActive({"TutorialPanel", "Don1", "Tut1"}, true);
    }
};
