#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine
{

float LayoutGroup::minSize(Axis axis) const
{
    return totals(axis).min;
}
float LayoutGroup::preferredSize(Axis axis) const
{
    return totals(axis).preferred;
}
float LayoutGroup::flexibleSize(Axis axis) const
{
    return totals(axis).flexible;
}

uint64_t LayoutGroup::groupStamp(std::initializer_list<float> more) const
{
    uint64_t own = stampOf({padding.left, padding.right, padding.top, padding.bottom,
                            static_cast<float>(childAlignment), enabled() ? 1.f : 0.f});
    return own * 31 + stampOf(more);
}

RectTransform& LayoutGroup::rectTransform() const
{
    return *gameObject().getComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::layoutChildren() const
{
    std::vector<RectTransform*> children;
    for (const auto& child : gameObject().children())
    {
        if (!child->activeSelf())
            continue;
        auto* rt = child->getComponent<RectTransform>();
        if (rt && !LayoutUtility::ignoresLayout(*rt))
            children.push_back(rt);
    }
    return children;
}

float LayoutGroup::alignmentOnAxis(Axis axis) const
{
    int a = static_cast<int>(childAlignment);
    return axis == Axis::Horizontal ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::startOffset(Axis axis, float requiredWithoutPadding) const
{
    float required = requiredWithoutPadding + paddingOn(axis);
    float available = LayoutUtility::axisValue(rectTransform().rect().size(), axis);
    return paddingStart(axis) + (available - required) * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(RectTransform& child, Axis axis, float pos, float size)
{
    Vec2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax();
    Vec2 sizeDelta = child.sizeDelta(), anchored = child.anchoredPosition();
    Vec2 pivot = child.pivot();
    if (axis == Axis::Horizontal)
    {
        anchorMin.x = anchorMax.x = 0.f;
        if (size >= 0.f)
            sizeDelta.x = size;
        anchored.x = pos + sizeDelta.x * pivot.x;
    }
    else
    {
        anchorMin.y = anchorMax.y = 1.f;
        if (size >= 0.f)
            sizeDelta.y = size;
        anchored.y = -pos - sizeDelta.y * (1.f - pivot.y);
    }
    child.setAnchors(anchorMin, anchorMax);
    child.setSizeDelta(sizeDelta);
    child.setAnchoredPosition(anchored);
}

} // namespace engine
