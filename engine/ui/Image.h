#pragma once
// A sprite on a canvas, tinted by its colour; without a sprite, a plain rectangle in its colour.
// Simple stretches the sprite over the rect (or fits it keeping its aspect), Sliced keeps the
// sprite's borders (sliceBorder, in sprite pixels) unstretched, Filled shows the part given by
// fillAmount: horizontally, vertically or as a radial sweep from fillOrigin.
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"

namespace engine
{

class Image : public Graphic, public LayoutSource
{
public:
    enum class Type
    {
        Simple,
        Sliced,
        Tiled, // drawn as Simple
        Filled
    };
    enum class FillMethod
    {
        Horizontal,
        Vertical,
        Radial90,
        Radial180,
        Radial360
    };
    /// fillOrigin values: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; Radial90 BottomLeft 0,
    /// TopLeft 1, TopRight 2, BottomRight 3; Radial180 Bottom 0, Left 1, Top 2, Right 3; Radial360
    /// Bottom 0, Right 1, Top 2, Left 3.
    struct Border
    {
        float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
    };

    SpriteRef sprite() const override { return _sprite; }
    /// A sprite of another size marks the layout (the preferred size is the sprite's).
    void setSprite(SpriteRef sprite) override;
    Type type() const { return _type; }
    void setType(Type type) { _type = type; }
    bool preserveAspect() const { return _preserveAspect; }
    void setPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    FillMethod fillMethod() const { return _fillMethod; }
    void setFillMethod(FillMethod method) { _fillMethod = method; }
    float fillAmount() const { return _fillAmount; }
    /// Clamped to [0, 1].
    void setFillAmount(float amount);
    int fillOrigin() const { return _fillOrigin; }
    void setFillOrigin(int origin) { _fillOrigin = origin; }
    bool fillClockwise() const { return _fillClockwise; }
    void setFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    Border sliceBorder() const { return _border; }
    void setSliceBorder(Border border) { _border = border; }

    void draw(Painter& painter, float groupAlpha) override;
    /// The sprite's rect size when the sprite names one.
    float preferredSize(Axis axis) const override;

    /// The filled region as a polygon in the unit square (0, 0 bottom left), for the current settings.
    std::vector<Vec2> fillPolygon() const;

private:
    void drawSimple(Painter& painter, Color color);
    void drawSliced(Painter& painter, Color color, TextureInfo texture);
    void drawFilled(Painter& painter, Color color);
    std::vector<Vec2> radialPolygon() const;

    /// Whether this object or one below it shows a text (then a placeholder draws no label under it).
    bool showsTextOfItsOwn() const;

    SpriteRef _sprite;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    Border _border;
};

} // namespace engine
