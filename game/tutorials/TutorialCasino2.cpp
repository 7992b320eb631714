/*
 * Hands the casino2 table to ShortTutorial, which supplies the behaviour.
 */
#include "game/tutorials/TutorialCasino2.h"

#include "game/tutorials/StepTables.h"

TutorialCasino2::TutorialCasino2() : ShortTutorial(StepTables::casino2(), "TutorialCasino2") {}
