/*
 * Passes the bar-line base its step table, name and numbers.
 */
#include "game/tutorials/TutorialGW.h"

#include "game/tutorials/StepTables.h"

TutorialGW::TutorialGW() : BarLineTutorial(StepTables::gw(), "TutorialGW", {2, 21, 7, 5}) {}
