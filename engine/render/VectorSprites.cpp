#include "engine/render/VectorSprites.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine
{
namespace
{
constexpr int kWhole = -1; // the band key of a raster of all rows
} // namespace

void VectorSprites::add(const std::string& path, SvgArt art)
{
    const uint64_t hash = RasterCache::documentHash(art.document());
    _sprites.insert_or_assign(path, Sprite{std::move(art), hash, {}, {}});
}

uint64_t VectorSprites::key(PixelSize size)
{
    return static_cast<uint64_t>(size.width) << 32 | static_cast<uint32_t>(size.height);
}

TextureInfo VectorSprites::texture(const std::string& path, Vec2 drawnPixels, int64_t frame)
{
    Sprite& sprite = _sprites.at(path);
    const bool drawnSize = drawnPixels.x > 0.f && drawnPixels.y > 0.f;
    PixelSize used;
    Size* kept = sizeFor(sprite, SvgArt::rasterSize(drawnSize ? drawnPixels : sprite.art.size()), frame, used);
    return band(path, sprite, *kept, used, 0, used.height).info;
}

std::vector<TextureBand> VectorSprites::bands(const std::string& path, Vec2 drawn, float top, float bottom,
                                              int64_t frame)
{
    Sprite& sprite = _sprites.at(path);
    PixelSize used;
    Size* kept = sizeFor(sprite, SvgArt::rasterSize(drawn), frame, used);
    std::vector<TextureBand> out;
    if (used.height <= 2 * kBandRows)
    {
        if (TextureInfo whole = band(path, sprite, *kept, used, 0, used.height).info)
            out.push_back({whole, 0.f, 1.f});
        return out;
    }
    const float rows = static_cast<float>(used.height);
    const int last = (used.height - 1) / kBandRows;
    const int from = std::clamp(static_cast<int>(std::floor(std::max(top, 0.f) * rows)) / kBandRows, 0, last);
    const int to = std::clamp(static_cast<int>(std::ceil(std::min(bottom, 1.f) * rows) - 1) / kBandRows, from, last);
    for (int b = from; b <= to; ++b)
    {
        const int first = b * kBandRows, count = std::min(kBandRows, used.height - first);
        if (TextureInfo info = band(path, sprite, *kept, used, first, count).info)
            out.push_back({info, static_cast<float>(first) / rows, static_cast<float>(first + count) / rows});
    }
    return out;
}

VectorSprites::Size* VectorSprites::sizeFor(Sprite& sprite, PixelSize size, int64_t frame, PixelSize& used)
{
    const uint64_t wanted = key(size);
    if (auto it = sprite.sizes.find(wanted); it != sprite.sizes.end())
    {
        it->second.lastUsed = frame;
        used = size;
        return &it->second;
    }
    if (!sprite.sizes.empty())
    {
        auto asked = sprite.asked.find(wanted);
        if (asked == sprite.asked.end() || asked->second < frame - 1 || asked->second == frame)
        {
            sprite.asked[wanted] = frame;
            std::erase_if(sprite.asked, [&](const auto& entry) { return entry.second < frame - 1; });
            auto nearest =
                std::min_element(sprite.sizes.begin(), sprite.sizes.end(),
                                 [&](const auto& a, const auto& b)
                                 {
                                     auto distance = [&](uint64_t k)
                                     {
                                         return std::abs(static_cast<int64_t>(k >> 32) - size.width) +
                                                std::abs(static_cast<int64_t>(k & 0xFFFFFFFFu) - size.height);
                                     };
                                     return distance(a.first) < distance(b.first);
                                 });
            nearest->second.lastUsed = frame;
            used = {static_cast<int>(nearest->first >> 32), static_cast<int>(nearest->first & 0xFFFFFFFFu)};
            return &nearest->second;
        }
        sprite.asked.erase(asked);
    }
    Size& made = sprite.sizes[wanted];
    made.lastUsed = frame;
    used = size;
    if (sprite.sizes.size() > kSizesPerSprite)
        dropLeastRecent(sprite, wanted);
    return &sprite.sizes.at(wanted);
}

const VectorSprites::Raster& VectorSprites::band(const std::string& path, Sprite& sprite, Size& kept, PixelSize size,
                                                 int firstRow, int rows)
{
    const bool whole = firstRow == 0 && rows == size.height;
    auto [it, inserted] = kept.bands.try_emplace(whole ? kWhole : firstRow);
    if (!inserted)
        return it->second;
    SDL_Surface* surface = _cache ? _cache->load(sprite.hash, size, firstRow, rows) : nullptr;
    if (!surface && (surface = sprite.art.rasterise(size, whole ? 0 : firstRow, whole ? 0 : rows)) && _cache)
        _cache->store(sprite.hash, size, firstRow, rows, surface);
    if (!surface)
        return Log::warning("cannot rasterise the SVG of the sprite " + path + ": " + IMG_GetError()), it->second;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture)
        return it->second;
    // Linear filtering serves a raster that stands in for another size.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    it->second = {texture, {_nextId++, w, h}};
    _byId[it->second.info.id] = texture;
    return it->second;
}

void VectorSprites::dropLeastRecent(Sprite& sprite, uint64_t keep)
{
    auto oldest = sprite.sizes.end();
    for (auto it = sprite.sizes.begin(); it != sprite.sizes.end(); ++it)
        if (it->first != keep && (oldest == sprite.sizes.end() || it->second.lastUsed < oldest->second.lastUsed))
            oldest = it;
    if (oldest == sprite.sizes.end())
        return;
    for (auto& [row, raster] : oldest->second.bands)
        if (raster.texture)
        {
            _byId.erase(raster.info.id);
            SDL_DestroyTexture(raster.texture);
        }
    sprite.sizes.erase(oldest);
}

size_t VectorSprites::sizeCount(const std::string& path) const
{
    auto it = _sprites.find(path);
    return it == _sprites.end() ? 0 : it->second.sizes.size();
}

} // namespace engine
