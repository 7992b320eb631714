/*
 * Draws what SceneDrawer shows into an off-screen surface and lists the texts that stay readable,
 * with their ink rectangles and contrast, so that tests can look for overlaps. SceneDrawer uses
 * TextRecorder as its painter: textTexture() measures a text's ink under its texture id, and the
 * draw calls look that id up. The result depends on draw order: a text's background is sampled
 * before the text itself is drawn, and a later solid shape trims or hides the texts recorded
 * before it. Screen y runs up, while surface rows and texture v run down.
 */
#include "support/ui/DrawnTexts.h"

#include "engine/render/Fonts.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/SdlPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace engine::test
{
namespace
{
/// The part of a text texture that its glyphs cover, in texture coordinates (v down), or nothing
/// for a text without ink (blanks).
std::optional<Rect> inkOf(const std::string& text, int pixelSize)
{
    TTF_Font* font = Fonts::font(pixelSize);
    SDL_Surface* rendered = font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!rendered)
        return std::nullopt;
    // A fixed 32-bit layout lets the loop below read alpha as the top byte of each pixel.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb)
        return std::nullopt;
    // The minima start past the last pixel and the maxima at -1, so x1 is still negative after the
    // scan when no pixel counted as ink.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y)
    {
        // The pitch is in bytes and may include padding, so the row is found before the cast to
        // pixels.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) > 64u)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    const float w = static_cast<float>(argb->w), h = static_cast<float>(argb->h);
    SDL_FreeSurface(argb);
    if (x1 < 0)
        return std::nullopt;
    // The maxima are the last inked pixels, so one is added to reach their far edge: ink in
    // columns 10 to 89 of a texture 100 wide gives 0.1 to 0.9.
    return Rect::fromMinMax({static_cast<float>(x0) / w, static_cast<float>(y0) / h},
                            {static_cast<float>(x1 + 1) / w, static_cast<float>(y1 + 1) / h});
}

bool empty(const Rect& r)
{
    return r.width <= 0.f || r.height <= 0.f;
}

/// Draws through a real painter (so textures resolve as they do on screen) and records the texts.
class TextRecorder final : public Painter
{
public:
    explicit TextRecorder(Vec2 screen) : _screen(screen)
    {
        // At least one pixel each way, so that a zero screen size still asks for a valid surface.
        // If a step here fails, the painter stays null and ready() is false; begin() and end()
        // must not be called then.
        _surface =
            SDL_CreateRGBSurfaceWithFormat(0, std::max(1, static_cast<int>(screen.x)),
                                           std::max(1, static_cast<int>(screen.y)), 32, SDL_PIXELFORMAT_ARGB8888);
        _renderer = _surface ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
        if (_renderer)
            _painter = std::make_unique<SdlPainter>(_renderer, _surface);
    }
    ~TextRecorder() override
    {
        // Torn down in reverse order of creation: the painter was made from the renderer, and the
        // renderer draws into the surface.
        _painter.reset();
        if (_renderer)
            SDL_DestroyRenderer(_renderer);
        if (_surface)
            SDL_FreeSurface(_surface);
    }
    TextRecorder(const TextRecorder&) = delete;
    TextRecorder& operator=(const TextRecorder&) = delete;

    bool ready() const { return _painter != nullptr; }
    void begin() { _painter->beginFrame(SceneDrawer::clearColor()); }
    void end() { _painter->endFrame(); }
    Vec2 screenSize() const override { return _screen; }
    TextureInfo texture(const std::string& path) override { return _painter->texture(path); }
    TextureInfo textureAt(const std::string& path, Vec2 drawnPixels) override
    {
        return _painter->textureAt(path, drawnPixels);
    }
    std::optional<std::vector<TextureBand>> bands(const std::string& path, const Quad& quad) override
    {
        return _painter->bands(path, quad);
    }
    Vec2 naturalSize(const std::string& path) override { return _painter->naturalSize(path); }
    TextureInfo textTexture(const std::string& text, int pixelSize) override
    {
        TextureInfo info = _painter->textTexture(text, pixelSize);
        // The draw calls receive only a texture, so its text and ink are kept here under the id. A
        // text shown again with the same id is not measured twice.
        if (info && !_texts.count(info.id))
            _texts.emplace(info.id, Known{text, inkOf(text, pixelSize)});
        return info;
    }
    void draw(const Mesh& mesh, TextureInfo texture) override { drawAndRecord(mesh, texture, false); }
    void drawLabel(const Mesh& mesh, TextureInfo texture) override { drawAndRecord(mesh, texture, true); }
    void setClip(const std::optional<Rect>& clip) override
    {
        // Kept here as well as passed on, because visibleArea() cuts both recorded texts and
        // covering shapes to it.
        _clip = clip;
        _painter->setClip(clip);
    }

    // The texts still visible, in the order they were drawn.
    std::vector<DrawnText> texts() const
    {
        std::vector<DrawnText> shown;
        for (const Recorded& r : _recorded)
            if (!r.hidden)
                shown.push_back(r.drawn);
        return shown;
    }

private:
    // What a texture id stands for; the ink is empty for a blank text, which record() then skips.
    struct Known
    {
        std::string text;
        std::optional<Rect> ink;
    };
    // A hidden text stays in the list but is skipped by later covering and left out of texts().
    struct Recorded
    {
        DrawnText drawn;
        bool hidden = false;
    };

    // Sorts each mesh into a text to record, an untextured solid shape that covers earlier texts,
    // or neither, such as an image, which is only drawn. Recording must come before drawing:
    // otherwise backgroundIn() would read the text's own pixels as its background.
    void drawAndRecord(const Mesh& mesh, TextureInfo texture, bool label)
    {
        if (mesh.vertices.empty())
            return;
        if (auto it = texture ? _texts.find(texture.id) : _texts.end(); it != _texts.end())
            record(mesh, it->second, label);
        else if (!texture && opaque(mesh))
            cover(bounds(mesh));
        // Labels are drawn at once here, so that the pixels under every later text are as drawn.
        _painter->draw(mesh, texture);
    }
    /// The median colour of the surface's pixels in the screen rectangle (as drawn so far).
    Color backgroundIn(const Rect& area) const
    {
        // SDL may batch draw commands; without the flush the surface could lack shapes already
        // drawn.
        SDL_RenderFlush(_renderer);
        std::vector<Color> pixels;
        // Rounded outwards to whole pixels and kept inside the surface, with y turned over: on a
        // surface 100 high, y from 10 to 30 becomes rows 70 to 90.
        const int x0 = std::max(0, static_cast<int>(std::floor(area.xMin())));
        const int x1 = std::min(_surface->w, static_cast<int>(std::ceil(area.xMax())));
        const int y0 = std::max(0, _surface->h - static_cast<int>(std::ceil(area.yMax())));
        const int y1 = std::min(_surface->h, _surface->h - static_cast<int>(std::floor(area.yMin())));
        for (int y = y0; y < y1; ++y)
        {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch);
            for (int x = x0; x < x1; ++x)
                pixels.push_back(Color{static_cast<float>((row[x] >> 16) & 0xFF) / 255.f,
                                       static_cast<float>((row[x] >> 8) & 0xFF) / 255.f,
                                       static_cast<float>(row[x] & 0xFF) / 255.f, 1.f});
        }
        if (pixels.empty())
            return Color{0.f, 0.f, 0.f, 1.f};
        // nth_element puts the median by luminance in place without a full sort; of four pixels it
        // is the third darkest. Unlike an average, it is a colour that really occurs, and a few
        // stray pixels hardly move it.
        auto middle = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2);
        std::nth_element(pixels.begin(), middle, pixels.end(),
                         [](Color a, Color b) { return a.luminance() < b.luminance(); });
        return *middle;
    }
    /// The text's colour (its vertex colour over the white glyphs) blended over the background.
    static double contrastOver(const Mesh& mesh, Color background)
    {
        const Color c = mesh.vertices[0].color;
        // White at alpha 0.5 over black mixes to 0.5 in each channel, and it is this grey that is
        // compared with the black.
        const auto mix = [&](float text, float behind) { return c.a * text + (1.f - c.a) * behind; };
        return contrastRatio(Color{mix(c.r, background.r), mix(c.g, background.g), mix(c.b, background.b), 1.f},
                             background);
    }

    // Needs at least one vertex; drawAndRecord() has already turned empty meshes away.
    static Rect bounds(const Mesh& mesh)
    {
        Vec2 lo = mesh.vertices[0].position, hi = lo;
        for (const Vertex& v : mesh.vertices)
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)},
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        return Rect::fromMinMax(lo, hi);
    }
    /// Panels and dimmers of at least half opacity put what lies under them behind.
    static bool opaque(const Mesh& mesh)
    {
        // One vertex below 0.5 is enough to make the shape not cover, as in a gradient that fades
        // out.
        return std::all_of(mesh.vertices.begin(), mesh.vertices.end(),
                           [](const Vertex& v) { return v.color.a >= 0.5f; });
    }
    // The part of a rectangle inside both the screen and the current clip, if one is set.
    Rect visibleArea(const Rect& r) const
    {
        Rect shown = Rect::intersect(r, {0.f, 0.f, _screen.x, _screen.y});
        return _clip ? Rect::intersect(shown, *_clip) : shown;
    }

    /// A text quad: its ink mapped from texture coordinates (v down) onto the quad's screen bounds.
    void record(const Mesh& mesh, const Known& known, bool label)
    {
        // A text drawn at under 40 % opacity is a glow or a fade, not one to read.
        if (!known.ink ||
            std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [](const Vertex& v) { return v.color.a < 0.4f; }))
            return;
        // The quad may show only part of its texture, so ink outside its uv range is dropped
        // before mapping.
        Vec2 uvLo = mesh.vertices[0].uv, uvHi = uvLo;
        for (const Vertex& v : mesh.vertices)
            uvLo = {std::min(uvLo.x, v.uv.x), std::min(uvLo.y, v.uv.y)},
            uvHi = {std::max(uvHi.x, v.uv.x), std::max(uvHi.y, v.uv.y)};
        const Rect uv = Rect::fromMinMax(uvLo, uvHi);
        const Rect ink = Rect::intersect(*known.ink, uv);
        if (empty(uv) || empty(ink))
            return;
        const Rect quad = bounds(mesh);
        // Linear from uv to screen, with v turned over. For a quad at x 100, y 50, 200 wide and 40
        // high with uv from 0 to 1, u 0.1 lands at x 120 and v 0.25 at y 80.
        auto x = [&](float u) { return quad.x + (u - uv.x) / uv.width * quad.width; };
        auto y = [&](float v) { return quad.yMax() - (v - uv.y) / uv.height * quad.height; };
        // The largest v is the lowest point on screen, so the ink's yMax supplies the bottom edge.
        const Rect onScreen =
            visibleArea(Rect::fromMinMax({x(ink.xMin()), y(ink.yMax())}, {x(ink.xMax()), y(ink.yMin())}));
        if (!empty(onScreen))
            _recorded.push_back(
                {{known.text, onScreen, contrastOver(mesh, backgroundIn(onScreen)), label, false}, false});
    }
    /// A covering shape hides what it covers of the texts drawn before it: the whole text, or the
    /// side it covers across the text's full height or width (the inset keeps a rounded
    /// placeholder's corners out).
    void cover(const Rect& shape)
    {
        // A side that reaches the screen's edge covers up to it.
        const float inset = std::min(std::min(shape.width, shape.height) * 0.06f, 8.f);
        // The inset is 6 % of the shorter side, at most 8 pixels: a 100 x 50 panel is taken in by
        // 3, a 400 x 300 one by 8 rather than 18.
        const float x0 = shape.xMin() <= 0.f ? shape.xMin() : shape.xMin() + inset;
        const float y0 = shape.yMin() <= 0.f ? shape.yMin() : shape.yMin() + inset;
        const float x1 = shape.xMax() >= _screen.x ? shape.xMax() : shape.xMax() - inset;
        const float y1 = shape.yMax() >= _screen.y ? shape.yMax() : shape.yMax() - inset;
        const Rect inner = Rect::fromMinMax({x0, y0}, {x1, y1});
        // Cut to the clip only after the inset, so that a side cut off by the clip covers right up
        // to it.
        const Rect covering = visibleArea(inner);
        if (empty(covering))
            return;
        for (Recorded& r : _recorded)
            if (!r.hidden)
            {
                // The ink shrinks with each shape, so several shapes that each cover one side can
                // hide a text together. coveredInPart stays set once any of them has trimmed it.
                const Rect left = uncovered(r.drawn.ink, covering);
                r.drawn.coveredInPart = r.drawn.coveredInPart || !(left == r.drawn.ink);
                r.drawn.ink = left;
                r.hidden = r.drawn.ink.width < 2.f || r.drawn.ink.height < 2.f; // a sliver is hidden
            }
    }
    // Returns what is left of the ink as a single rectangle. A shape over a corner or across the
    // middle would leave something that is not one rectangle, so the ink then comes back
    // unchanged.
    static Rect uncovered(const Rect& ink, const Rect& c)
    {
        if (empty(Rect::intersect(ink, c)))
            return ink;
        float x0 = ink.xMin(), x1 = ink.xMax(), y0 = ink.yMin(), y1 = ink.yMax();
        // Covered over its full height: trim the left or right side. Ink from x 10 to 110 under a
        // shape from 0 to 50 keeps 50 to 110. A shape past both ends takes the first branch, where
        // min stops x0 at x1; the width is then zero and cover() hides the text.
        if (c.yMin() <= y0 && c.yMax() >= y1)
        {
            if (c.xMin() <= x0)
                x0 = std::min(c.xMax(), x1);
            else if (c.xMax() >= x1)
                x1 = std::max(c.xMin(), x0);
        }
        else if (c.xMin() <= x0 && c.xMax() >= x1)
        {
            // The same trimming for a shape across the full width, here from the bottom or the
            // top.
            if (c.yMin() <= y0)
                y0 = std::min(c.yMax(), y1);
            else if (c.yMax() >= y1)
                y1 = std::max(c.yMin(), y0);
        }
        return Rect::fromMinMax({x0, y0}, {x1, y1});
    }

    Vec2 _screen;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlPainter> _painter;
    std::optional<Rect> _clip;
    // Texts by texture id, filled by textTexture() and read when a mesh is drawn.
    std::unordered_map<int, Known> _texts;
    // In draw order, so a covering shape reaches only the texts already in the list.
    std::vector<Recorded> _recorded;
};
} // namespace

std::vector<DrawnText> drawnTexts(Vec2 screenSize)
{
    TextRecorder recorder(screenSize);
    // An empty list therefore means either that no readable text was drawn or that the surface,
    // renderer or painter could not be set up.
    if (!recorder.ready())
        return {};
    recorder.begin();
    SceneDrawer::draw(recorder);
    recorder.end();
    return recorder.texts();
}

double contrastRatio(Color a, Color b)
{
    return Color::contrast(a, b);
}

std::vector<TextPair> overlappingTexts(const std::vector<DrawnText>& texts, float slack)
{
    std::vector<TextPair> pairs;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
        {
            const Rect both = Rect::intersect(texts[i].ink, texts[j].ink);
            if (both.width > slack && both.height > slack)
                pairs.emplace_back(texts[i], texts[j]);
        }
    return pairs;
}

std::string describe(const std::vector<TextPair>& pairs)
{
    std::ostringstream out;
    for (const auto& [a, b] : pairs)
    {
        // The pair holds only the two texts, so their overlap is worked out again for the message.
        const Rect both = Rect::intersect(a.ink, b.ink);
        out << '"' << a.text << "\" over \"" << b.text << "\" at (" << both.x << ", " << both.y << ", " << both.width
            << " x " << both.height << ")\n";
    }
    return out.str();
}

// A text counts as inside when any part of its ink overlaps the area; it is returned with its
// whole ink, not cut to the area.
std::vector<DrawnText> textsIn(const std::vector<DrawnText>& texts, const Rect& area)
{
    std::vector<DrawnText> inside;
    for (const DrawnText& t : texts)
        if (!empty(Rect::intersect(t.ink, area)))
            inside.push_back(t);
    return inside;
}

} // namespace engine::test
