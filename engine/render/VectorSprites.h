#pragma once
// The rasters of the SVG sprites a painter draws: each rasterised at the whole-pixel size it is
// drawn, on first draw, and kept for the last few sizes; a tall one in bands of rows, of which only
// those on the screen are made. While a sprite's size changes from frame to frame (a scale
// animation) its nearest kept raster stands in, stretched, until the size holds for a second frame.
// With workers, the rasters that bands() asks for are made on their threads: until one is made, the
// nearest kept size of the sprite stands in, and where there is none nothing is drawn (no placeholder).
#include "engine/render/Painter.h"
#include "engine/render/RasterCache.h"
#include "engine/render/RasterWorkers.h"
#include "engine/render/SvgArt.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine
{

class VectorSprites
{
public:
    /// Textures made here are entered in `byId` under fresh ids from `nextId`, and taken out when dropped.
    VectorSprites(SDL_Renderer* renderer, std::unordered_map<int, SDL_Texture*>& byId, int& nextId)
        : _renderer(renderer), _byId(byId), _nextId(nextId)
    {
    }
    VectorSprites(const VectorSprites&) = delete;
    VectorSprites& operator=(const VectorSprites&) = delete;

    /// Rasters are read from and kept in the cache, where there is one (it outlives this).
    void setCache(const RasterCache* cache) { _cache = cache; }
    /// Rasters for bands() are made on that many threads; 0 makes them at once, on this thread.
    void setWorkers(int threads);
    /// Makes the textures of the rasters the workers have finished; called once a frame.
    void takeFinished();
    /// Waits for every raster asked for and makes its texture.
    void finishAll();
    /// Rasters asked for whose textures are not made yet.
    size_t rastersPending() const { return _pending.size(); }
    bool holds(const std::string& path) const { return _sprites.count(path) != 0; }
    /// Keeps the document as the art of the path.
    void add(const std::string& path, SvgArt art);
    /// The whole raster for the drawn size (a zero size: the document's own).
    TextureInfo texture(const std::string& path, Vec2 drawnPixels, int64_t frame);
    /// The bands that draw the sprite `drawn` pixels large of which the rows between `top` and
    /// `bottom` (fractions of its height from the top) are on the screen.
    std::vector<TextureBand> bands(const std::string& path, Vec2 drawn, float top, float bottom, int64_t frame);

    Vec2 naturalSize(const std::string& path) const { return _sprites.at(path).art.size(); }
    /// The sizes kept of the sprite.
    size_t sizeCount(const std::string& path) const;
    /// A sprite keeps this many sizes; the least recently drawn goes first.
    static constexpr size_t kSizesPerSprite = 4;
    /// A raster taller than two bands is made in bands of this many rows.
    static constexpr int kBandRows = 512;

private:
    struct Raster
    {
        SDL_Texture* texture = nullptr;
        TextureInfo info;
        bool pending = false; // made by a worker, not taken yet
    };
    struct Size
    {
        int64_t lastUsed = 0;
        std::map<int, Raster> bands; // by first row; a whole raster is the band at 0
    };
    struct Sprite
    {
        SvgArt art;
        uint64_t hash = 0;                           // of the document, keying its rasters in the cache
        std::unordered_map<uint64_t, Size> sizes;    // by PixelSize packed as width << 32 | height
        std::unordered_map<uint64_t, int64_t> asked; // sizes not made yet, by the frame last asked for
    };
    static uint64_t key(PixelSize size);
    /// The kept size to draw for `size`: itself once it holds (made now where it is new), else the nearest kept one.
    Size* sizeFor(Sprite& sprite, PixelSize size, int64_t frame, PixelSize& used);
    /// The raster of those rows, made now; with `later` and workers, asked of them instead (the
    /// raster returned is empty until it is taken).
    const Raster& band(const std::string& path, Sprite& sprite, Size& kept, PixelSize size, int firstRow, int rows,
                       bool later = false);
    /// A kept size of the sprite whose whole raster is made, nearest to `size`; nullptr without one.
    const Raster* nearestMade(const Sprite& sprite, PixelSize size) const;
    void makeTexture(const std::string& path, Raster& raster, SDL_Surface* surface);
    struct Ticket
    {
        std::string path;
        uint64_t hash = 0;
        uint64_t size = 0;
        int band = 0;
    };
    void dropLeastRecent(Sprite& sprite, uint64_t keep);

    SDL_Renderer* _renderer;
    std::unordered_map<int, SDL_Texture*>& _byId;
    int& _nextId;
    std::unordered_map<std::string, Sprite> _sprites;
    const RasterCache* _cache = nullptr;
    std::unique_ptr<RasterWorkers> _workers;
    std::unordered_map<uint64_t, Ticket> _pending;
    uint64_t _nextTicket = 1;
};

} // namespace engine
