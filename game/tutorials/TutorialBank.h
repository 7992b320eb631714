#pragma once
// The business tutorial of the bank line told in full (BankLineTutorial, StepTables::bank): intro
// pages, then the Don's messages and arrows at the floor worker, the lift and the car, the first
// floor's level-up (step 15) and the finished set of the business's controls.
#include "engine/core/Component.h"
#include "game/tutorials/BankLineTutorial.h"

class TutorialBank : public BankLineTutorial<engine::Component>
{
public:
    TutorialBank();
};
