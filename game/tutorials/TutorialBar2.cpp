/*
 * Hands the bar2 table to ShortTutorial, which supplies the behaviour.
 */
#include "game/tutorials/TutorialBar2.h"

#include "game/tutorials/StepTables.h"

TutorialBar2::TutorialBar2() : ShortTutorial(StepTables::bar2(), "TutorialBar2") {}
