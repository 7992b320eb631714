#pragma once
// A vector sprite: the SVG document of assets/<path>.svg, read once, with its own size (from the
// <svg> element), rasterised by SDL2_image at the sizes the painter asks for.
#include "engine/core/Vector.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine
{

struct PixelSize
{
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

class SvgArt
{
public:
    /// The document of the file; nullopt when it cannot be read or names no size of its own.
    static std::optional<SvgArt> load(const std::filesystem::path& file);
    /// The size the <svg> element gives: its width and height, else its viewBox's; nullopt when
    /// neither is a positive number.
    static std::optional<Vec2> documentSize(std::string_view document);
    /// The raster size for a drawn size (pixels): each side rounded up to the next step of a
    /// geometric series (about 19 % apart), so that a scale animation makes a few rasters, not one
    /// a frame; at least 1 and at most kLargestSide.
    static PixelSize rasterSize(Vec2 drawn);
    static constexpr int kLargestSide = 2048;

    Vec2 size() const { return _size; }
    /// A new surface of the document fitted into that size, its aspect kept (the caller frees it);
    /// nullptr when SDL2_image cannot rasterise it.
    SDL_Surface* rasterise(PixelSize size) const;

private:
    SvgArt(std::string document, Vec2 size) : _document(std::move(document)), _size(size) {}
    std::string _document;
    Vec2 _size;
};

} // namespace engine
