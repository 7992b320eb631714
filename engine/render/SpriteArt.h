#pragma once
// Drawing a sprite over a quad: the sprite's texture where its PNG or SVG exists, otherwise placeholder
// art: a rounded shape in a colour taken from the texture path (the same path always gives the same
// colour) with a short label naming it: small (at most a quarter of the shape's height), clipped to
// the shape, and left out where the caller shows a text of its own there.
#include "engine/core/Sprite.h"
#include "engine/render/Painter.h"

#include <string>

namespace engine
{

class SpriteArt
{
public:
    static Color placeholderColor(const std::string& path);
    /// The last path segment, shortened to at most kLabelLength characters.
    static std::string placeholderLabel(const std::string& path);
    static constexpr size_t kLabelLength = 12;

    /// The sprite's rect in the texture as texture coordinates (top left origin).
    static void uvRect(const Sprite& sprite, TextureInfo texture, Vec2& uv0, Vec2& uv1);
    /// The sprite's size in texture pixels; 0 where neither the sprite nor the texture tells it.
    static Vec2 pixelSize(const Sprite& sprite, TextureInfo texture);
    /// The same, given the texture's own size.
    static Vec2 pixelSize(const Sprite& sprite, Vec2 natural);

    /// Draws the sprite (texture or placeholder) over the quad, multiplied by `tint`.
    static void draw(Painter& painter, const Sprite& sprite, const Quad& quad, Color tint, bool labelled = true);
    static void drawPlaceholder(Painter& painter, const std::string& path, const Quad& quad, Color tint,
                                bool labelled = true);
    static void drawSolid(Painter& painter, const Quad& quad, Color color);
    static constexpr float kLabelHeightShare = 0.25f;
    /// The label centred in the quad, at most kLabelHeightShare of its height and cut to its width;
    /// nothing when the quad is too small to read it.
    static void drawLabel(Painter& painter, const std::string& label, const Quad& quad, Color color);

private:
    /// The rounded shape as the painter's rounded rectangle; false when it cannot (a turned quad, a
    /// painter without that fill).
    static bool fillRounded(Painter& painter, const Quad& quad, float radius, Color color);
    static void drawRoundedFan(Painter& painter, const Quad& quad, float radius, Color color);
};

} // namespace engine
