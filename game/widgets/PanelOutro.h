#pragma once
// The outro program of a panel with a DefaultPanel: the trigger "ClosePanel" shrinks the panel over
// kSeconds of its animator's time, calling OnOutro at the start and the given end event at the end.
#include "engine/anim/AnimatorController.h"

#include <memory>

class PanelOutro
{
public:
    static constexpr double kSeconds = 0.3;

    /// One shared program per end event ("DeactivatePanel", "AfterOutro", ...).
    static std::shared_ptr<const engine::AnimatorController> program(const char* endEvent);
};
