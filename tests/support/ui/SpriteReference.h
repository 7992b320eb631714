#pragma once
// What a sprite shows at each point of the screen area it is drawn over: its SVG art rasterised as
// the painter rasterises it for that area, or its placeholder colour where it has no art.
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Geometry.h"

#include <optional>
#include <string>

struct SDL_Surface;

namespace engine::test
{

class SpriteReference
{
public:
    /// `spritePath` as an image names it ("Sprites/Boosts/VideoIcon"), drawn stretched over `area`.
    SpriteReference(const std::string& spritePath, const Rect& area);
    ~SpriteReference();
    SpriteReference(const SpriteReference&) = delete;
    SpriteReference& operator=(const SpriteReference&) = delete;

    bool hasArt() const { return _raster != nullptr; }
    /// The colour the sprite shows at the screen point where the point lies in an opaque, flat part of
    /// its art (one raster pixel clear of any other colour, so that filtering cannot change it);
    /// nullopt at its outlines' edges, in its transparent parts and outside the area. Without art:
    /// the placeholder colour anywhere inside the area.
    std::optional<Color> flatColourAt(Vec2 point) const;
    /// The area the art fills when it keeps its aspect inside `area` (the area itself without art).
    static Rect fitted(const std::string& spritePath, const Rect& area);

private:
    uint32_t pixel(int x, int y) const;
    std::string _path;
    Rect _area;
    SDL_Surface* _raster = nullptr;
};

} // namespace engine::test
