#pragma once
// The back key of a screen that has no dialog controller: put on the screen's close button, it
// clicks that button when the back key (Escape) goes down, while the button is shown and
// interactable and its scene is the active (top-most) one, so one press closes one screen.
#include "engine/core/Component.h"

class BackKeyButton : public engine::Component
{
protected:
    /// The key test runs in the fixed step, as the dialog controllers' does.
    void fixedUpdate() override;
};
