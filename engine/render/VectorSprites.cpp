/*
 * Turns SVG documents into textures at the sizes they are drawn, and decides when a new size is
 * worth rasterising. texture() and bands() both go through sizeFor(), which picks a kept size,
 * then band(), which returns the raster of some rows, making it at once or handing it to the
 * workers under a ticket. Worker results come back as surfaces through takeFinished(), which
 * matches tickets to rasters still waiting and makes the textures on the calling thread. Textures
 * are entered in an id table shared with the owner, so dropping a size also takes its ids out
 * there.
 */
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
// Negative, so that it can't clash with the band that begins at row 0: one size may hold both a
// whole raster from texture() and the bands from bands().
constexpr int kWhole = -1; // the band key of a raster of all rows

int64_t distance(uint64_t key, PixelSize size)
{
    // Differences in width and height are added: a kept 200 x 100 is 20 away from 210 x 90.
    return std::abs(static_cast<int64_t>(key >> 32) - size.width) +
           std::abs(static_cast<int64_t>(key & 0xFFFFFFFFu) - size.height);
}

/// The rows of the document at that size: read from the cache where it keeps them, else
/// rasterised (and kept there).
SDL_Surface* rasterOf(const SvgArt& art, uint64_t hash, const RasterCache* cache, PixelSize size, int firstRow,
                      int rows)
{
    const bool whole = firstRow == 0 && rows == size.height;
    SDL_Surface* surface = cache ? cache->load(hash, size, firstRow, rows) : nullptr;
    // Rasterises when the cache gave nothing, and stores just a raster that was newly made and
    // succeeded.
    if (!surface && (surface = art.rasterise(size, whole ? 0 : firstRow, whole ? 0 : rows)) && cache)
        cache->store(hash, size, firstRow, rows, surface);
    return surface;
}
} // namespace

void VectorSprites::setWorkers(int threads)
{
    // Taking the old workers' rasters first clears their pending marks; a mark left behind would
    // keep bands() waiting for a raster that never comes.
    finishAll();
    _workers = threads > 0 ? std::make_unique<RasterWorkers>(threads) : nullptr;
}

void VectorSprites::takeFinished()
{
    if (!_workers)
        return;
    for (const RasterWorkers::Finished& finished : _workers->takeFinished())
    {
        Raster* raster = nullptr;
        std::string path;
        // The path may hold another document by now, or the size may be gone, so the ticket is
        // followed through hash, size and band; a miss at one of them leaves no raster.
        if (auto ticket = _pending.find(finished.ticket); ticket != _pending.end())
        {
            path = std::move(ticket->second.path);
            auto sprite = _sprites.find(path);
            if (sprite != _sprites.end() && sprite->second.hash == ticket->second.hash)
                if (auto kept = sprite->second.sizes.find(ticket->second.size); kept != sprite->second.sizes.end())
                    if (auto it = kept->second.bands.find(ticket->second.band); it != kept->second.bands.end())
                        raster = &it->second;
            _pending.erase(ticket);
        }
        // A raster of a size dropped meanwhile, or made at once since, is not needed.
        if (!raster || !raster->pending)
        {
            SDL_FreeSurface(finished.surface);
            continue;
        }
        raster->pending = false;
        makeTexture(path, *raster, finished.surface);
    }
}

void VectorSprites::finishAll()
{
    if (!_workers)
        return;
    _workers->waitAll();
    takeFinished();
}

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
        const Raster& whole = band(path, sprite, *kept, used, 0, used.height, true);
        const Raster* shown = whole.pending ? nearestMade(sprite, used) : &whole;
        if (shown && shown->info)
            out.push_back({shown->info, 0.f, 1.f});
        return out;
    }
    const float rows = static_cast<float>(used.height);
    const int last = (used.height - 1) / kBandRows;
    // At 1300 rows with top 0.5 and bottom 1, row 650 falls in band 1 and row 1299 in band 2, so
    // rows 512 to 1023 and 1024 to 1299 are asked for. The clamps keep a range outside the sprite
    // on an existing band.
    const int from = std::clamp(static_cast<int>(std::floor(std::max(top, 0.f) * rows)) / kBandRows, 0, last);
    const int to = std::clamp(static_cast<int>(std::ceil(std::min(bottom, 1.f) * rows) - 1) / kBandRows, from, last);
    for (int b = from; b <= to; ++b)
    {
        const int first = b * kBandRows, count = std::min(kBandRows, used.height - first);
        if (TextureInfo info = band(path, sprite, *kept, used, first, count, true).info)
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
    // The first size is made without waiting, as there is nothing to stand in for it.
    if (!sprite.sizes.empty())
    {
        auto asked = sprite.asked.find(wanted);
        if (asked == sprite.asked.end() || asked->second < frame - 1 || asked->second == frame)
        {
            sprite.asked[wanted] = frame;
            std::erase_if(sprite.asked, [&](const auto& entry) { return entry.second < frame - 1; });
            auto nearest = std::min_element(sprite.sizes.begin(), sprite.sizes.end(),
                                            [&](const auto& a, const auto& b)
                                            { return distance(a.first, size) < distance(b.first, size); });
            nearest->second.lastUsed = frame;
            used = {static_cast<int>(nearest->first >> 32), static_cast<int>(nearest->first & 0xFFFFFFFFu)};
            return &nearest->second;
        }
        sprite.asked.erase(asked);
    }
    Size& made = sprite.sizes[wanted];
    made.lastUsed = frame;
    used = size;
    // The fifth size pushes one out; the new one is exempt, so the pointer returned is to a live
    // entry.
    if (sprite.sizes.size() > kSizesPerSprite)
        dropLeastRecent(sprite, wanted);
    return &sprite.sizes.at(wanted);
}

const VectorSprites::Raster& VectorSprites::band(const std::string& path, Sprite& sprite, Size& kept, PixelSize size,
                                                 int firstRow, int rows, bool later)
{
    const int key = firstRow == 0 && rows == size.height ? kWhole : firstRow;
    // An existing entry is left alone, so `inserted` tells a band never tried from one that
    // failed. A failed one stays empty and is not tried again.
    auto [it, inserted] = kept.bands.try_emplace(key);
    Raster& raster = it->second;
    // Made, failed before (logged then), or asked of the workers already.
    if (raster.texture || (!inserted && !raster.pending) || (raster.pending && later))
        return raster;
    if (later && _workers)
    {
        const uint64_t ticket = _nextTicket++;
        _pending[ticket] = {path, sprite.hash, VectorSprites::key(size), key};
        std::optional<RasterCache> cache;
        if (_cache)
            cache = *_cache;
        // The job holds its own copies of the art and the cache, so the sprite may be replaced
        // while a worker runs it.
        _workers->submit(ticket, [art = sprite.art, hash = sprite.hash, cache, size, firstRow, rows]
                         { return rasterOf(art, hash, cache ? &*cache : nullptr, size, firstRow, rows); });
        raster.pending = true;
        return raster;
    }
    // Wanted now: made here, also where a worker is at it (its raster is dropped when it comes).
    raster.pending = false;
    SDL_Surface* surface = rasterOf(sprite.art, sprite.hash, _cache, size, firstRow, rows);
    if (!surface)
        return Log::warning("cannot rasterise the SVG of the sprite " + path + ": " + IMG_GetError()), raster;
    makeTexture(path, raster, surface);
    return raster;
}

const VectorSprites::Raster* VectorSprites::nearestMade(const Sprite& sprite, PixelSize size) const
{
    const Raster* nearest = nullptr;
    int64_t best = 0;
    for (const auto& [k, kept] : sprite.sizes)
    {
        auto whole = kept.bands.find(kWhole);
        if (whole == kept.bands.end() || !whole->second.texture)
            continue;
        if (!nearest || distance(k, size) < best)
            nearest = &whole->second, best = distance(k, size);
    }
    return nearest;
}

void VectorSprites::makeTexture(const std::string& path, Raster& raster, SDL_Surface* surface)
{
    if (!surface)
        return Log::warning("cannot rasterise the SVG of the sprite " + path);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    // The texture has its own copy of the pixels, so the surface is freed whether or not the
    // texture was made.
    SDL_FreeSurface(surface);
    if (!texture)
        return;
    // Linear filtering serves a raster that stands in for another size.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    raster = {texture, {_nextId++, w, h}, false};
    _byId[raster.info.id] = texture;
}

void VectorSprites::dropLeastRecent(Sprite& sprite, uint64_t keep)
{
    auto oldest = sprite.sizes.end();
    for (auto it = sprite.sizes.begin(); it != sprite.sizes.end(); ++it)
        if (it->first != keep && (oldest == sprite.sizes.end() || it->second.lastUsed < oldest->second.lastUsed))
            oldest = it;
    if (oldest == sprite.sizes.end())
        return;
    // Entries without a texture have failed or are still pending; a pending one's surface is freed
    // in takeFinished() when its size is no longer found.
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
