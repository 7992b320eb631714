#pragma once
// The bank line of the business tutorials (TutorialBank, TutorialCasino, TutorialHarbor): a first
// start (step 0) stores 1, or 7 with isIntroActive not 1, and shows it; a later start shows and
// hides nothing, so the scene keeps the look it was built with until the tap that led on from the
// step before moves the step on. Every frame while the scene's save is loaded, the level-up step moves on once the
// first floor has reached level index 4. After its last step each further call shows the finished set and counts up by
// one.
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/ZylLogger.h"
#include "game/tutorials/TableTutorial.h"

template <class Base> class BankLineTutorial : public TableTutorial<Base>
{
public:
    static constexpr int kLevelIndexGoal = 4;

protected:
    BankLineTutorial(const StepTable& table, const char* name, int levelStep)
        : TableTutorial<Base>(table, name, {2, 7, 8, 5}), _levelStep(levelStep)
    {
    }
    void start() override
    {
        this->_steps.bind();
        ZylLogger::Fine(std::string("Tutorial step ") + std::to_string(this->currentStep()));
        if (this->_steps.beginIfNotStarted(7))
            this->progressTutorial();
        else
            this->_steps.resumeWithoutShowing();
        Base::start();
    }
    void update() override
    {
        if (SaveLoadManager::SceneLoaded() && this->currentStep() == _levelStep &&
            this->firstFloorAtLeast(kLevelIndexGoal))
        {
            this->UpdateTutorialStatus();
            this->progressTutorial();
        }
    }

private:
    const int _levelStep;
};
