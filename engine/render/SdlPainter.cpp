#include "engine/render/SdlPainter.h"

#include "engine/core/Engine.h"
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
constexpr size_t kTextCacheLimit = 768;
constexpr int64_t kTextKeepFrames = 120;
constexpr size_t kShapeCacheLimit = 256;
constexpr int kLargestShape = 4096;

Uint8 channel(float v)
{
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
} // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : _renderer(renderer)
{
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

SdlPainter::~SdlPainter()
{
    for (auto& [id, texture] : _byId)
        SDL_DestroyTexture(texture);
}

void SdlPainter::beginFrame(Color clear)
{
    ++_frame;
    _labels.clear();
    setClip(std::nullopt);
    SDL_SetRenderDrawColor(_renderer, channel(clear.r), channel(clear.g), channel(clear.b), channel(clear.a));
    SDL_RenderClear(_renderer);
    if (_texts.size() > kTextCacheLimit)
        evictUnused(_texts, kTextCacheLimit * 2);
    if (_shapes.size() > kShapeCacheLimit)
        evictUnused(_shapes, kShapeCacheLimit * 2);
    _newShapes = 0;
}

Vec2 SdlPainter::screenSize() const
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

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
    auto [it, inserted] = _sprites.try_emplace(path);
    if (!inserted)
        return it->second.info;
    if (LocalImages::isLocalTexturePath(path))
        return localTexture(it->second, path);
    // Paths name files under assets/ only: one that climbs out of it is treated as missing.
    if (path.empty() || path.find("..") != std::string::npos)
        return it->second.info;
    std::filesystem::path file = Resources::assetsDir() / (path + ".png");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return {};
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface)
        return {};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    return remember(it->second, texture);
}

TextureInfo SdlPainter::localTexture(Entry& entry, const std::string& path)
{
    Engine* engine = Engine::currentOrNull();
    LocalImages* loader = engine ? engine->module<LocalImages>() : nullptr;
    SDL_Surface* surface = loader ? loader->surface(path) : nullptr;
    if (!surface)
        return {};
    return remember(entry, SDL_CreateTextureFromSurface(_renderer, surface));
}

TextureInfo SdlPainter::textTexture(const std::string& text, int pixelSize)
{
    std::string key = std::to_string(pixelSize) + '\x1f' + text;
    auto [it, inserted] = _texts.try_emplace(key);
    it->second.lastUsed = _frame;
    if (!inserted)
        return it->second.info;
    TTF_Font* font = Fonts::font(pixelSize);
    if (!font || text.empty())
        return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface)
        return {};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    return remember(it->second, texture);
}

// White inside the rounded rectangle, with a one-pixel soft edge along the corner arcs.
TextureInfo SdlPainter::roundedRectTexture(int width, int height, int radius)
{
    if (width <= 0 || height <= 0 || width > kLargestShape || height > kLargestShape)
        return {};
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    const uint64_t key =
        (static_cast<uint64_t>(width) << 40) | (static_cast<uint64_t>(height) << 20) | static_cast<uint64_t>(radius);
    auto found = _shapes.find(key);
    if (found != _shapes.end())
    {
        found->second.lastUsed = _frame;
        return found->second.info;
    }
    if (_newShapes >= kNewShapesPerFrame)
        return {};
    ++_newShapes;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return {};
    const float r = static_cast<float>(radius);
    for (int y = 0; y < height; ++y)
    {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        // The distance into the corner square along each axis (0 outside the corners).
        const float dy = std::max({0.f, r - (static_cast<float>(y) + 0.5f),
                                   (static_cast<float>(y) + 0.5f) - (static_cast<float>(height) - r)});
        for (int x = 0; x < width; ++x)
        {
            const float dx = std::max({0.f, r - (static_cast<float>(x) + 0.5f),
                                       (static_cast<float>(x) + 0.5f) - (static_cast<float>(width) - r)});
            const float coverage = std::clamp(r + 0.5f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            row[x] = (static_cast<Uint32>(channel(dx > 0.f && dy > 0.f ? coverage : 1.f)) << 24) | 0x00FFFFFFu;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    SDL_FreeSurface(surface);
    Entry& entry = _shapes[key];
    entry.lastUsed = _frame;
    return remember(entry, texture);
}

// Drops entries unused for a while, and every entry once the cache holds far too many.
template <class Map> void SdlPainter::evictUnused(Map& entries, size_t hardLimit)
{
    for (auto it = entries.begin(); it != entries.end();)
    {
        if (_frame - it->second.lastUsed > kTextKeepFrames || entries.size() > hardLimit)
        {
            if (it->second.texture)
            {
                _byId.erase(it->second.info.id);
                SDL_DestroyTexture(it->second.texture);
            }
            it = entries.erase(it);
        }
        else
            ++it;
    }
}

std::optional<Rect> SdlPainter::drawnArea(const Mesh& mesh) const
{
    Vec2 screen = screenSize();
    float x0 = 0.f, y0 = 0.f, x1 = screen.x, y1 = screen.y;
    if (_clip)
    {
        x0 = std::max(x0, _clip->xMin());
        y0 = std::max(y0, _clip->yMin());
        x1 = std::min(x1, _clip->xMax());
        y1 = std::min(y1, _clip->yMax());
    }
    float lo[2] = {mesh.vertices[0].position.x, mesh.vertices[0].position.y}, hi[2] = {lo[0], lo[1]};
    for (const Vertex& v : mesh.vertices)
    {
        lo[0] = std::min(lo[0], v.position.x), hi[0] = std::max(hi[0], v.position.x);
        lo[1] = std::min(lo[1], v.position.y), hi[1] = std::max(hi[1], v.position.y);
    }
    x0 = std::max(x0, lo[0]), y0 = std::max(y0, lo[1]);
    x1 = std::min(x1, hi[0]), y1 = std::min(y1, hi[1]);
    if (x1 < x0 || y1 < y0)
        return std::nullopt;
    return Rect::fromMinMax({x0, y0}, {x1, y1});
}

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
    std::optional<Rect> area = drawnArea(mesh);
    if (!area)
        return;
    cover(*area);
    float height = screenSize().y;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vertex& v : mesh.vertices)
    {
        SDL_Color c{channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)};
        vertices.push_back({{v.position.x, height - v.position.y}, c, {v.uv.x, v.uv.y}});
    }
    SDL_Texture* sdlTexture = nullptr;
    if (texture)
    {
        auto it = _byId.find(texture.id);
        sdlTexture = it == _byId.end() ? nullptr : it->second;
    }
    if (sdlTexture && copyUpright(vertices, mesh, sdlTexture, texture))
        return;
    SDL_RenderGeometry(_renderer, sdlTexture, vertices.data(), static_cast<int>(vertices.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

// An upright quad of one colour is copied as a rectangle: the software renderer blits it far faster
// than it maps the texture over two triangles.
bool SdlPainter::copyUpright(const std::vector<SDL_Vertex>& v, const Mesh& mesh, SDL_Texture* sdlTexture,
                             TextureInfo texture)
{
    if (v.size() != 4 || mesh.indices.size() != 6)
        return false;
    const auto same = [](const SDL_Color& a, const SDL_Color& b)
    { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    if (!same(v[0].color, v[1].color) || !same(v[0].color, v[2].color) || !same(v[0].color, v[3].color))
        return false;
    // mesh.quad order: bottom left, top left, top right, bottom right.
    if (v[0].position.x != v[1].position.x || v[2].position.x != v[3].position.x ||
        v[1].position.y != v[2].position.y || v[0].position.y != v[3].position.y)
        return false;
    SDL_FRect dst{v[1].position.x, v[1].position.y, v[2].position.x - v[1].position.x,
                  v[0].position.y - v[1].position.y};
    if (dst.w <= 0.f || dst.h <= 0.f)
        return false;
    const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
    SDL_Rect src{static_cast<int>(std::lround(v[1].tex_coord.x * tw)),
                 static_cast<int>(std::lround(v[1].tex_coord.y * th)),
                 static_cast<int>(std::lround((v[2].tex_coord.x - v[1].tex_coord.x) * tw)),
                 static_cast<int>(std::lround((v[0].tex_coord.y - v[1].tex_coord.y) * th))};
    if (src.w <= 0 || src.h <= 0)
        return false;
    // The texture's modulation is the copy's colour for this copy only: geometry drawn with it later
    // carries its colours in its vertices.
    SDL_SetTextureColorMod(sdlTexture, v[0].color.r, v[0].color.g, v[0].color.b);
    SDL_SetTextureAlphaMod(sdlTexture, v[0].color.a);
    SDL_RenderCopyF(_renderer, sdlTexture, &src, &dst);
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
    return true;
}

void SdlPainter::drawLabel(const Mesh& mesh, TextureInfo texture)
{
    if (mesh.empty())
        return;
    if (std::optional<Rect> area = drawnArea(mesh))
    {
        cover(*area);
        _labels.push_back({mesh, texture, _clip, *area});
    }
}

void SdlPainter::endFrame()
{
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
    SDL_RenderSetClipRect(_renderer, &r);
}

} // namespace engine
