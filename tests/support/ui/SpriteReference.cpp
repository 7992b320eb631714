/*
 * Rebuilds a sprite's expected look, so that screenshot pixels can be compared with it. The
 * constructor rasterises the art once for the given area and keeps the converted surface;
 * flatColourAt then maps screen points into it. A missing raster means no art, and lookups answer
 * with the placeholder colour instead.
 */
#include "support/ui/SpriteReference.h"

#include "engine/core/Resources.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SvgArt.h"

#include <SDL.h>

#include <cmath>

namespace engine::test
{
namespace
{
std::optional<SvgArt> artOf(const std::string& spritePath)
{
    // An empty path, or one with two dots in a row, counts as having no art.
    if (spritePath.empty() || spritePath.find("..") != std::string::npos)
        return std::nullopt;
    return SvgArt::load(Resources::assetsDir() / (spritePath + ".svg"));
}
} // namespace

SpriteReference::SpriteReference(const std::string& spritePath, const Rect& area) : _path(spritePath), _area(area)
{
    std::optional<SvgArt> art = artOf(spritePath);
    if (!art || area.width <= 0.f || area.height <= 0.f)
        return;
    if (SDL_Surface* surface = art->rasterise(SvgArt::rasterSize({area.width, area.height})))
    {
        // Four bytes a pixel is the layout pixel() reads. The converted copy belongs to this
        // object; the source surface is freed at once.
        _raster = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
    }
}

SpriteReference::~SpriteReference()
{
    SDL_FreeSurface(_raster);
}

uint32_t SpriteReference::pixel(int x, int y) const
{
    // Rows are pitch bytes apart, which may be more than the width times four. Callers must have
    // checked the raster and the coordinates.
    const auto* row = static_cast<const uint8_t*>(_raster->pixels) + y * _raster->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

std::optional<Color> SpriteReference::flatColourAt(Vec2 point) const
{
    if (!_area.contains(point))
        return std::nullopt;
    if (!_raster)
        return SpriteArt::placeholderColor(_path);
    // The painter stretches the raster over the area; raster rows run from the top.
    const int x = static_cast<int>(std::floor((point.x - _area.x) / _area.width * static_cast<float>(_raster->w)));
    // With an area from y 100 to 150 and a raster 100 rows high, the point at y 149.5 falls in row
    // 1.
    const int y =
        static_cast<int>(std::floor((_area.yMax() - point.y) / _area.height * static_cast<float>(_raster->h)));
    constexpr int kClear = 1;
    // Dropping the outermost ring keeps the 3 by 3 comparison below inside the raster.
    if (x < kClear || y < kClear || x >= _raster->w - kClear || y >= _raster->h - kClear)
        return std::nullopt;
    const uint32_t centre = pixel(x, y);
    for (int dy = -kClear; dy <= kClear; ++dy)
        for (int dx = -kClear; dx <= kClear; ++dx)
            if (pixel(x + dx, y + dy) != centre)
                return std::nullopt;
    uint8_t r, g, b, a;
    SDL_GetRGBA(centre, _raster->format, &r, &g, &b, &a);
    // A translucent pixel would show a mix with whatever lies behind it, so its colour cannot be
    // predicted here.
    if (a != 255)
        return std::nullopt;
    return Color::rgba8(r, g, b, a);
}

Rect SpriteReference::fitted(const std::string& spritePath, const Rect& area)
{
    std::optional<SvgArt> art = artOf(spritePath);
    if (!art)
        return area;
    const Vec2 size = art->size();
    // The smaller ratio makes both sides fit: art of 200 by 100 in a square of 100 scales by 0.5
    // to 100 by 50, centred with 25 free above and below.
    const float scale = std::min(area.width / size.x, area.height / size.y);
    const Vec2 fit = size * scale;
    return {area.center().x - fit.x / 2, area.center().y - fit.y / 2, fit.x, fit.y};
}

} // namespace engine::test
