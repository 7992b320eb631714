#pragma once
// The Chicago checkpoint hints: the triggers that open "TutorialSceneChicago" from the Chicago
// businesses, by checkpoint "ActiveTutorialChicago" 0-4.
#include "game/tutorials/TutorialInvoker.h"

class TutorialChicagoInvoker : public TutorialInvoker
{
public:
    static constexpr const char* kAddendum = "Chicago";

protected:
    void registerTriggers() override;
};
