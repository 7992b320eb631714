#pragma once
// Painter on an SDL_Renderer (a window's or a software renderer on a surface). It owns the
// textures it creates: sprite PNGs and SVGs loaded with SDL2_image by path (an SVG rasterised once
// per drawn size and kept; a path without a file logged once and remembered as missing), pictures loaded by
// LocalImages, and text and rounded-corner textures kept while they are in use. Upright one-colour quads are filled or
// copied as rectangles: a software renderer fills and blits a rectangle far faster than it rasterises two triangles,
// and an opaque fill is faster still than a blended one. Where the renderer draws into a surface the painter is given,
// opaque fills are written into it directly: SDL's own fill stores past the cache, and every shape blended over a
// filled one then waits for memory.
#include "engine/render/Painter.h"
#include "engine/render/VectorSprites.h"

#include <SDL_rect.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_FRect;
struct SDL_Color;
struct SDL_Surface;

namespace engine
{

class SdlPainter : public Painter
{
public:
    /// `target`, when given, is the surface the renderer draws into (32 bits a pixel).
    explicit SdlPainter(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    /// Starts a frame: clears to the colour and drops text textures unused for a while.
    void beginFrame(Color clear);
    /// Ends a frame: draws the labels that nothing drawn after them covers.
    void endFrame();

    Vec2 screenSize() const override;
    TextureInfo texture(const std::string& path) override;
    TextureInfo textureAt(const std::string& path, Vec2 drawnPixels) override;
    std::optional<std::vector<TextureBand>> bands(const std::string& path, const Quad& quad) override;
    Vec2 naturalSize(const std::string& path) override;
    TextureInfo textTexture(const std::string& text, int pixelSize) override;
    /// The straight parts are filled as rectangles and the four corners copied from a kept white
    /// disc texture of the radius, tinted for the copy; corners wider than kLargestCorner are left
    /// to the caller's triangles.
    bool fillRoundedRect(const Rect& rect, float radius, Color color) override;
    void draw(const Mesh& mesh, TextureInfo texture) override;
    void drawLabel(const Mesh& mesh, TextureInfo texture) override;
    void setClip(const std::optional<Rect>& clip) override;

    size_t cachedTextCount() const { return _texts.size(); }
    /// The sizes kept of the vector sprite at the path.
    size_t cachedRasterCount(const std::string& path) const { return _vectors.sizeCount(path); }
    /// Keeps the rasters of vector sprites in the folder between runs too (empty: in memory only).
    void setRasterCache(const std::filesystem::path& folder);
    /// Rasterises vector sprites on that many threads (0: at first draw, on this thread); a sprite
    /// whose raster is not made yet draws its nearest kept size, or nothing.
    void setRasterThreads(int threads) { _vectors.setWorkers(threads); }
    /// Waits for the rasters asked for, so that the next frame draws all of them.
    void finishRasters() { _vectors.finishAll(); }
    size_t rastersPending() const { return _vectors.rastersPending(); }
    size_t cachedCornerCount() const { return _corners.size(); }
    static constexpr int kLargestCorner = 512;

private:
    struct Entry
    {
        SDL_Texture* texture = nullptr;
        TextureInfo info;
        int64_t lastUsed = 0;
    };
    TextureInfo remember(Entry& entry, SDL_Texture* texture);
    /// Whether the path names an SVG sprite, read now where it is new (a path without a file is
    /// remembered as missing and logged once).
    bool isVector(const std::string& path);
    /// A texture of a picture loaded by LocalImages.
    TextureInfo localTexture(Entry& entry, const std::string& path);
    template <class Map> void evictUnused(Map& entries, size_t hardLimit);

    SDL_Renderer* _renderer;
    SDL_Surface* _target;
    std::unordered_map<std::string, Entry> _sprites;
    std::unordered_map<std::string, Entry> _texts;
    std::unordered_map<int, Entry> _corners;
    std::unordered_map<int, SDL_Texture*> _byId;
    int _nextId = 1;
    VectorSprites _vectors{_renderer, _byId, _nextId};
    std::unique_ptr<RasterCache> _rasterCache;
    int64_t _frame = 0;
    std::optional<Rect> _clip;
    std::optional<SDL_Rect> _clipPixels; // _clip in the renderer's pixels, as SDL clips to it
    struct HeldLabel
    {
        Mesh mesh;
        TextureInfo texture;
        std::optional<Rect> clip;
        Rect area;
        bool covered = false;
    };
    std::vector<HeldLabel> _labels;
    /// The part of the bounds on the screen, inside the clip; nothing when it lies outside.
    std::optional<Rect> drawnArea(const Rect& bounds) const;
    /// The white disc of the radius (a square of twice the radius), made on first use.
    SDL_Texture* cornerTexture(int radius);
    /// Fills the rectangles (SDL pixels) with the colour: without blending when it is opaque.
    void fillRects(const SDL_Rect* rects, int count, SDL_Color color);
    /// Writes the colour into the target's pixels of the rectangles, inside the clip.
    void writeRects(const SDL_Rect* rects, int count, SDL_Color color, bool clipped);
    void copyUpright(const SDL_FRect& box, SDL_Color color, const std::vector<SDL_Vertex>& vertices,
                     SDL_Texture* sdlTexture, TextureInfo texture);
    /// Leaves out every held label that the area overlaps.
    void cover(const Rect& area);
};

} // namespace engine
