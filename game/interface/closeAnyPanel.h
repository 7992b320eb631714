#pragma once
// Shows and hides one panel of the scene from buttons.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class closeAnyPanel : public engine::Component
{
public:
    engine::Ref<engine::GameObject> SomePanel;

    void openThisPanel();
    void closeThisPanel();
};
