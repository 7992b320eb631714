#pragma once
// The casino's business tutorial: the bank's steps with three rows of its own
// (StepTables::casino), and at the same time a trigger of the New York tutorial scene that
// registers its five triggers at every start, also when its own tutorial has ended.
#include "game/tutorials/BankLineTutorial.h"
#include "game/tutorials/TutorialInvoker.h"

class TutorialCasino : public BankLineTutorial<TutorialInvoker>
{
public:
    TutorialCasino();

protected:
    void registerTriggers() override;
};
