#pragma once
// What UI components receive from taps and drags. The pointer dispatch sends the press and release
// to the nearest handler at or above the tapped graphic; a click to the nearest click handler when
// the release lands on the same object as the press and no drag began; drags to the nearest drag
// handler once the pointer moved beyond the drag threshold.
#include "engine/core/Vector.h"

namespace engine
{

struct PointerEvent
{
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;
};

class PointerHandler
{
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}

    virtual bool handlesClick() const { return false; }
    /// Returns whether the click did something (false when the component refused it, e.g. not interactable).
    virtual bool onPointerClick(const PointerEvent&) { return false; }

    virtual bool handlesDrag() const { return false; }
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}

    /// Another object was pressed while this one was selected.
    virtual void onDeselect() {}
};

} // namespace engine
