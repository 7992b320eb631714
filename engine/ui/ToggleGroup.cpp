/*
 * Keeps a list of weak-checked toggle references and, when one toggle reports that it is on,
 * switches the other lit ones off while lifting the group's switch-off rule for that call.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine
{

void ToggleGroup::notifyToggleOn(Toggle& toggle)
{
    for (const Ref<Toggle>& ref : _toggles)
        if (Toggle* other = ref.get(); other && other != &toggle && other->isOn())
        {
            // Switching the others off must pass the group's own rule, so turn it off directly.
            bool allow = allowSwitchOff;
            allowSwitchOff = true;
            other->setIsOn(false);
            allowSwitchOff = allow;
        }
}

bool ToggleGroup::anyTogglesOn() const
{
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::registerToggle(Toggle& toggle)
{
    // A second registration of the same toggle is ignored.
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end())
        _toggles.emplace_back(&toggle);
}

void ToggleGroup::unregisterToggle(const Toggle& toggle)
{
    // References whose toggle is gone are dropped in the same pass.
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

} // namespace engine
