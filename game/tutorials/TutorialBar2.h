#pragma once
// The short tutorial of the second city's bar (StepTables::bar2): six intro pages, arrows at the
// floor worker, the lift and the floor worker again, a message, the first floor's level-up (step 12)
// and from 13 on the finished set.
#include "game/tutorials/ShortTutorial.h"

class TutorialBar2 : public ShortTutorial<12>
{
public:
    TutorialBar2();
};
