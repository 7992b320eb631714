#include "engine/render/SvgArt.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine
{
namespace
{
/// The value of attribute `name` inside the tag text, or empty. Names match whole: "width" does
/// not match "stroke-width".
std::string_view attribute(std::string_view tag, std::string_view name)
{
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1))
    {
        const bool whole = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t eq = tag.find_first_not_of(" \t\r\n", at + name.size());
        if (!whole || eq == std::string_view::npos || tag[eq] != '=')
            continue;
        const size_t open = tag.find_first_of("\"'", eq);
        const size_t close = open == std::string_view::npos ? open : tag.find(tag[open], open + 1);
        if (close == std::string_view::npos)
            return {};
        return tag.substr(open + 1, close - open - 1);
    }
    return {};
}

/// The leading number of the text (units such as "px" after it are ignored); 0 when there is none.
float number(std::string_view& text)
{
    const size_t start = text.find_first_not_of(" \t\r\n,");
    if (start == std::string_view::npos)
        return text = {}, 0.f;
    float value = 0.f;
    auto [end, ec] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return ec == std::errc() && std::isfinite(value) ? value : 0.f;
}

int roundUpToStep(float side)
{
    // Steps of 2^(1/4) from 8 pixels; the smallest sizes are kept exact.
    if (side <= 8.f)
        return std::max(1, static_cast<int>(std::ceil(side)));
    const float steps = std::ceil(4.f * std::log2(side / 8.f) - 1e-4f);
    const int rounded = static_cast<int>(std::ceil(8.f * std::exp2(steps / 4.f) - 1e-3f));
    return std::min(rounded, SvgArt::kLargestSide);
}
} // namespace

std::optional<SvgArt> SvgArt::load(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<Vec2> size = documentSize(document);
    if (!size)
        return std::nullopt;
    return SvgArt(std::move(document), *size);
}

std::optional<Vec2> SvgArt::documentSize(std::string_view document)
{
    const size_t open = document.find("<svg");
    const size_t close = open == std::string_view::npos ? open : document.find('>', open);
    if (close == std::string_view::npos)
        return std::nullopt;
    const std::string_view tag = document.substr(open, close - open);
    std::string_view width = attribute(tag, "width"), height = attribute(tag, "height");
    Vec2 size{number(width), number(height)};
    if (size.x <= 0.f || size.y <= 0.f)
    {
        std::string_view box = attribute(tag, "viewBox");
        number(box), number(box);
        size = {number(box), number(box)};
    }
    if (size.x <= 0.f || size.y <= 0.f)
        return std::nullopt;
    return size;
}

PixelSize SvgArt::rasterSize(Vec2 drawn)
{
    return {roundUpToStep(std::max(drawn.x, 1.f)), roundUpToStep(std::max(drawn.y, 1.f))};
}

SDL_Surface* SvgArt::rasterise(PixelSize size) const
{
    SDL_RWops* source = SDL_RWFromConstMem(_document.data(), static_cast<int>(_document.size()));
    if (!source)
        return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, size.width, size.height);
    SDL_RWclose(source);
    return surface;
}

} // namespace engine
