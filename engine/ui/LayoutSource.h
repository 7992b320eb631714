#pragma once
// What a component tells layout groups and size fitters about the size it wants along an axis
// (texts, layout groups, layout elements). Sizes are in the object's local units.
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <initializer_list>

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

/// A layout component whose settings are plain fields (groups, fitters, layout elements): it is
/// watched while it lives, and the rebuilder compares its stamp once a frame, so a changed field
/// lays its part out again.
class LayoutFields
{
public:
    LayoutFields();
    virtual ~LayoutFields();
    LayoutFields(const LayoutFields&) = delete;
    LayoutFields& operator=(const LayoutFields&) = delete;
    /// Changes whenever a field that changes the layout does (enabled included).
    virtual uint64_t layoutFieldsStamp() const = 0;
    /// The object the fields lay out.
    virtual GameObject& layoutObject() const = 0;

protected:
    /// A stamp of the values (FNV-1a over their bytes).
    static uint64_t stampOf(std::initializer_list<float> values);
};

} // namespace engine
