#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine
{

void ContentSizeFitter::setLayout(Axis axis)
{
    FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    auto* rt = getComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || !rt)
        return;
    float size = mode == FitMode::MinSize ? LayoutUtility::minSize(*rt, axis) : LayoutUtility::preferredSize(*rt, axis);
    rt->setSizeWithCurrentAnchors(axis, size);
}

} // namespace engine
