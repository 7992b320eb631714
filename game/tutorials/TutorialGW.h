#pragma once
// The business tutorial of the second bar-line business: the bar's steps 1 to 16 without records
// (StepTables::gw); every value from 17 on is its finished state. Its second message waits 21 s.
#include "engine/core/Component.h"
#include "game/tutorials/BarLineTutorial.h"

class TutorialGW : public BarLineTutorial<engine::Component>
{
public:
    TutorialGW();

protected:
    void update() override { checkLevelAndCar(); }
};
