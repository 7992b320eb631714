#pragma once
// The step tables of the business tutorials (the bank line: TutorialBank, TutorialCasino,
// TutorialHarbor; the bar line: TutorialBar, TutorialGW), of the short tutorials (TutorialBar2,
// TutorialGW2, TutorialCasino2) and of the second-city intro (IntroChicago). Members that differ
// from a sibling in a few rows are made from the sibling's table.
#include "game/tutorials/StepTable.h"

class StepTables
{
public:
    static constexpr const char* kBankPanel = "TutorialPannel";
    static constexpr const char* kBarPanel = "TutorialPanel";

    static const StepTable& bank();
    static const StepTable& casino();
    static const StepTable& harbor();
    static const StepTable& bar();
    static const StepTable& gw();
    static const StepTable& bar2();
    static const StepTable& gw2();
    static const StepTable& casino2();
    static const StepTable& introChicago();
};
