#pragma once
// The tap bindings a screen adds to buttons it does not own, removed again in one call when the
// screen ends (or rebinds). A missing button is skipped.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <functional>
#include <vector>

class ButtonBindings
{
public:
    ButtonBindings() = default;
    ButtonBindings(const ButtonBindings&) = delete;
    ButtonBindings& operator=(const ButtonBindings&) = delete;
    ~ButtonBindings() { clear(); }

    void bind(engine::Button* button, std::function<void()> onTap);
    /// Removes every binding made through this object.
    void clear();

private:
    struct Binding
    {
        engine::Ref<engine::Button> button;
        int listener;
    };
    std::vector<Binding> _bindings;
};
