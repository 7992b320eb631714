/*
 * Scrolls a content rect by writing its anchored position, driven by drags, normalized positions,
 * snapping and per-frame motion. Limits are measured in the viewport's space, where offsetToLimits
 * turns an intended displacement into the correction that dragging, clamping and lateUpdate share.
 * onBeginDrag records the starting points, onDrag places the content relative to them, and
 * lateUpdate samples the velocity meanwhile, then spends it as inertia once onEndDrag clears
 * _dragging. Apart from snapTo, moves pass through moveContent, which applies the axis switches
 * and raises onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
// Returns a reference so that callers can assign to the chosen component; axis 0 is x, any other
// value is y.
float& axisOf(Vec2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
float axisOf(const Vec2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
} // namespace

RectTransform* ScrollRect::viewport() const
{
    RectTransform* v = _viewport.get();
    return v ? v : getComponent<RectTransform>();
}

Rect ScrollRect::viewRect() const
{
    RectTransform* v = viewport();
    return v ? v->rect() : Rect{};
}

ScrollRect::Bounds ScrollRect::contentBoundsInViewport() const
{
    RectTransform* c = _content.get();
    RectTransform* v = viewport();
    if (!c || !v)
        return {};
    Quad q = c->worldQuad();
    // Both ends start at a real corner; starting at zero would wrongly include the viewport's
    // origin in the bounds.
    Bounds b{v->worldToLocal(q.corners[0]), v->worldToLocal(q.corners[0])};
    for (const Vec2& corner : q.corners)
    {
        Vec2 p = v->worldToLocal(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

float ScrollRect::normalizedOn(int axis) const
{
    Bounds c = contentBoundsInViewport();
    Rect view = viewRect();
    float contentSize = axisOf(c.max, axis) - axisOf(c.min, axis);
    float viewSize = axisOf(view.size(), axis);
    float viewMin = axisOf(view.min(), axis);
    // Content that fits has no range to divide by, so the answer is only one end or the other.
    if (contentSize <= viewSize)
        return viewMin > axisOf(c.min, axis) ? 1.f : 0.f;
    // With content from -150 to 150 and a view from -50 to 50, this is 100 / 200 = 0.5.
    return (viewMin - axisOf(c.min, axis)) / (contentSize - viewSize);
}

void ScrollRect::setNormalizedOn(int axis, float value)
{
    RectTransform* content = _content.get();
    if (!content)
        return;
    Bounds c = contentBoundsInViewport();
    Rect view = viewRect();
    float hidden = (axisOf(c.max, axis) - axisOf(c.min, axis)) - axisOf(view.size(), axis);
    // At value 0 the lower edges meet; at 1 the content lies lower by the whole hidden length, so
    // the upper edges meet.
    float wantedMin = axisOf(view.min(), axis) - value * hidden;
    Vec2 p = content->anchoredPosition();
    axisOf(p, axis) += wantedMin - axisOf(c.min, axis);
    moveContent(p);
}

void ScrollRect::setNormalizedPosition(Vec2 p)
{
    // The axes are set one after the other, and each call measures the bounds anew, so
    // onValueChanged can fire twice.
    setNormalizedOn(0, p.x);
    setNormalizedOn(1, p.y);
}

Vec2 ScrollRect::offsetToLimits(Vec2 delta) const
{
    // The bounds are shifted by delta to test a displacement without moving the content.
    Bounds c = contentBoundsInViewport();
    c.min += delta;
    c.max += delta;
    Rect view = viewRect();
    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis)
    {
        float lo = axisOf(c.min, axis), hi = axisOf(c.max, axis);
        float vlo = axisOf(view.min(), axis), vhi = axisOf(view.max(), axis);
        if (hi - lo < vhi - vlo)
        {
            // Content smaller than the view keeps its top (vertical) or left (horizontal) edge in view.
            axisOf(offset, axis) = axis == 1 ? vhi - hi : vlo - lo;
            continue;
        }
        // Content at least as large as the view can leave a gap on one side only. For a view from
        // -50 to 50, content from -30 to 170 gives -20, and content from -170 to 30 gives 20.
        if (lo > vlo)
            axisOf(offset, axis) = vlo - lo;
        else if (hi < vhi)
            axisOf(offset, axis) = vhi - hi;
    }
    return offset;
}

Vec2 ScrollRect::clampedPosition(Vec2 anchoredPosition) const
{
    RectTransform* content = _content.get();
    if (!content || movementType == MovementType::Unrestricted)
        return anchoredPosition;
    return anchoredPosition + offsetToLimits(anchoredPosition - content->anchoredPosition());
}

void ScrollRect::snapTo(const RectTransform& target)
{
    RectTransform* content = _content.get();
    RectTransform* view = getComponent<RectTransform>();
    if (!content || !view)
        return;
    // Both points in the view's space: the content's pivot, and the target's top edge at the content's x
    // (asking the target's rect lays out the group that places it). Their difference is the content's
    // position that brings the one to the other.
    const Vec3 contentPoint = content->localToWorld({0.f, 0.f});
    const Vec3 targetTop = target.localToWorld({0.f, target.rect().yMax()});
    // For a content pivot at y 0 in the view and a target top at -120, the position becomes 120.
    // The target's x is replaced by the content's, so only its height matters.
    const Vec2 snapped = view->worldToLocal(contentPoint) - view->worldToLocal(Vec3{contentPoint.x, targetTop.y, 0.f});
    stopMovement();
    // Written directly rather than through moveContent, so the axis switches are not consulted and
    // onValueChanged is not raised.
    content->setAnchoredPosition(clampedPosition(snapped));
}

float ScrollRect::rubber(float overStretch, float viewSize) const
{
    if (viewSize <= 0.f)
        return 0.f;
    // The result grows with the pull but stays below viewSize: for a view of 100, a pull of 100
    // gives about 35.5. The sign follows overStretch.
    return (1.f - 1.f / (std::fabs(overStretch) * 0.55f / viewSize + 1.f)) * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

void ScrollRect::moveContent(Vec2 anchoredPosition)
{
    RectTransform* content = _content.get();
    if (!content)
        return;
    // A switched-off axis keeps its current place, whatever the caller computed for it.
    if (!horizontal)
        anchoredPosition.x = content->anchoredPosition().x;
    if (!vertical)
        anchoredPosition.y = content->anchoredPosition().y;
    if (anchoredPosition == content->anchoredPosition())
        return;
    content->setAnchoredPosition(anchoredPosition);
    onValueChanged.invoke(normalizedPosition());
}

void ScrollRect::onBeginDrag(const PointerEvent& e)
{
    RectTransform* v = viewport();
    if (!_content || !v)
        return;
    _dragging = true;
    _velocity = {};
    // Taken in the viewport's space, which does not move along with the content being dragged.
    _pointerStart = v->screenToLocal(e.position);
    _contentStart = _content->anchoredPosition();
}

void ScrollRect::onDrag(const PointerEvent& e)
{
    RectTransform* v = viewport();
    if (!_dragging || !_content || !v)
        return;
    // Measured from the start of the drag rather than the last event, so limit corrections do not
    // accumulate.
    Vec2 position = _contentStart + (v->screenToLocal(e.position) - _pointerStart);
    if (movementType != MovementType::Unrestricted)
    {
        Vec2 offset = offsetToLimits(position - _content->anchoredPosition());
        // The content now sits exactly at the limit. The offset points back inside, so subtracting
        // its rubber value below lets the content stick out again: an offset of -100 in a view of
        // 100 ends about 35.5 past the limit.
        position += offset;
        // Elastic: past the limits the content follows the finger ever more slowly.
        if (movementType == MovementType::Elastic)
        {
            Rect view = viewRect();
            if (offset.x != 0.f)
                position.x -= rubber(offset.x, view.width);
            if (offset.y != 0.f)
                position.y -= rubber(offset.y, view.height);
        }
    }
    moveContent(position);
}

void ScrollRect::onEndDrag(const PointerEvent&)
{
    // The velocity is left as it is, so lateUpdate can carry the content on.
    _dragging = false;
}

void ScrollRect::lateUpdate()
{
    RectTransform* content = _content.get();
    if (!content)
        return;
    float dt = static_cast<float>(Time::unscaledDeltaTime());
    // Also guards the division by dt when the drag speed is sampled below.
    if (dt <= 0.f)
        return;
    Vec2 position = content->anchoredPosition();
    if (!_dragging)
    {
        Vec2 offset = offsetToLimits({});
        for (int axis = 0; axis < 2; ++axis)
        {
            float& v = axisOf(_velocity, axis);
            float off = axisOf(offset, axis);
            if (movementType == MovementType::Elastic && off != 0.f)
            {
                // Spring back over about `elasticity` seconds.
                float step = off * std::min(1.f, dt / std::max(1e-3f, elasticity));
                axisOf(position, axis) += step;
                v = 0.f;
            }
            else if (inertia)
            {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 is 135 after one second.
                v *= std::pow(decelerationRate, dt);
                // The decay alone would never reach zero, so speeds below one unit per second are
                // cut off.
                if (std::fabs(v) < 1.f)
                    v = 0.f;
                axisOf(position, axis) += v * dt;
            }
            else
                v = 0.f;
        }
        // Tests the position after inertia, before it is written, so the content does not show
        // past the limit for a frame.
        if (movementType == MovementType::Clamped)
            position += offsetToLimits(position - content->anchoredPosition());
        moveContent(position);
    }
    if (_dragging && inertia && _hasPrevious)
    {
        Vec2 speed = (position - _previousPosition) / dt;
        // Blends towards the latest speed, by 20% at dt 0.02, so one uneven frame does not decide
        // the release speed.
        _velocity = _velocity + (speed - _velocity) * std::min(1.f, dt * 10.f);
    }
    // Stored when no drag is running too, so the first frame of a drag has a recent position to
    // measure from.
    _previousPosition = content->anchoredPosition();
    _hasPrevious = true;
}

} // namespace engine
