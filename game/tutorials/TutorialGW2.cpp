/*
 * Sets up the short tutorial base with the gw2 steps.
 */
#include "game/tutorials/TutorialGW2.h"

#include "game/tutorials/StepTables.h"

TutorialGW2::TutorialGW2() : ShortTutorial(StepTables::gw2(), "TutorialGW2") {}
