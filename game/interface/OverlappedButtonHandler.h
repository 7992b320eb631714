#pragma once
// For a button that lies under another one: Click() clicks the button on hiddenButton. When that
// object has no button, it logs "OverlappedButtonHandler: no Button found in " + its name as an error.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class OverlappedButtonHandler : public engine::Component
{
public:
    engine::Ref<engine::GameObject> hiddenButton;

    void Click();
};
