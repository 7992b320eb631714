#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

#include <algorithm>

namespace engine
{

uint64_t HorizontalOrVerticalLayoutGroup::layoutFieldsStamp() const
{
    auto f = [](bool b) { return b ? 1.f : 0.f; };
    return groupStamp(
        {spacing, f(childControlWidth), f(childControlHeight), f(childForceExpandWidth), f(childForceExpandHeight)});
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::childSizes(const RectTransform& child,
                                                                                        Axis axis) const
{
    ChildSizes s{};
    if (controls(axis))
    {
        s.min = LayoutUtility::minSize(child, axis);
        s.preferred = LayoutUtility::preferredSize(child, axis);
        s.flexible = LayoutUtility::flexibleSize(child, axis);
    }
    else
    {
        s.min = s.preferred = LayoutUtility::axisValue(child.sizeDelta(), axis);
        s.flexible = 0.f;
    }
    if (expands(axis))
        s.flexible = std::max(s.flexible, 1.f);
    return s;
}

LayoutGroup::Totals HorizontalOrVerticalLayoutGroup::totals(Axis axis) const
{
    auto children = layoutChildren();
    Totals t;
    bool along = axis == mainAxis();
    for (RectTransform* child : children)
    {
        ChildSizes s = childSizes(*child, axis);
        if (along)
        {
            t.min += s.min;
            t.preferred += s.preferred;
            t.flexible += s.flexible;
        }
        else
        {
            t.min = std::max(t.min, s.min);
            t.preferred = std::max(t.preferred, s.preferred);
            t.flexible = std::max(t.flexible, s.flexible);
        }
    }
    if (along && !children.empty())
    {
        float gaps = spacing * static_cast<float>(children.size() - 1);
        t.min += gaps;
        t.preferred += gaps;
    }
    t.min += paddingOn(axis);
    t.preferred = std::max(t.preferred + paddingOn(axis), t.min);
    return t;
}

void HorizontalOrVerticalLayoutGroup::setLayout(Axis axis)
{
    auto children = layoutChildren();
    if (axis == mainAxis())
        layoutAlong(axis, children);
    else
        layoutAcross(axis, children);
}

void HorizontalOrVerticalLayoutGroup::layoutAcross(Axis axis, const std::vector<RectTransform*>& children)
{
    float size = LayoutUtility::axisValue(rectTransform().rect().size(), axis);
    float inner = size - paddingOn(axis);
    for (RectTransform* child : children)
    {
        ChildSizes s = childSizes(*child, axis);
        float required = std::clamp(inner, s.min, s.flexible > 0.f ? std::max(s.min, size) : s.preferred);
        float start = startOffset(axis, required);
        if (controls(axis))
            setChildAlongAxis(*child, axis, start, required);
        else
        {
            float inCell = (required - LayoutUtility::axisValue(child->sizeDelta(), axis)) * alignmentOnAxis(axis);
            setChildAlongAxis(*child, axis, start + inCell);
        }
    }
}

void HorizontalOrVerticalLayoutGroup::layoutAlong(Axis axis, const std::vector<RectTransform*>& children)
{
    float size = LayoutUtility::axisValue(rectTransform().rect().size(), axis);
    Totals t = totals(axis);
    float pos = paddingStart(axis);
    float flexibleShare = 0.f;
    float surplus = size - t.preferred;
    if (surplus > 0.f)
    {
        if (t.flexible == 0.f)
            pos = startOffset(axis, t.preferred - paddingOn(axis));
        else
            flexibleShare = surplus / t.flexible;
    }
    float minToPreferred = t.min != t.preferred ? std::clamp((size - t.min) / (t.preferred - t.min), 0.f, 1.f) : 0.f;
    for (RectTransform* child : children)
    {
        ChildSizes s = childSizes(*child, axis);
        float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexibleShare;
        if (controls(axis))
            setChildAlongAxis(*child, axis, pos, childSize);
        else
        {
            float inCell = (childSize - LayoutUtility::axisValue(child->sizeDelta(), axis)) * alignmentOnAxis(axis);
            setChildAlongAxis(*child, axis, pos + inCell);
        }
        pos += childSize + spacing;
    }
}

} // namespace engine
