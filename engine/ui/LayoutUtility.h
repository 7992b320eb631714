#pragma once
// The sizes an object offers to layout: a LayoutElement's non-negative values win, otherwise the
// largest value of its other layout sources (0 when it has none).
#include "engine/ui/RectTransform.h"

namespace engine
{

class LayoutUtility
{
public:
    static float minSize(const RectTransform& rt, Axis axis);
    /// At least the minimum size.
    static float preferredSize(const RectTransform& rt, Axis axis);
    static float flexibleSize(const RectTransform& rt, Axis axis);
    static bool ignoresLayout(const RectTransform& rt);
    static float axisValue(Vec2 v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
};

} // namespace engine
