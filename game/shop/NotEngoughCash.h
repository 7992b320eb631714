#pragma once
// The dialog of the scene "NotEnoughMoney", opened where a city's cash is short of a price: its
// shop button (bound to SwitchScene) replaces the dialog with the shop; "Close_Button" and the back
// key close it.
#include "game/foundation/PanelControllerBase.h"

class NotEngoughCash : public PanelControllerBase
{
public:
    static constexpr const char* kSceneName = "NotEnoughMoney";
    static constexpr const char* kExitButton = "Close_Button";

    engine::Button* getExitButton() override;
    void SwitchScene();

protected:
    void awake() override;
};
