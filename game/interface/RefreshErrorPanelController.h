#pragma once
// The refresh-error panel: its exit button hides it.
#include "engine/core/Component.h"

class RefreshErrorPanelController : public engine::Component
{
public:
    void onExitButtonClicked();
};
