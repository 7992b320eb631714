/*
 * Turns meshes, rounded rectangles and labels into SDL calls or, for opaque fills on a known
 * surface, into direct pixel writes. Callers work with y up and SDL with y down, so every shape is
 * flipped by the screen height on its way through. Textures are handed out as ids that draw looks
 * up in _byId, while separate caches remember which path, text or radius made them. A frame runs
 * from beginFrame, which clears and evicts, through the drawing calls to endFrame. Labels are held
 * until then, and each later shape strikes out those it overlaps, so every drawing call has to
 * report its area to cover.
 */
#include "engine/render/SdlPainter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Fonts.h"
#include "engine/render/LocalImages.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine
{
namespace
{
// Up to this many texts nothing is evicted, however old; beginFrame starts looking for stale ones
// only above it.
constexpr size_t kTextCacheLimit = 768;
// Counted in frames, not in seconds, and applied to the corner discs as well as to the texts.
constexpr int64_t kTextKeepFrames = 120;
constexpr size_t kCornerCacheLimit = 64;

Uint8 channel(float v)
{
    // Clamping comes first, so that a colour brighter than 1 does not wrap round in eight bits;
    // 0.5 becomes 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

SDL_Color sdlColor(Color c)
{
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

/// The pixels whose centres lie inside the rectangle (SDL pixels, y down), as the triangles of the
/// same rectangle would cover them.
SDL_Rect pixelRect(const SDL_FRect& r)
{
    // The edges are rounded, not the size, so rectangles that share an edge leave neither gap nor
    // overlap. With x 10.4 and width 10.2 the edges 10.4 and 20.6 become 10 and 21, and a
    // neighbour starting at 20.6 begins at 21.
    const int left = static_cast<int>(std::lround(r.x)), top = static_cast<int>(std::lround(r.y));
    return {left, top, static_cast<int>(std::lround(r.x + r.w)) - left, static_cast<int>(std::lround(r.y + r.h)) - top};
}

bool sameColor(const SDL_Color& a, const SDL_Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

Rect meshBounds(const Mesh& mesh)
{
    // Reads the first vertex unconditionally, so the mesh must have one; draw and drawLabel turn
    // empty meshes away before they call this.
    Vec2 lo = mesh.vertices[0].position, hi = lo;
    for (const Vertex& v : mesh.vertices)
    {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

/// The rectangle of a quad made by Mesh::quad that stands upright with one colour; nothing for any
/// other mesh (turned, mirrored, shaded or of other triangles).
std::optional<SDL_FRect> uprightBox(const std::vector<SDL_Vertex>& v, const std::vector<int>& indices)
{
    static const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    // This form of std::equal also compares the lengths, so a longer or shorter index list is
    // refused as well.
    if (v.size() != 4 || !std::equal(indices.begin(), indices.end(), std::begin(kQuadIndices), std::end(kQuadIndices)))
        return std::nullopt;
    if (!sameColor(v[0].color, v[1].color) || !sameColor(v[0].color, v[2].color) || !sameColor(v[0].color, v[3].color))
        return std::nullopt;
    // Mesh::quad order: bottom left, top left, top right, bottom right (y down here).
    if (v[0].position.x != v[1].position.x || v[2].position.x != v[3].position.x ||
        v[1].position.y != v[2].position.y || v[0].position.y != v[3].position.y)
        return std::nullopt;
    // With y pointing down the top left vertex, v[1], has the smallest coordinates and is the
    // origin of the box.
    SDL_FRect box{v[1].position.x, v[1].position.y, v[2].position.x - v[1].position.x,
                  v[0].position.y - v[1].position.y};
    // A mirrored quad passes the edge tests above but gets a negative width or height here, and is
    // left to the triangle path.
    if (box.w <= 0.f || box.h <= 0.f)
        return std::nullopt;
    return box;
}
} // namespace

// A target whose pixels are not four bytes wide is dropped, because writeRects stores whole Uint32
// values; all fills then go through SDL. Blending is the renderer's resting state, to which
// fillRects returns after an opaque fill.
SdlPainter::SdlPainter(SDL_Renderer* renderer, SDL_Surface* target)
    : _renderer(renderer), _target(target && target->format->BytesPerPixel == 4 ? target : nullptr)
{
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Each texture that remember registers is in _byId, so the caches need no walk of their own. The
// renderer must still exist here, since destroying an SDL renderer frees its textures too.
SdlPainter::~SdlPainter()
{
    for (auto& [id, texture] : _byId)
        SDL_DestroyTexture(texture);
}

void SdlPainter::beginFrame(Color clear)
{
    // The frame number is the clock of the caches: an entry's age is this number less its
    // lastUsed.
    ++_frame;
    _vectors.takeFinished();
    _labels.clear();
    setClip(std::nullopt);
    const SDL_Color c = sdlColor(clear);
    if (_target)
    {
        const SDL_Rect whole{0, 0, _target->w, _target->h};
        // The clear ignores the clip and must reach the whole surface, hence the false.
        writeRects(&whole, 1, c, false);
    }
    else
    {
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(_renderer);
    }
    // Eviction happens here, after the held labels are dropped and before anything is drawn, so no
    // texture disappears between being asked for and being drawn within a frame.
    if (_texts.size() > kTextCacheLimit)
        evictUnused(_texts, kTextCacheLimit * 2);
    if (_corners.size() > kCornerCacheLimit)
        evictUnused(_corners, kCornerCacheLimit * 2);
}

Vec2 SdlPainter::screenSize() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Gives a texture its id and files it under the entry and in _byId. On a null texture the entry
// stays as it was, which for a new one means empty; since it remains in its cache, the failed load
// is not tried again on each draw. The id counter is also handed to _vectors, so that both draw
// ids from one sequence.
TextureInfo SdlPainter::remember(Entry& entry, SDL_Texture* texture)
{
    if (!texture)
        return entry.info;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entry.texture = texture;
    entry.info = {_nextId++, w, h};
    _byId[entry.info.id] = texture;
    return entry.info;
}

TextureInfo SdlPainter::texture(const std::string& path)
{
    return textureAt(path, {});
}

TextureInfo SdlPainter::textureAt(const std::string& path, Vec2 drawnPixels)
{
    // isVector must run first: it loads a new path and fills the _sprites entry that is looked up
    // below. The drawn size matters only to vector sprites.
    if (isVector(path))
        return _vectors.texture(path, drawnPixels, _frame);
    auto it = _sprites.find(path);
    return it == _sprites.end() ? TextureInfo{} : it->second.info;
}

std::optional<std::vector<TextureBand>> SdlPainter::bands(const std::string& path, const Quad& quad)
{
    if (!isVector(path))
        return Painter::bands(path, quad);
    const Vec2 drawn{quad.width(), quad.height()};
    // Fractions of the picture's height counted from its top, so 0 to 1 is all of it.
    float top = 0.f, bottom = 1.f;
    // Only an upright quad tells its rows on the screen apart; of any other every row is drawn.
    const Rect box = quad.bounds();
    const bool upright = quad.corners[0].x == quad.corners[1].x && quad.corners[0].y < quad.corners[1].y;
    if (upright && box.height > 0.f)
    {
        std::optional<Rect> shown = drawnArea(box);
        // An empty list means that nothing is visible. It differs from no list at all, for which
        // SpriteArt::draw paints a placeholder.
        if (!shown)
            return std::vector<TextureBand>{};
        // A box from y -200 to 800 on a screen 600 high shows 0 to 600: top is (800 - 600) / 1000
        // = 0.2 and bottom (800 - 0) / 1000 = 0.8, so only the rows between them are asked for.
        top = (box.yMax() - shown->yMax()) / box.height;
        bottom = (box.yMax() - shown->yMin()) / box.height;
    }
    return _vectors.bands(path, drawn, top, bottom, _frame);
}

void SdlPainter::setRasterCache(const std::filesystem::path& folder)
{
    _rasterCache = folder.empty() ? nullptr : std::make_unique<RasterCache>(folder);
    _vectors.setCache(_rasterCache.get());
}

Vec2 SdlPainter::naturalSize(const std::string& path)
{
    if (isVector(path))
        return _vectors.naturalSize(path);
    return Painter::naturalSize(path);
}

// Settles once for each path what it is. A vector sprite ends up in _vectors; any other path keeps
// an entry in _sprites, filled or empty, and that entry's presence answers later calls without
// touching the disk.
bool SdlPainter::isVector(const std::string& path)
{
    if (_vectors.holds(path))
        return true;
    // The entry is made before loading, so every failing return below leaves an empty one behind
    // as the mark of a missing sprite.
    auto [it, inserted] = _sprites.try_emplace(path);
    if (!inserted)
        return false;
    // The comma runs the load for its effect on the entry and then returns false; the returns
    // below use the same form to log first.
    if (LocalImages::isLocalTexturePath(path))
        return localTexture(it->second, path), false;
    // Paths name files under assets/ only: one that climbs out of it is treated as missing.
    if (path.empty() || path.find("..") != std::string::npos)
        return false;
    const std::filesystem::path base = Resources::assetsDir() / path;
    // The extension is appended, not replaced, so a dot in the sprite's name survives: "icon.v2"
    // looks for "icon.v2.png".
    std::filesystem::path png = base, svg = base;
    png += ".png";
    svg += ".svg";
    std::error_code ec;
    // A PNG wins over an SVG of the same name. With the error code a failing lookup counts as no
    // file and does not throw.
    if (std::filesystem::is_regular_file(png, ec))
    {
        SDL_Surface* surface = IMG_Load(png.string().c_str());
        if (!surface)
            return Log::warning("not a picture: " + png.string() + ": " + IMG_GetError()), false;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
        SDL_FreeSurface(surface);
        return remember(it->second, texture), false;
    }
    if (!std::filesystem::is_regular_file(svg, ec))
        return Log::info("no art for the sprite " + path + ": drawn as a placeholder"), false;
    std::optional<SvgArt> art = SvgArt::load(svg);
    if (!art)
        return Log::warning("not an SVG document with a size: " + svg.string()), false;
    // The path leaves _sprites and is known to _vectors from here on, where the test at the top
    // finds it.
    _sprites.erase(it);
    _vectors.add(path, std::move(*art));
    return true;
}

TextureInfo SdlPainter::localTexture(Entry& entry, const std::string& path)
{
    Engine* engine = Engine::currentOrNull();
    LocalImages* loader = engine ? engine->module<LocalImages>() : nullptr;
    SDL_Surface* surface = loader ? loader->surface(path) : nullptr;
    if (!surface)
        return {};
    // The surface is not freed here, unlike one from IMG_Load: it stays with the loader.
    return remember(entry, SDL_CreateTextureFromSurface(_renderer, surface));
}

TextureInfo SdlPainter::textTexture(const std::string& text, int pixelSize)
{
    // The separator keeps size and text apart; without it size 1 with "23" and size 12 with "3"
    // would share a key.
    std::string key = std::to_string(pixelSize) + '\x1f' + text;
    auto [it, inserted] = _texts.try_emplace(key);
    // Refreshed on every request, hit or miss, which is what keeps a text in use from being
    // evicted.
    it->second.lastUsed = _frame;
    if (!inserted)
        return it->second.info;
    TTF_Font* font = Fonts::font(pixelSize);
    // The entry already exists, so a text that cannot be rendered yields its empty info from now
    // on, until it is evicted.
    if (!font || text.empty())
        return {};
    // Rendered in white, so that one texture serves every colour through the tint of the mesh.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface)
        return {};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    return remember(it->second, texture);
}

// A white disc: the corner of a rounded rectangle of that radius is one quarter of it, with a
// one-pixel soft edge along the arc.
SDL_Texture* SdlPainter::cornerTexture(int radius)
{
    auto [it, inserted] = _corners.try_emplace(radius);
    it->second.lastUsed = _frame;
    if (!inserted)
        return it->second.texture;
    const int side = 2 * radius;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    const float r = static_cast<float>(radius);
    for (int y = 0; y < side; ++y)
    {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        // Distances are measured from pixel centres, hence the half.
        const float dy = std::fabs(static_cast<float>(y) + 0.5f - r);
        for (int x = 0; x < side; ++x)
        {
            const float dx = std::fabs(static_cast<float>(x) + 0.5f - r);
            // For radius 10 a centre 9.5 away is fully covered, one 10 away half and one 10.5 away
            // not at all, which makes the soft edge one pixel wide.
            const float coverage = std::clamp(r + 0.5f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            // The colour stays white even where alpha is 0; only alpha shapes the disc, so the
            // tint is the same along the soft edge.
            row[x] = (static_cast<Uint32>(channel(coverage)) << 24) | 0x00FFFFFFu;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    remember(it->second, texture);
    return texture;
}

// False means that nothing was drawn and the caller must draw the shape itself, as SpriteArt does
// with a fan. True also covers the case where nothing of it is visible.
bool SdlPainter::fillRoundedRect(const Rect& rect, float radius, Color color)
{
    const SDL_Rect box = pixelRect({rect.x, screenSize().y - rect.yMax(), rect.width, rect.height});
    // A corner takes at most half the shorter side: a box of 100 by 40 allows 20. The inner max
    // keeps the upper bound from falling below 0, for which std::clamp is undefined.
    const int r = std::clamp(static_cast<int>(std::lround(radius)), 0, std::max(0, std::min(box.w, box.h) / 2));
    if (r > kLargestCorner)
        return false;
    std::optional<Rect> area = drawnArea(rect);
    if (box.w <= 0 || box.h <= 0 || !area)
        return true;
    // Fetched before any pixel or label is touched, so that returning false leaves nothing half
    // done.
    SDL_Texture* corners = r > 0 ? cornerTexture(r) : nullptr;
    if (r > 0 && !corners)
        return false;
    cover(*area);
    const SDL_Color c = sdlColor(color);
    // The middle band from edge to edge, and above and below it the parts between the corners.
    const SDL_Rect parts[3] = {{box.x, box.y + r, box.w, box.h - 2 * r},
                               {box.x + r, box.y, box.w - 2 * r, r},
                               {box.x + r, box.y + box.h - r, box.w - 2 * r, r}};
    // The parts do not overlap, so a translucent colour is blended once per pixel. Some can be
    // empty: a 40 by 40 box with radius 20 consists of its four corners alone.
    SDL_Rect bands[3];
    int count = 0;
    for (const SDL_Rect& part : parts)
        if (part.w > 0 && part.h > 0)
            bands[count++] = part;
    fillRects(bands, count, c);
    if (!corners)
        return true;
    // The tint is set anew for every use and need not be reset, as the discs are copied only here.
    SDL_SetTextureColorMod(corners, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(corners, c.a);
    const int right = box.x + box.w - r, bottom = box.y + box.h - r;
    const SDL_Rect quarters[4][2] = {{{0, 0, r, r}, {box.x, box.y, r, r}},
                                     {{r, 0, r, r}, {right, box.y, r, r}},
                                     {{0, r, r, r}, {box.x, bottom, r, r}},
                                     {{r, r, r, r}, {right, bottom, r, r}}};
    for (const auto& [src, dst] : quarters)
        SDL_RenderCopy(_renderer, corners, &src, &dst);
    return true;
}

void SdlPainter::fillRects(const SDL_Rect* rects, int count, SDL_Color color)
{
    if (count <= 0)
        return;
    const bool opaque = color.a == 255;
    // Only opaque colours can be written straight into the surface, because a translucent one
    // needs the pixels beneath it.
    if (opaque && _target)
        return writeRects(rects, count, color, true);
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    if (opaque)
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRects(_renderer, rects, count);
    if (opaque)
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Needs a target, which both callers check. SDL does not guard these writes, so each rectangle is
// cut to the surface, and to the clip when asked, before a pixel is stored.
void SdlPainter::writeRects(const SDL_Rect* rects, int count, SDL_Color color, bool clipped)
{
    const SDL_Rect surface{0, 0, _target->w, _target->h};
    SDL_Rect bounds = surface;
    if (clipped && _clipPixels && !SDL_IntersectRect(&*_clipPixels, &surface, &bounds))
        return;
    SDL_RenderFlush(_renderer); // what SDL still holds is drawn under the fill
    const Uint32 pixel = SDL_MapRGBA(_target->format, color.r, color.g, color.b, color.a);
    for (int i = 0; i < count; ++i)
    {
        SDL_Rect part;
        if (!SDL_IntersectRect(&rects[i], &bounds, &part))
            continue;
        // Rows are stepped in bytes by the pitch, which may be larger than the width times four;
        // only the x offset counts in pixels.
        auto* row = static_cast<Uint8*>(_target->pixels) + static_cast<ptrdiff_t>(part.y) * _target->pitch;
        for (int y = 0; y < part.h; ++y, row += _target->pitch)
            std::fill_n(reinterpret_cast<Uint32*>(row) + part.x, part.w, pixel);
    }
}

// Drops entries unused for a while, and every entry once the cache holds far too many.
template <class Map> void SdlPainter::evictUnused(Map& entries, size_t hardLimit)
{
    for (auto it = entries.begin(); it != entries.end();)
    {
        // The size is read again at every step, so dropping by number ends once the cache is down
        // to hardLimit. With 1600 texts all in use and a limit of 1536, the first 64 met go, in
        // the map's own order.
        if (_frame - it->second.lastUsed > kTextKeepFrames || entries.size() > hardLimit)
        {
            if (it->second.texture)
            {
                // The id goes together with the texture, or the destructor would destroy it a
                // second time.
                _byId.erase(it->second.info.id);
                SDL_DestroyTexture(it->second.texture);
            }
            it = entries.erase(it);
        }
        else
            ++it;
    }
}

std::optional<Rect> SdlPainter::drawnArea(const Rect& bounds) const
{
    Vec2 screen = screenSize();
    float x0 = std::max(0.f, bounds.xMin()), y0 = std::max(0.f, bounds.yMin());
    float x1 = std::min(screen.x, bounds.xMax()), y1 = std::min(screen.y, bounds.yMax());
    if (_clip)
    {
        x0 = std::max(x0, _clip->xMin());
        y0 = std::max(y0, _clip->yMin());
        x1 = std::min(x1, _clip->xMax());
        y1 = std::min(y1, _clip->yMax());
    }
    // Bounds that merely touch the edge still give an area, of zero width or height; only those
    // truly apart give nothing.
    if (x1 < x0 || y1 < y0)
        return std::nullopt;
    return Rect::fromMinMax({x0, y0}, {x1, y1});
}

// Held labels are drawn last, so one that a later shape was meant to hide would show through it.
// Any overlap therefore strikes out the whole label, judged by bounding boxes; sharing just an
// edge does not count. Only labels already held are affected, so the order of the drawing calls
// decides.
void SdlPainter::cover(const Rect& area)
{
    for (HeldLabel& label : _labels)
        if (!label.covered && area.xMin() < label.area.xMax() && label.area.xMin() < area.xMax() &&
            area.yMin() < label.area.yMax() && label.area.yMin() < area.yMax())
            label.covered = true;
}

void SdlPainter::draw(const Mesh& mesh, TextureInfo texture)
{
    // What lies wholly outside the screen or the clip costs the rasteriser nothing.
    if (mesh.empty())
        return;
    std::optional<Rect> area = drawnArea(meshBounds(mesh));
    if (!area)
        return;
    cover(*area);
    float height = screenSize().y;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vertex& v : mesh.vertices)
        vertices.push_back({{v.position.x, height - v.position.y}, sdlColor(v.color), {v.uv.x, v.uv.y}});
    SDL_Texture* sdlTexture = nullptr;
    if (texture)
    {
        auto it = _byId.find(texture.id);
        sdlTexture = it == _byId.end() ? nullptr : it->second;
    }
    // Plain upright quads leave here as a rectangle copy or fill; everything else becomes
    // triangles below.
    if (std::optional<SDL_FRect> box = uprightBox(vertices, mesh.indices))
    {
        if (sdlTexture)
            copyUpright(*box, vertices[0].color, vertices, sdlTexture, texture);
        else
        {
            const SDL_Rect pixels = pixelRect(*box);
            // A box too thin to hold a pixel centre, such as one from 10.1 to 10.4, rounds to no
            // width and passes a count of 0.
            fillRects(&pixels, pixels.w > 0 && pixels.h > 0 ? 1 : 0, vertices[0].color);
        }
        return;
    }
    SDL_RenderGeometry(_renderer, sdlTexture, vertices.data(), static_cast<int>(vertices.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

// The texture's part under the quad's uv rectangle, copied tinted: the software renderer blits it
// far faster than it maps the texture over two triangles.
void SdlPainter::copyUpright(const SDL_FRect& box, SDL_Color color, const std::vector<SDL_Vertex>& v,
                             SDL_Texture* sdlTexture, TextureInfo texture)
{
    const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
    // The uv rectangle in texture pixels, from v[1] at the top left: u from 0.25 to 0.75 of a
    // texture 100 wide gives x 25 and width 50.
    SDL_Rect src{static_cast<int>(std::lround(v[1].tex_coord.x * tw)),
                 static_cast<int>(std::lround(v[1].tex_coord.y * th)),
                 static_cast<int>(std::lround((v[2].tex_coord.x - v[1].tex_coord.x) * tw)),
                 static_cast<int>(std::lround((v[0].tex_coord.y - v[1].tex_coord.y) * th))};
    SDL_Rect dst = pixelRect(box);
    // A copy at the texture's own size stays unstretched where rounding its edges would make it a
    // pixel wider or narrower.
    if (std::fabs(box.w - static_cast<float>(src.w)) < 0.5f)
        dst.w = src.w;
    if (std::fabs(box.h - static_cast<float>(src.h)) < 0.5f)
        dst.h = src.h;
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0)
        return;
    // The texture's modulation is the copy's colour for this copy only: geometry drawn with it later
    // carries its colours in its vertices.
    SDL_SetTextureColorMod(sdlTexture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sdlTexture, color.a);
    SDL_RenderCopy(_renderer, sdlTexture, &src, &dst);
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
}

void SdlPainter::drawLabel(const Mesh& mesh, TextureInfo texture)
{
    if (mesh.empty())
        return;
    if (std::optional<Rect> area = drawnArea(meshBounds(mesh)))
    {
        // Must come before the label is added, or it would strike itself out. Of two overlapping
        // labels the later one stays.
        cover(*area);
        // The mesh and the current clip are stored with the label, since by endFrame the clip will
        // have changed.
        _labels.push_back({mesh, texture, _clip, *area});
    }
}

void SdlPainter::endFrame()
{
    // Moved out first because draw calls cover, which walks _labels: with that list empty, the
    // labels drawn here cannot affect it.
    std::vector<HeldLabel> labels = std::move(_labels);
    _labels.clear();
    for (const HeldLabel& label : labels)
        if (!label.covered)
        {
            setClip(label.clip);
            draw(label.mesh, label.texture);
        }
    setClip(std::nullopt);
}

void SdlPainter::setClip(const std::optional<Rect>& clip)
{
    if (clip == _clip)
        return;
    _clip = clip;
    _clipPixels.reset();
    if (!clip)
    {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    float height = screenSize().y;
    SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(height - clip->yMax())),
               static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
    // An empty clip rectangle would mean "no clipping" to SDL; clip to a single pixel off screen instead.
    if (r.w <= 0 || r.h <= 0)
        r = {-2, -2, 1, 1};
    // The off-screen pixel is stored too, so writeRects, which clips by itself, finds no overlap
    // and writes nothing.
    _clipPixels = r;
    SDL_RenderSetClipRect(_renderer, &r);
}

} // namespace engine
