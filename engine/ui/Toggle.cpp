/*
 * Clicks and the setters go through apply, which drops refused or unchanged states, then informs
 * the group, updates the check graphic and calls the listeners last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine
{

void Toggle::setIsOn(bool on)
{
    apply(on, true);
}

void Toggle::setIsOnWithoutNotify(bool on)
{
    apply(on, false);
}

void Toggle::setGraphic(Graphic* checkmark)
{
    _graphic = checkmark;
    showCheck();
}

void Toggle::setGroup(ToggleGroup* group)
{
    // The old group is left before the new one is joined, so the toggle is not registered in both.
    if (ToggleGroup* old = _group.get())
        old->unregisterToggle(*this);
    _group = group;
    if (group)
    {
        group->registerToggle(*this);
        if (_isOn)
            group->notifyToggleOn(*this);
    }
}

void Toggle::apply(bool on, bool notify)
{
    ToggleGroup* group = _group.get();
    // In a group that forbids switching off, the toggle that is on stays on until another turns on.
    if (!on && _isOn && group && !group->allowSwitchOff)
        return;
    if (on == _isOn)
        return;
    // Stored before the group is told, so code run by the group already reads this toggle as on.
    _isOn = on;
    if (on && group)
        group->notifyToggleOn(*this);
    showCheck();
    if (notify)
        onValueChanged.invoke(on);
}

void Toggle::showCheck()
{
    // Hides the check through alpha alone, with no fade time.
    if (Graphic* g = _graphic.get())
        g->crossFadeColor({1.f, 1.f, 1.f, _isOn ? 1.f : 0.f}, 0.f);
}

bool Toggle::onPointerClick(const PointerEvent&)
{
    if (!isActiveAndEnabled() || !isInteractable())
        return false;
    setIsOn(!_isOn);
    return true;
}

} // namespace engine
