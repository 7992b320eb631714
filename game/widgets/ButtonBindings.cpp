/*
 * Keeps each listener's number beside its button, so that clear() takes off just the listeners
 * added here and leaves the others alone.
 */
#include "game/widgets/ButtonBindings.h"

void ButtonBindings::bind(engine::Button* button, std::function<void()> onTap)
{
    if (!button)
        return;
    _bindings.push_back({button, button->onClick.addListener(std::move(onTap))});
}

void ButtonBindings::clear()
{
    for (Binding& binding : _bindings)
        if (engine::Button* button = binding.button.get())
            button->onClick.removeListener(binding.listener);
    _bindings.clear();
}
