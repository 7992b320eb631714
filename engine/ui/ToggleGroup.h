#pragma once
// Toggles that exclude each other: turning one on turns the others off; with allowSwitchOff false
// the toggle that is on stays on until another one turns on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine
{

class Toggle;

class ToggleGroup : public Component
{
public:
    bool allowSwitchOff = false;

    /// A toggle of the group turned on: every other one goes off (with notification).
    void notifyToggleOn(Toggle& toggle);
    bool anyTogglesOn() const;
    void registerToggle(Toggle& toggle);
    void unregisterToggle(const Toggle& toggle);

private:
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace engine
