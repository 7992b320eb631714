#pragma once
// The look of a button whose action cannot be paid: ShowInterceptable(false) greys its normal,
// highlighted and selected colours (the disabled colour; the pressed colour, multiplier and fade
// stay), ShowInterceptable(true) gives back the colours it had when its object woke. The button
// stays interactable, so a tap still reaches the caller's handler (which may explain why not).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorBlock.h"

class InactiveButtonHandler : public engine::Component
{
public:
    engine::Ref<engine::Button> button;
    engine::ColorBlock orgColorBlock;
    engine::ColorBlock nonIntterceptableColorBlock;

    void ShowInterceptable(bool isInterceptable);
    /// The colours with normal, highlighted and selected replaced by the disabled colour.
    static engine::ColorBlock greyed(const engine::ColorBlock& colors);

protected:
    void awake() override;
};
