#pragma once
// What widgets draw with: textures by sprite path, text textures, triangles and a clip rectangle.
// Every position is a screen point (pixels, origin bottom left, y up). Implemented on SDL2 by
// SdlPainter; tests may implement it to record calls.
#include "engine/render/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine
{

struct TextureInfo
{
    int id = 0; // 0: no texture
    int width = 0;
    int height = 0;
    explicit operator bool() const { return id != 0; }
};

/// A band of rows of a sprite's raster: its texture and the rows it covers, as fractions of the
/// sprite's height from its top.
struct TextureBand
{
    TextureInfo texture;
    float top = 0.f;
    float bottom = 1.f;
};

class Painter
{
public:
    virtual ~Painter() = default;
    virtual Vec2 screenSize() const = 0;
    /// The texture of a sprite path (the file assets/<path>.png, else assets/<path>.svg at the size
    /// the document gives); empty when there is no such file.
    virtual TextureInfo texture(const std::string& path) = 0;
    /// The texture of a sprite path to be drawn about `drawnPixels` large: a vector sprite is
    /// rasterised for that size (a zero size: its own); a picture is the same texture at any size.
    virtual TextureInfo textureAt(const std::string& path, Vec2 drawnPixels)
    {
        (void)drawnPixels;
        return texture(path);
    }
    /// The textures that draw the sprite whole over `quad` (screen points): one for a picture or a
    /// vector sprite of a few hundred rows, the bands of the rows on the screen for a taller vector
    /// sprite (none where none is); nullopt when the path has no art.
    virtual std::optional<std::vector<TextureBand>> bands(const std::string& path, const Quad& quad)
    {
        TextureInfo whole = textureAt(path, {quad.width(), quad.height()});
        if (!whole)
            return std::nullopt;
        return std::vector<TextureBand>{{whole, 0.f, 1.f}};
    }
    /// The size in pixels of the sprite's own texture (a vector sprite's: its document's), without
    /// rasterising it; zero without art.
    virtual Vec2 naturalSize(const std::string& path)
    {
        TextureInfo own = texture(path);
        return {static_cast<float>(own.width), static_cast<float>(own.height)};
    }
    /// White text in the DejaVu font at that pixel size, for tinting through vertex colours.
    virtual TextureInfo textTexture(const std::string& text, int pixelSize) = 0;
    /// Fills the upright rectangle (screen points) with one colour, its corners rounded to that
    /// radius in pixels; false when the painter has no such fill (the caller then draws the shape
    /// as triangles).
    virtual bool fillRoundedRect(const Rect& rect, float radius, Color color)
    {
        (void)rect, (void)radius, (void)color;
        return false;
    }
    /// Draws the mesh, textured when `texture` is set (vertex colours multiply the texture).
    virtual void draw(const Mesh& mesh, TextureInfo texture) = 0;
    /// Draws the textured mesh of a placeholder's label. A painter may hold it back to the end of
    /// the frame and leave it out where anything drawn after it covers it, so that no text is
    /// drawn over another and no label is half hidden; by default it is drawn at once.
    virtual void drawLabel(const Mesh& mesh, TextureInfo texture) { draw(mesh, texture); }
    /// Restricts drawing to the rectangle (screen points); nullopt draws everywhere.
    virtual void setClip(const std::optional<Rect>& clip) = 0;
};

} // namespace engine
