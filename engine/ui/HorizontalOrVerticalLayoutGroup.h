#pragma once
// Lays the children out in a row or a column with spacing. With childControl the group sets the
// children's sizes from their min/preferred/flexible sizes; with childForceExpand every child counts
// as flexible, so spare room is shared out (when the size is controlled) or the children are spread.
#include "engine/ui/LayoutGroup.h"

namespace engine
{

class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float spacing = 0.f;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void setLayout(Axis axis) override;
    uint64_t layoutFieldsStamp() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
    Totals totals(Axis axis) const override;

private:
    struct ChildSizes
    {
        float min, preferred, flexible;
    };
    Axis mainAxis() const { return _vertical ? Axis::Vertical : Axis::Horizontal; }
    bool controls(Axis axis) const { return axis == Axis::Horizontal ? childControlWidth : childControlHeight; }
    bool expands(Axis axis) const { return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight; }
    ChildSizes childSizes(const RectTransform& child, Axis axis) const;
    void layoutAcross(Axis axis, const std::vector<RectTransform*>& children);
    void layoutAlong(Axis axis, const std::vector<RectTransform*>& children);

    bool _vertical;
};

} // namespace engine
