#pragma once
// What a component tells layout groups and size fitters about the size it wants along an axis
// (texts, layout groups, layout elements). Sizes are in the object's local units.
#include "engine/ui/RectTransform.h"

namespace engine
{

class LayoutSource
{
public:
    virtual ~LayoutSource() = default;
    virtual float minSize(Axis) const { return 0.f; }
    virtual float preferredSize(Axis) const { return 0.f; }
    virtual float flexibleSize(Axis) const { return 0.f; }
};

/// A component that sets sizes or positions during a layout rebuild (groups, fitters). The rebuild
/// calls every controller for the horizontal axis, top down, then for the vertical axis.
class LayoutController
{
public:
    virtual ~LayoutController() = default;
    virtual void setLayout(Axis axis) = 0;
};

} // namespace engine
