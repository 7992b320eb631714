/*
 * Sets up the bank-line base with the harbor steps.
 */
#include "game/tutorials/TutorialHarbor.h"

#include "game/tutorials/StepTables.h"

TutorialHarbor::TutorialHarbor() : BankLineTutorial(StepTables::harbor(), "TutorialHarbor", 9) {}
