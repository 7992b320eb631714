#pragma once
// The harbor's business tutorial: the Casino's steps 7 to 16 without the intro, numbered 1 to 10
// (StepTables::harbor); its level-up step is 9. With isIntroActive not 1 a first start stores 7,
// the step of the fourth message, like its siblings.
#include "engine/core/Component.h"
#include "game/tutorials/BankLineTutorial.h"

class TutorialHarbor : public BankLineTutorial<engine::Component>
{
public:
    TutorialHarbor();
};
