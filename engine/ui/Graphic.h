#pragma once
// Base of everything drawn on a canvas (images, raw images, texts). It has a colour with alpha
// (the Tintable colour animations drive), an optional material, whether taps may hit it, and a
// second tint that selectables cross-fade for their state looks (pressed, disabled, ...). The drawn
// colour is colour * tint * material tint, its alpha also multiplied by the canvas groups above.
#include "engine/core/Component.h"
#include "engine/core/Tintable.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"

namespace engine
{

class RectTransform;

class Graphic : public Component, public Tintable
{
public:
    Color color() const override { return _color; }
    void setColor(Color color) override { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void setRaycastTarget(bool target) { _raycastTarget = target; }
    const MaterialRef& material() const { return _material; }
    void setMaterial(MaterialRef material) { _material = std::move(material); }

    /// Fades the state tint to `target` over `duration` real seconds (at once when 0).
    void crossFadeColor(Color target, float duration);
    Color currentTint() const;
    Color tintTarget() const { return _tintTo; }

    RectTransform* rectTransform() const;
    /// The colour to draw with under canvas groups of that combined alpha.
    Color drawColor(float groupAlpha) const;
    /// Draws the graphic in screen points; called by the canvas drawing for active, enabled graphics.
    virtual void draw(Painter& painter, float groupAlpha) = 0;
    /// Whether a tap at that screen point lands on the graphic (its rect by default).
    virtual bool hitTest(Vec2 screenPoint) const;

private:
    Color _color = Color::white();
    bool _raycastTarget = true;
    MaterialRef _material;
    Color _tintFrom = Color::white();
    Color _tintTo = Color::white();
    double _fadeStart = 0.0;
    float _fadeDuration = 0.f;
};

} // namespace engine
