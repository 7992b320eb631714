#pragma once
// A view that scrolls its content rect inside a viewport (its own rect unless one is set) by
// dragging, with inertia after release (decelerationRate: the share of speed left after one
// second) and Clamped, Elastic or Unrestricted limits. normalizedPosition is (0, 0) with the
// content's lower left corner in view and (1, 1) with its upper right; verticalNormalizedPosition
// 1 shows the top. Movement runs on real time in lateUpdate.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine
{

class ScrollRect : public Component, public PointerHandler
{
public:
    enum class MovementType
    {
        Unrestricted,
        Elastic,
        Clamped
    };

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UiEvent<Vec2> onValueChanged;

    RectTransform* content() const { return _content.get(); }
    void setContent(RectTransform* content) { _content = content; }
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport) { _viewport = viewport; }

    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedOn(0); }
    float verticalNormalizedPosition() const { return normalizedOn(1); }
    void setHorizontalNormalizedPosition(float v) { setNormalizedOn(0, v); }
    void setVerticalNormalizedPosition(float v) { setNormalizedOn(1, v); }
    Vec2 velocity() const { return _velocity; }
    void stopMovement() { _velocity = {}; }
    /// The content position nearest to `anchoredPosition` that lies within the view's limits (the
    /// limits Clamped movement keeps); `anchoredPosition` itself when movement is Unrestricted.
    Vec2 clampedPosition(Vec2 anchoredPosition) const;
    bool isDragging() const { return _dragging; }
    /// Stops the movement and moves the content, as far as the limits let it, so that the top edge of
    /// `target` (a rect below the content) lies where the content's pivot lies at the anchored position
    /// (0, 0): for a content anchored and pivoted at the view's top, the target's top at the view's top.
    void snapTo(const RectTransform& target);

    bool handlesDrag() const override { return true; }
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;

protected:
    void lateUpdate() override;

private:
    struct Bounds
    {
        Vec2 min, max;
    };
    Bounds contentBoundsInViewport() const;
    Rect viewRect() const;
    float normalizedOn(int axis) const;
    void setNormalizedOn(int axis, float value);
    /// How far the content must move to be back within the limits.
    Vec2 offsetToLimits(Vec2 delta) const;
    void moveContent(Vec2 anchoredPosition);
    float rubber(float overStretch, float viewSize) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _dragging = false;
    Vec2 _pointerStart;
    Vec2 _contentStart;
    Vec2 _velocity;
    Vec2 _previousPosition;
    bool _hasPrevious = false;
};

} // namespace engine
