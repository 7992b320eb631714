/*
 * Pointer and selection events set flags, currentState reduces the flags to one state, and
 * refreshLook fades the target graphic to that state's colour. refreshLook remembers the state it
 * last showed, so repeated calls start no new fade. Code that swaps the colours or the graphic
 * clears _lookApplied first, as an unchanged state would otherwise skip the update.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine
{

void Selectable::awake()
{
    if (!_targetGraphic)
        _targetGraphic = getComponent<Graphic>();
}

void Selectable::setInteractable(bool interactable)
{
    _interactable = interactable;
    // Drops a press in progress, so switching back on does not show the pressed colour.
    if (!interactable)
        _pressed = false;
    refreshLook();
}

bool Selectable::isInteractable() const
{
    return _interactable && CanvasGroup::allowsInteraction(gameObject());
}

void Selectable::setColors(const ColorBlock& colors)
{
    _colors = colors;
    _lookApplied = false;
    refreshLook(true);
}

void Selectable::setTargetGraphic(Graphic* graphic)
{
    _targetGraphic = graphic;
    _lookApplied = false;
    refreshLook(true);
}

Selectable::State Selectable::currentState() const
{
    // The order of the tests is the priority: a widget that is pressed, hovered and selected
    // reports Pressed, and Disabled beats them all.
    if (!isInteractable())
        return State::Disabled;
    if (_pressed)
        return State::Pressed;
    if (_hovered)
        return State::Highlighted;
    if (_selected)
        return State::Selected;
    return State::Normal;
}

Color Selectable::stateColor(State state) const
{
    Color c;
    switch (state)
    {
    case State::Highlighted:
        c = _colors.highlightedColor;
        break;
    case State::Pressed:
        c = _colors.pressedColor;
        break;
    case State::Selected:
        c = _colors.selectedColor;
        break;
    case State::Disabled:
        c = _colors.disabledColor;
        break;
    default:
        c = _colors.normalColor;
        break;
    }
    // The multiplier scales alpha too, and each channel is capped: with 2, 0.4 becomes 0.8 and 0.7
    // becomes 1.
    float m = _colors.colorMultiplier;
    return {std::min(1.f, c.r * m), std::min(1.f, c.g * m), std::min(1.f, c.b * m), std::min(1.f, c.a * m)};
}

void Selectable::refreshLook(bool instant)
{
    State state = currentState();
    Graphic* graphic = _targetGraphic.get();
    if (!graphic || (_lookApplied && state == _shownState))
        return;
    graphic->crossFadeColor(stateColor(state), instant || !_lookApplied ? 0.f : _colors.fadeDuration);
    _shownState = state;
    _lookApplied = true;
}

void Selectable::select()
{
    // Sets only the flag; the colour follows at the next refreshLook.
    _selected = true;
}

void Selectable::onPointerDown(const PointerEvent&)
{
    if (!isInteractable())
        return;
    _pressed = true;
    _selected = true;
    refreshLook();
}

void Selectable::onPointerUp(const PointerEvent&)
{
    _pressed = false;
    refreshLook();
}

void Selectable::onPointerEnter(const PointerEvent&)
{
    _hovered = true;
    refreshLook();
}

void Selectable::onPointerExit(const PointerEvent&)
{
    _hovered = false;
    refreshLook();
}

void Selectable::onDeselect()
{
    _selected = false;
    refreshLook();
}

void Selectable::onDisable()
{
    // Selection is kept, while press and hover are cleared so that onEnable does not show a stale
    // one.
    _pressed = false;
    _hovered = false;
}

} // namespace engine
