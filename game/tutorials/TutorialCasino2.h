#pragma once
// The short tutorial of the second city's casino (StepTables::casino2): four intro pages, arrows at
// the floor worker, the lift and the car, a message, the first floor's level-up (step 10) and from
// 11 on the finished set with the base worker and the car.
#include "game/tutorials/ShortTutorial.h"

class TutorialCasino2 : public ShortTutorial<10>
{
public:
    TutorialCasino2();
};
