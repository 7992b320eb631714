#pragma once
// The layout rectangle of a UI object. Its rect follows from the parent's rect (the parent's
// RectTransform; none counts as an empty rect at the parent's origin) through the anchors, the
// size delta and the pivot. RectTransform owns the object's local position: it writes the pivot's
// place in the parent's space into Transform::localPosition (z is kept), so Transform world
// positions and rect corners always agree. Scale and rotation are the Transform's own. When other
// code moves the Transform (a tween, setPosition), the next layout keeps that move by shifting the
// anchored position by the same amount (the getters already count that move).
//
// Setting a field places this object's subtree at once; the rect is kept until a field of this
// object or an ancestor changes. Reading the rect first runs the layout controllers that pending
// changes marked (see LayoutRebuilder), so it answers with the frame's layout.
//
// Under an overlay Canvas, world space is screen space (pixels, origin bottom left, y up): the
// canvas object carries the design-to-pixel scale, so screen points and world points are the same.
#include "engine/core/Component.h"
#include "engine/render/Geometry.h"

namespace engine
{

enum class Axis
{
    Horizontal = 0,
    Vertical = 1
};

class RectTransform : public Component
{
public:
    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 anchoredPosition() const { return _anchoredPosition + transformMove(); }
    Vec2 sizeDelta() const { return _sizeDelta; }
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 v);
    void setAnchoredPosition(Vec2 v);
    void setSizeDelta(Vec2 v);
    /// The lower left and upper right corners relative to the anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    /// Sets the size along one axis, keeping the anchors.
    void setSizeWithCurrentAnchors(Axis axis, float size);

    Vec3 localScale() const;
    void setLocalScale(Vec3 s);
    float localRotation() const;
    void setLocalRotation(float degrees);

    /// The rectangle in the object's own space (the pivot at the origin).
    Rect rect() const;
    /// The rect's corners in world space (bottom left, top left, top right, bottom right).
    Quad worldQuad() const;
    Vec3 localToWorld(Vec2 local) const;
    Vec2 worldToLocal(Vec3 world) const;
    /// Screen points under an overlay canvas (world and screen space coincide there).
    Vec2 screenToLocal(Vec2 screen) const { return worldToLocal(screen); }
    Vec2 localToScreen(Vec2 local) const { return localToWorld(local).xy(); }
    Vec2 screenCenter() const { return localToScreen(rect().center()); }
    bool containsScreenPoint(Vec2 screen) const { return rect().contains(screenToLocal(screen)); }

    RectTransform* parentRectTransform() const;
    /// Writes the local positions of this object and of every RectTransform below it.
    void applyLayout();

    RectTransform();

protected:
    void awake() override;

private:
    Rect rectIn(const Rect& parentRect) const;
    /// The rect as placed, without running pending controllers (layout itself reads this).
    Rect placedRect() const;
    void applyLayoutIn(const Rect& parentRect);
    void changed();
    /// How far other code moved the Transform since layout last wrote it.
    Vec2 transformMove() const;
    /// Takes that move into the anchored position.
    void absorbTransformMove();

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100.f, 100.f};
    Vec2 _writtenLocal;
    bool _written = false;
    Rect _rect;
    bool _rectKnown = false;
};

} // namespace engine
