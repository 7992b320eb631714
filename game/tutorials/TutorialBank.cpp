/*
 * Hands the bank table and level-up step 15 to BankLineTutorial, which runs them.
 */
#include "game/tutorials/TutorialBank.h"

#include "game/tutorials/StepTables.h"

TutorialBank::TutorialBank() : BankLineTutorial(StepTables::bank(), "TutorialBank", 15) {}
