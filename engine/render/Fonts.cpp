/*
 * Opens fonts on demand into a cache keyed by pixel size and answers text metrics from them. The
 * first failure to start the library or open the font turns it off for good, and the metrics then
 * fall back to fixed ratios of the pixel size.
 */
#include "engine/render/Fonts.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>

namespace engine
{
namespace
{
struct FontCloser
{
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

struct FontCache
{
    bool initialised = false;
    bool failed = false;
    std::map<int, std::unique_ptr<TTF_Font, FontCloser>> fonts;
};

FontCache& cache()
{
    static FontCache c;
    return c;
}

size_t codePoints(const std::string& s)
{
    // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts once.
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
} // namespace

TTF_Font* Fonts::font(int pixelSize)
{
    FontCache& c = cache();
    if (c.failed)
        return nullptr;
    if (!c.initialised)
    {
        if (TTF_WasInit() == 0 && TTF_Init() != 0)
        {
            c.failed = true;
            Log::error(std::string("text drawing is off: SDL_ttf did not start: ") + TTF_GetError());
            return nullptr;
        }
        c.initialised = true;
    }
    // Clamped before the lookup, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto it = c.fonts.find(pixelSize);
    if (it != c.fonts.end())
        return it->second.get();
    TTF_Font* f = TTF_OpenFont(kRegularPath, pixelSize);
    if (!f)
    {
        // Applies to every size, including those already open, and avoids retrying on each call.
        c.failed = true;
        Log::error(std::string("text drawing is off: cannot open ") + kRegularPath + ": " + TTF_GetError());
        return nullptr;
    }
    c.fonts.emplace(pixelSize, std::unique_ptr<TTF_Font, FontCloser>(f));
    return f;
}

bool Fonts::available()
{
    // Really opens size 16, so the first call may start the library or log the failure.
    return font(16) != nullptr;
}

Vec2 Fonts::measure(const std::string& text, int pixelSize)
{
    TTF_Font* f = font(pixelSize);
    int w = 0, h = 0;
    if (f && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0)
        return {static_cast<float>(w), static_cast<float>(h)};
    // Four characters at size 20 are estimated as 44 wide and 23.4 high.
    return {0.55f * pixelSize * static_cast<float>(codePoints(text)), lineHeight(pixelSize)};
}

float Fonts::lineHeight(int pixelSize)
{
    TTF_Font* f = font(pixelSize);
    return f ? static_cast<float>(TTF_FontHeight(f)) : 1.17f * static_cast<float>(pixelSize);
}

float Fonts::ascent(int pixelSize)
{
    TTF_Font* f = font(pixelSize);
    return f ? static_cast<float>(TTF_FontAscent(f)) : 0.93f * static_cast<float>(pixelSize);
}

} // namespace engine
