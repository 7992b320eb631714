/*
 * Reads an SVG document as text, finds its size and viewBox by searching the svg element's opening
 * tag, and rasterises a chosen run of its rows. No XML parser is involved: load() remembers where
 * the tag ends, and rasterise() splices new size and view attributes in there before SDL2_image
 * reads the text. The splice is made on a copy, so one loaded document serves many sizes.
 */
#include "engine/render/SvgArt.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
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
    // In stroke-width="2" width="40" the first hit for "width" follows a hyphen and is passed
    // over; the second follows a space and gives 40.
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
    // Consumes what it reads, so repeated calls on "0 0 24 32" give 0, 0, 24 and 32. Text that is
    // no number stays in place, and further calls give 0 again.
    const size_t start = text.find_first_not_of(" \t\r\n,");
    if (start == std::string_view::npos)
        return text = {}, 0.f;
    float value = 0.f;
    auto [end, ec] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return ec == std::errc() && std::isfinite(value) ? value : 0.f;
}

/// The position of the '>' that ends the <svg> element, npos without one.
size_t svgTagEnd(std::string_view document)
{
    const size_t open = document.find("<svg");
    return open == std::string_view::npos ? open : document.find('>', open);
}

std::string decimal(float value)
{
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
    return std::string(text, static_cast<size_t>(std::max(length, 0)));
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
    // documentSize() has succeeded, so the tag and its end both exist and this index is valid.
    const size_t end = svgTagEnd(document);
    std::string_view box = attribute(std::string_view(document).substr(0, end), "viewBox");
    // Braces evaluate left to right, so x, y, width and height take their numbers in order. A
    // missing viewBox yields zeros, and the document's size takes its place.
    Box viewBox{number(box), number(box), number(box), number(box)};
    if (viewBox.width <= 0.f || viewBox.height <= 0.f)
        viewBox = {0.f, 0.f, size->x, size->y};
    return SvgArt(std::move(document), *size, viewBox, end);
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
        // Skips the viewBox's x and y. With no width given and a viewBox of "0 0 24 32" the size
        // is 24 x 32; one missing side replaces both.
        number(box), number(box);
        size = {number(box), number(box)};
    }
    if (size.x <= 0.f || size.y <= 0.f)
        return std::nullopt;
    return size;
}

PixelSize SvgArt::rasterSize(Vec2 drawn)
{
    Vec2 side{std::max(drawn.x, 1.f), std::max(drawn.y, 1.f)};
    if (side.x > static_cast<float>(kLargestSide))
        side = side * (static_cast<float>(kLargestSide) / side.x);
    // Scaling can push a thin side under half a pixel: 5000 x 1 shrinks to 2048 x 0.41, which
    // rounds to 0 and is raised to 1.
    return {std::max(1, static_cast<int>(std::lround(side.x))), std::max(1, static_cast<int>(std::lround(side.y)))};
}

SDL_Surface* SvgArt::rasterise(PixelSize whole, int firstRow, int rows) const
{
    if (rows <= 0)
        firstRow = 0, rows = whole.height;
    // The element gets the raster's size in pixels and a view of just those rows, stretched: the
    // later of two equal attributes wins, so the document's own stay as they are before them.
    const float rowHeight = _viewBox.height / static_cast<float>(whole.height);
    // With a viewBox 100 high drawn 1000 pixels tall, rows 512 to 999 get a view that starts 51.2
    // down and is 48.8 high.
    std::string view = " width=\"" + std::to_string(whole.width) + "\" height=\"" + std::to_string(rows) +
                       "\" preserveAspectRatio=\"none\" viewBox=\"" + decimal(_viewBox.x) + " " +
                       decimal(_viewBox.y + rowHeight * static_cast<float>(firstRow)) + " " + decimal(_viewBox.width) +
                       " " + decimal(rowHeight * static_cast<float>(rows)) + "\"";
    std::string document = _document;
    // A self-closing tag must keep its slash next to the bracket, so there the attributes go in
    // before the slash.
    document.insert(document[_tagEnd - 1] == '/' ? _tagEnd - 1 : _tagEnd, view);
    // SDL reads this memory in place, so the copy has to live until the source is closed.
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (!source)
        return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, whole.width, rows);
    SDL_RWclose(source);
    return surface;
}

} // namespace engine
