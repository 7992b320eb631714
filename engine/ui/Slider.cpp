/*
 * Values set from code, a changed range and pointer input all end in apply, which clamps, stores,
 * moves the visuals and then notifies. Pointer input turns a position into a fraction from 0 to 1
 * and then into a value; updateVisuals goes the other way, from value to fraction to anchors.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine
{

float Slider::clampValue(float v) const
{
    v = std::clamp(v, _min, _max);
    return _wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float value)
{
    apply(value, true);
}

void Slider::setValueWithoutNotify(float value)
{
    apply(value, false);
}

void Slider::apply(float v, bool notify)
{
    v = clampValue(v);
    // Compared after clamping, so dragging on past an end does not notify again.
    bool changed = v != _value;
    _value = v;
    // Runs even for an unchanged value, since a new range moves its fraction, and before the
    // event, so listeners find the visuals up to date.
    updateVisuals();
    if (changed && notify)
        onValueChanged.invoke(v);
}

float Slider::normalizedValue() const
{
    return _max == _min ? 0.f : (_value - _min) / (_max - _min);
}

void Slider::setNormalizedValue(float n)
{
    setValue(_min + (_max - _min) * std::clamp(n, 0.f, 1.f));
}

void Slider::setRange(float min, float max)
{
    // Swapped limits are put in order: (10, 0) stores 0 and 10. std::clamp needs the lower limit
    // first.
    _min = std::min(min, max);
    _max = std::max(min, max);
    apply(_value, true);
}

void Slider::setWholeNumbers(bool whole)
{
    _wholeNumbers = whole;
    apply(_value, true);
}

void Slider::setDirection(Direction d)
{
    _direction = d;
    updateVisuals();
}

void Slider::setFillRect(RectTransform* fill)
{
    _fill = fill;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* handle)
{
    _handle = handle;
    updateVisuals();
}

void Slider::updateVisuals()
{
    float n = normalizedValue();
    int axis = vertical() ? 1 : 0;
    if (RectTransform* fill = _fill.get())
    {
        Vec2 lo{0.f, 0.f}, hi{1.f, 1.f};
        // The references pick the axis to change; the other axis stays stretched from 0 to 1. At n
        // = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
        float& start = axis ? lo.y : lo.x;
        float& end = axis ? hi.y : hi.x;
        if (reversed())
            start = 1.f - n;
        else
            end = n;
        fill->setAnchors(lo, hi);
    }
    if (RectTransform* handle = _handle.get())
    {
        Vec2 lo{0.f, 0.f}, hi{1.f, 1.f};
        float at = reversed() ? 1.f - n : n;
        (axis ? lo.y : lo.x) = at;
        (axis ? hi.y : hi.x) = at;
        handle->setAnchors(lo, hi);
    }
}

void Slider::setFromPointer(Vec2 screen)
{
    // The area the handle (or fill) moves in: its parent's rect, else the slider's own.
    RectTransform* moving = _handle ? _handle.get() : _fill.get();
    RectTransform* area = moving ? moving->parentRectTransform() : nullptr;
    if (!area)
        area = getComponent<RectTransform>();
    if (!area)
        return;
    Rect r = area->rect();
    Vec2 local = area->screenToLocal(screen);
    // With r.x = -50, width 200 and local.x = 0, n is 0.25, or 0.75 once reversed. The floor
    // avoids dividing by zero in a collapsed area, and setNormalizedValue clamps positions outside
    // it.
    float n = vertical() ? (local.y - r.y) / std::max(1e-3f, r.height) : (local.x - r.x) / std::max(1e-3f, r.width);
    setNormalizedValue(reversed() ? 1.f - n : n);
}

void Slider::onPointerDown(const PointerEvent& e)
{
    Selectable::onPointerDown(e);
    if (isInteractable())
        setFromPointer(e.position);
}

void Slider::onDrag(const PointerEvent& e)
{
    if (isInteractable())
        setFromPointer(e.position);
}

} // namespace engine
