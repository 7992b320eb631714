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
    /// The raster size for a drawn size (pixels): each side rounded to whole pixels, so that the
    /// raster is copied unstretched; at least 1, and at most kLargestSide wide (a wider one is
    /// scaled down, its aspect kept).
    static PixelSize rasterSize(Vec2 drawn);
    static constexpr int kLargestSide = 2048;

    Vec2 size() const { return _size; }
    const std::string& document() const { return _document; }
    /// A new surface (the caller frees it) of the rows [firstRow, firstRow + rows) of the document
    /// stretched over `whole` pixels, all of them when `rows` is 0; nullptr when SDL2_image cannot
    /// rasterise it.
    SDL_Surface* rasterise(PixelSize whole, int firstRow = 0, int rows = 0) const;

private:
    struct Box
    {
        float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    };
    SvgArt(std::string document, Vec2 size, Box viewBox, size_t tagEnd)
        : _document(std::move(document)), _size(size), _viewBox(viewBox), _tagEnd(tagEnd)
    {
    }
    std::string _document;
    Vec2 _size;
    Box _viewBox;   // the user space the document draws in
    size_t _tagEnd; // where the <svg> element's '>' stands
};

} // namespace engine
