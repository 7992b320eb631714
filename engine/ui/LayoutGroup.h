#pragma once
// Base of the layout groups: arranges the active children of its object (those not ignoring
// layout) inside its rect less the padding. Arranged children are anchored to the group's top
// left corner; positions count from the top left, as the group lays them out.
#include "engine/core/Component.h"
#include "engine/ui/LayoutSource.h"

#include <vector>

namespace engine
{

enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding
{
    float left = 0.f;
    float right = 0.f;
    float top = 0.f;
    float bottom = 0.f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public LayoutSource, public LayoutController, public LayoutFields
{
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minSize(Axis axis) const override;
    float preferredSize(Axis axis) const override;
    float flexibleSize(Axis axis) const override;
    GameObject& layoutObject() const override { return gameObject(); }

protected:
    struct Totals
    {
        float min = 0.f;
        float preferred = 0.f;
        float flexible = 0.f;
    };
    /// The group's own sizes along the axis, padding included.
    virtual Totals totals(Axis axis) const = 0;
    /// The stamp of the fields every group has, with the group's own `more`.
    uint64_t groupStamp(std::initializer_list<float> more) const;

    std::vector<RectTransform*> layoutChildren() const;
    RectTransform& rectTransform() const;
    float paddingOn(Axis axis) const { return axis == Axis::Horizontal ? padding.horizontal() : padding.vertical(); }
    float paddingStart(Axis axis) const { return axis == Axis::Horizontal ? padding.left : padding.top; }
    /// 0, 0.5 or 1: where the alignment puts spare room along the axis (from the left or the top).
    float alignmentOnAxis(Axis axis) const;
    /// Where content of that size (without padding) starts, aligned in the group's rect.
    float startOffset(Axis axis, float requiredWithoutPadding) const;
    /// Places a child at `pos` from the group's top left along the axis, with that size (if >= 0).
    static void setChildAlongAxis(RectTransform& child, Axis axis, float pos, float size = -1.f);
};

} // namespace engine
