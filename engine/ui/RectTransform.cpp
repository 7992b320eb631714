/*
 * Computes a rect from its parent's rect and pushes the result down the tree. The layout field
 * setters store a value and end in applyLayoutIn, which writes the Transform, caches the rect and
 * recurses into the children with it. _writtenLocal holds the position layout wrote last, and a
 * Transform that differs from it was moved by other code. Size reads from outside go through
 * rect(), which flushes the LayoutRebuilder first, while placement reads placedRect() and so
 * starts no flush.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine
{
namespace
{
float component(Vec2 v, Axis axis)
{
    return axis == Axis::Horizontal ? v.x : v.y;
}
void setComponent(Vec2& v, Axis axis, float value)
{
    (axis == Axis::Horizontal ? v.x : v.y) = value;
}
Vec2 lerp(Vec2 a, Vec2 b, Vec2 t)
{
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
Vec2 mul(Vec2 a, Vec2 b)
{
    return {a.x * b.x, a.y * b.y};
}
} // namespace

RectTransform::RectTransform()
{
    LayoutRebuilder::install();
}

void RectTransform::awake()
{
    applyLayout();
    LayoutRebuilder::markLayoutForRebuild(gameObject());
}

Vec2 RectTransform::transformMove() const
{
    // Before the first write there is no position to compare with, so the Transform's starting
    // place must not count as a move.
    if (!_written)
        return {};
    Vec3 local = transform().localPosition();
    return {local.x - _writtenLocal.x, local.y - _writtenLocal.y};
}

void RectTransform::absorbTransformMove()
{
    _anchoredPosition += transformMove();
    // The baseline moves along, otherwise the next layout would add the same move again.
    if (_written)
        _writtenLocal = transform().localPosition().xy();
}

void RectTransform::setAnchorMin(Vec2 v)
{
    if (_anchorMin == v)
        return;
    _anchorMin = v;
    changed();
}

void RectTransform::setAnchorMax(Vec2 v)
{
    if (_anchorMax == v)
        return;
    _anchorMax = v;
    changed();
}

void RectTransform::setAnchors(Vec2 min, Vec2 max)
{
    if (_anchorMin == min && _anchorMax == max)
        return;
    _anchorMin = min;
    _anchorMax = max;
    changed();
}

void RectTransform::setPivot(Vec2 v)
{
    if (_pivot == v)
        return;
    _pivot = v;
    changed();
}

void RectTransform::setAnchoredPosition(Vec2 v)
{
    // Absorbing first makes the comparison use what the getter reports, and keeps applyLayoutIn
    // from adding the old move to the new value. With position 0 written at 10 and then tweened to
    // 15, the stored position becomes 5, so setting 0 returns the pivot to 10.
    absorbTransformMove();
    if (_anchoredPosition == v)
        return;
    _anchoredPosition = v;
    changed();
}

void RectTransform::setSizeDelta(Vec2 v)
{
    // An unchanged value lays nothing out again: layout groups set every child's place each frame.
    if (_sizeDelta == v)
        return;
    _sizeDelta = v;
    changed();
}

Vec2 RectTransform::offsetMin() const
{
    return anchoredPosition() - mul(_sizeDelta, _pivot);
}

Vec2 RectTransform::offsetMax() const
{
    return anchoredPosition() + mul(_sizeDelta, Vec2{1.f, 1.f} - _pivot);
}

void RectTransform::setOffsetMin(Vec2 v)
{
    absorbTransformMove();
    Vec2 offset = v - offsetMin();
    _sizeDelta -= offset;
    // The pivot shifts by just enough to hold offsetMax still: with size 100, pivot 0.5 and
    // position 0, moving the lower edge from -50 to -30 gives size 80 and position 10, and the
    // upper edge stays at 50.
    _anchoredPosition += mul(offset, Vec2{1.f, 1.f} - _pivot);
    changed();
}

void RectTransform::setOffsetMax(Vec2 v)
{
    absorbTransformMove();
    Vec2 offset = v - offsetMax();
    _sizeDelta += offset;
    _anchoredPosition += mul(offset, _pivot);
    changed();
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size)
{
    RectTransform* parent = parentRectTransform();
    float parentSize = parent ? component(parent->rect().size(), axis) : 0.f;
    float anchorSpan = component(_anchorMax, axis) - component(_anchorMin, axis);
    // The anchors already contribute their span of the parent: for a size of 150 in a parent of
    // 200 with a span of 0.5, the delta is 50.
    setComponent(_sizeDelta, axis, size - parentSize * anchorSpan);
    changed();
}

Vec3 RectTransform::localScale() const
{
    return transform().localScale();
}

void RectTransform::setLocalScale(Vec3 s)
{
    transform().setLocalScale(s);
}

float RectTransform::localRotation() const
{
    return transform().localRotation();
}

void RectTransform::setLocalRotation(float degrees)
{
    transform().setLocalRotation(degrees);
}

RectTransform* RectTransform::parentRectTransform() const
{
    GameObject* parent = gameObject().parent();
    return parent ? parent->getComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rectIn(const Rect& parentRect) const
{
    Vec2 size = mul(parentRect.size(), _anchorMax - _anchorMin) + _sizeDelta;
    // The pivot is the origin, so a width of 380 with pivot 0.5 starts at -190.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const
{
    // pending() is false during a flush, so a controller that reads a rect gets the placed one
    // instead of starting a nested flush.
    if (LayoutRebuilder::pending())
        LayoutRebuilder::flush();
    return placedRect();
}

Rect RectTransform::placedRect() const
{
    if (_rectKnown)
        return _rect;
    // Not placed yet: the rect is worked out from the ancestors and not cached, since only
    // applyLayoutIn stores it.
    RectTransform* parent = parentRectTransform();
    return rectIn(parent ? parent->placedRect() : Rect{});
}

void RectTransform::applyLayoutIn(const Rect& parentRect)
{
    Vec2 anchorLo = parentRect.min() + mul(parentRect.size(), _anchorMin);
    Vec2 anchorHi = parentRect.min() + mul(parentRect.size(), _anchorMax);
    Vec3 local = transform().localPosition();
    // Code that moved the Transform itself (a tween, a reparenting) moved the rect: keep that move.
    if (_written && (local.x != _writtenLocal.x || local.y != _writtenLocal.y))
        _anchoredPosition += Vec2{local.x - _writtenLocal.x, local.y - _writtenLocal.y};
    // A parent spanning -200 to 200 with anchors 0.25 and 0.75 gives -100 to 100; pivot 0.5 lands
    // on 0, and an anchored position of 30 puts the pivot at 30.
    Vec2 pivotInParent = lerp(anchorLo, anchorHi, _pivot) + _anchoredPosition;
    transform().setLocalPosition({pivotInParent.x, pivotInParent.y, local.z});
    _writtenLocal = pivotInParent;
    _written = true;
    Rect own = rectIn(parentRect);
    // The first placement has no earlier size to differ from, so it is not reported as a resize.
    bool resized = _rectKnown && (own.width != _rect.width || own.height != _rect.height);
    _rect = own;
    _rectKnown = true;
    ++LayoutRebuilder::work().rectsPlaced;
    if (resized)
        LayoutRebuilder::rectResized(gameObject());
    // Recursion stops at a child without a RectTransform; rects below such a child are not reached
    // from here.
    for (const auto& child : gameObject().children())
        if (auto* rt = child->getComponent<RectTransform>())
            rt->applyLayoutIn(own);
}

void RectTransform::applyLayout()
{
    RectTransform* parent = parentRectTransform();
    applyLayoutIn(parent ? parent->placedRect() : Rect{});
}

void RectTransform::changed()
{
    applyLayout();
}

Quad RectTransform::worldQuad() const
{
    // Read before the corners are transformed, because the flush it may run can still move this
    // Transform.
    Rect r = rect();
    const Transform& t = transform();
    return {{t.transformPoint(Vec2{r.xMin(), r.yMin()}).xy(), t.transformPoint(Vec2{r.xMin(), r.yMax()}).xy(),
             t.transformPoint(Vec2{r.xMax(), r.yMax()}).xy(), t.transformPoint(Vec2{r.xMax(), r.yMin()}).xy()}};
}

Vec3 RectTransform::localToWorld(Vec2 local) const
{
    return transform().transformPoint(local);
}

Vec2 RectTransform::worldToLocal(Vec3 world) const
{
    return transform().inverseTransformPoint(world).xy();
}

} // namespace engine
