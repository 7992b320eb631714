/*
 * Stores rasters as files of a short header and raw RGBA rows, found again through a 64-bit key.
 * The caller hashes the document once with documentHash(); fileOf() mixes the size and rows into
 * that hash to name the file. store() and load() must agree on the header, the pixel format and
 * the row length. With an empty folder path both do nothing.
 */
#include "engine/render/RasterCache.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <array>
#include <cstdio>
#include <fstream>

namespace engine
{
namespace
{
// Written first in each file and compared by load(); a change to the layout needs a new value
// here, or old files would be read as the new layout.
constexpr std::array<char, 4> kMagic{'R', 'W', 'R', '1'};
constexpr uint64_t kFnvOffset = 1469598103934665603ull, kFnvPrime = 1099511628211ull;

uint64_t mix(uint64_t hash, uint64_t value)
{
    // Takes the eight bytes lowest first. Each step depends on the hash so far, so the order of
    // the mixed values matters: 20 by 30 and 30 by 20 give different keys.
    for (int i = 0; i < 8; ++i)
        hash = (hash ^ ((value >> (8 * i)) & 0xFFu)) * kFnvPrime;
    return hash;
}

/// Empties the folder when its files add up to more than the limit.
void trim(const std::filesystem::path& folder, uintmax_t limit)
{
    std::error_code ec;
    uintmax_t total = 0;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        total += it->is_regular_file(ec) ? it->file_size(ec) : 0;
    // A folder that cannot be listed, such as one not made yet, is left alone.
    if (ec || total <= limit)
        return;
    // This removes the folder itself too; store() makes it again.
    std::filesystem::remove_all(folder, ec);
    Log::info("the art cache held " + std::to_string(total >> 20) + " MB: emptied");
}
} // namespace

RasterCache::RasterCache(std::filesystem::path folder) : _folder(std::move(folder))
{
    if (!_folder.empty())
        trim(_folder, kMostBytes);
}

uint64_t RasterCache::documentHash(std::string_view document)
{
    uint64_t hash = kFnvOffset;
    // The cast keeps bytes above 127 from being sign-extended, which would make the hash depend on
    // the platform's char.
    for (char c : document)
        hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
    return hash;
}

std::filesystem::path RasterCache::fileOf(uint64_t document, PixelSize whole, int firstRow, int rows) const
{
    uint64_t key = mix(mix(mix(mix(document, static_cast<uint64_t>(whole.width)), static_cast<uint64_t>(whole.height)),
                           static_cast<uint64_t>(firstRow)),
                       static_cast<uint64_t>(rows));
    char name[32];
    // Sixteen hex digits, ".raster" and the terminator take 24 of the 32 characters.
    std::snprintf(name, sizeof name, "%016llx.raster", static_cast<unsigned long long>(key));
    return _folder / name;
}

SDL_Surface* RasterCache::load(uint64_t document, PixelSize whole, int firstRow, int rows) const
{
    if (_folder.empty())
        return nullptr;
    // A file that did not open fails at the first read below, so it needs no check of its own.
    std::ifstream in(fileOf(document, whole, firstRow, rows), std::ios::binary);
    std::array<char, 4> magic{};
    uint32_t size[2] = {0, 0};
    if (!in.read(magic.data(), 4) || magic != kMagic || !in.read(reinterpret_cast<char*>(size), sizeof size) ||
        size[0] != static_cast<uint32_t>(whole.width) || size[1] != static_cast<uint32_t>(rows))
        return nullptr;
    SDL_Surface* raster = SDL_CreateRGBSurfaceWithFormat(0, whole.width, rows, 32, SDL_PIXELFORMAT_RGBA32);
    if (!raster)
        return nullptr;
    // Rows are packed in the file, while a surface's pitch may be wider than its pixels, so they
    // are read one by one.
    const std::streamsize row = static_cast<std::streamsize>(whole.width) * 4;
    for (int y = 0; y < rows; ++y)
        if (!in.read(static_cast<char*>(raster->pixels) + static_cast<ptrdiff_t>(y) * raster->pitch, row))
            return SDL_FreeSurface(raster), nullptr;
    return raster;
}

void RasterCache::store(uint64_t document, PixelSize whole, int firstRow, int rows, SDL_Surface* raster) const
{
    if (_folder.empty() || !raster || raster->w != whole.width || raster->h != rows)
        return;
    // The file holds one fixed byte order, the one load() creates its surface with.
    SDL_Surface* pixels = raster->format->format == SDL_PIXELFORMAT_RGBA32
                              ? raster
                              : SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_RGBA32, 0);
    if (!pixels)
        return;
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    const std::filesystem::path file = fileOf(document, whole, firstRow, rows);
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        const uint32_t size[2] = {static_cast<uint32_t>(whole.width), static_cast<uint32_t>(rows)};
        out.write(kMagic.data(), 4).write(reinterpret_cast<const char*>(size), sizeof size);
        for (int y = 0; y < rows && out; ++y)
            out.write(static_cast<const char*>(pixels->pixels) + static_cast<ptrdiff_t>(y) * pixels->pitch,
                      static_cast<std::streamsize>(whole.width) * 4);
        if (!out)
            ec = std::make_error_code(std::errc::io_error);
    }
    // Only a converted copy is freed here; the raster passed in stays the caller's.
    if (pixels != raster)
        SDL_FreeSurface(pixels);
    // Renamed whole, a raster is never read half written.
    if (!ec)
        std::filesystem::rename(part, file, ec);
    if (ec)
        std::filesystem::remove(part, ec);
}

} // namespace engine
