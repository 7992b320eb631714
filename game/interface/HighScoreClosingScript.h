#pragma once
// The high-score panel's controller: a dialog closed by its exit button, the descendant "ExitButton".
#include "game/foundation/PanelControllerBase.h"

class HighScoreClosingScript : public PanelControllerBase
{
public:
    static constexpr const char* kExitButtonName = "ExitButton";

    /// The button of the descendant named "ExitButton" (searched by name below the panel).
    engine::Button* getExitButton() override;

protected:
    /// The base's set-up, then the exit button closes the dialog.
    void awake() override;
};
