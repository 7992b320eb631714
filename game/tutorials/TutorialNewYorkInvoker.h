#pragma once
// The New-York checkpoint hints: the triggers that open "TutorialScene" from the New-York
// businesses, by checkpoint "ActiveTutorial" 0-1 and 7-10.
#include "game/tutorials/TutorialInvoker.h"

class TutorialNewYorkInvoker : public TutorialInvoker
{
protected:
    void registerTriggers() override;
};
