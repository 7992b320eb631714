#pragma once
// The panel that asks before the revolver screen is left during a spin: "KeepPlayingButton" hides it
// and play goes on; "CashOutButton" grants what the spin earned, ends it with success and closes the
// screen without the summary.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/widgets/ButtonBindings.h"

class RevolverGUIController;

class InterruptRevolverSpinController : public engine::Component
{
public:
    engine::Ref<engine::Button> keepPlayingButton;
    engine::Ref<engine::Button> cashOutButton;
    engine::Ref<RevolverGUIController> screen;

    void onCashOutButtonClicked();
    void closeThisPanel();

protected:
    void awake() override;

private:
    ButtonBindings _bindings;
};
