#pragma once
// Rasters of vector sprites kept on disk between runs, so that a start after the first reads its
// art instead of rasterising it again: one file a raster, named after a hash of the document, the
// size and the rows, and its pixels. A file that does not read whole is ignored and made anew; a
// folder grown past kMostBytes is emptied when the cache opens.
#include "engine/render/SvgArt.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

struct SDL_Surface;

namespace engine
{

class RasterCache
{
public:
    /// A cache in the folder (made when first written); an empty path keeps nothing.
    explicit RasterCache(std::filesystem::path folder);

    /// A hash of the document's text, which keys its rasters.
    static uint64_t documentHash(std::string_view document);
    /// The kept raster (the caller frees it) of those rows of the document at that size; nullptr
    /// when none is kept or it does not read.
    SDL_Surface* load(uint64_t document, PixelSize whole, int firstRow, int rows) const;
    /// Keeps the raster; a failure to write only loses the copy.
    void store(uint64_t document, PixelSize whole, int firstRow, int rows, SDL_Surface* raster) const;

    static constexpr uintmax_t kMostBytes = 64u << 20;

private:
    std::filesystem::path fileOf(uint64_t document, PixelSize whole, int firstRow, int rows) const;
    std::filesystem::path _folder;
};

} // namespace engine
