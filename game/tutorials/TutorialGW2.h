#pragma once
// The short tutorial of the second city's GW business (StepTables::gw2): as TutorialBar2, but its
// first arrow points at the get-away car and the floor worker stays hidden until the third arrow.
#include "game/tutorials/ShortTutorial.h"

class TutorialGW2 : public ShortTutorial<12>
{
public:
    TutorialGW2();
};
