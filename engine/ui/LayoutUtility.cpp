/*
 * Answers size questions by asking the enabled LayoutSource components on one object, with one
 * shared reducer behind the three size queries.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

#include <algorithm>

namespace engine
{
namespace
{
template <class Read> float sizeOf(const RectTransform& rt, Read read)
{
    float best = 0.f;
    // Starts below zero so that an element value of 0 still overrides: a text wanting 80 beside an
    // element giving 30 yields 30, while an element giving -1 leaves 80.
    float overridden = -1.f;
    for (auto* source : rt.gameObject().getComponents<LayoutSource>())
    {
        auto* component = dynamic_cast<Component*>(source);
        if (component && !component->enabled())
            continue;
        float v = read(*source);
        if (dynamic_cast<LayoutElement*>(source))
            overridden = std::max(overridden, v);
        else
            best = std::max(best, v);
    }
    return overridden >= 0.f ? overridden : best;
}
} // namespace

float LayoutUtility::minSize(const RectTransform& rt, Axis axis)
{
    return sizeOf(rt, [axis](const LayoutSource& s) { return s.minSize(axis); });
}

float LayoutUtility::preferredSize(const RectTransform& rt, Axis axis)
{
    float preferred = sizeOf(rt, [axis](const LayoutSource& s) { return s.preferredSize(axis); });
    // A preferred 40 with a minimum of 60 yields 60.
    return std::max(preferred, minSize(rt, axis));
}

float LayoutUtility::flexibleSize(const RectTransform& rt, Axis axis)
{
    return sizeOf(rt, [axis](const LayoutSource& s) { return s.flexibleSize(axis); });
}

bool LayoutUtility::ignoresLayout(const RectTransform& rt)
{
    auto* element = rt.gameObject().getComponent<LayoutElement>();
    // A disabled element does not take its object out of layout.
    return element && element->enabled() && element->ignoreLayout;
}

} // namespace engine
