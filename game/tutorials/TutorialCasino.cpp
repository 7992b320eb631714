/*
 * Runs the casino table through BankLineTutorial and registers five triggers, whose checkpoints
 * skip from 2 to 8 and then 10.
 */
#include "game/tutorials/TutorialCasino.h"

#include "game/tutorials/StepTables.h"

TutorialCasino::TutorialCasino() : BankLineTutorial(StepTables::casino(), "TutorialCasino", 15) {}

void TutorialCasino::registerTriggers()
{
    LoadTutorialWhen(7.68e19, 0, "", "");
    LoadTutorialWhen(6.14e24, 1, "B1", "");
    LoadTutorialWhen(3.68e29, 2, "C1", "");
    LoadTutorialWhen(4.91e35, 8, "D1", "");
    LoadTutorialWhen(7.6e36, 10, "F1", "");
}
