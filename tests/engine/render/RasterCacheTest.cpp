// The raster cache: what one run keeps, a later run reads pixel for pixel; a file that is cut short
// or belongs to another document or size is not taken, and a painter given the folder uses it.
#include "engine/render/RasterCache.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SpriteArt.h"
#include "support/MediaFixture.h"
#include "support/ui/UiTestBed.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

const std::string kBox = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"40\" viewBox=\"0 0 60 40\">"
                         "<rect x=\"3\" y=\"3\" width=\"54\" height=\"34\" fill=\"#47A85E\" stroke=\"#1A1625\" "
                         "stroke-width=\"6\"/></svg>";

struct SurfaceDeleter
{
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

bool samePixels(SDL_Surface* a, SDL_Surface* b)
{
    if (!a || !b || a->w != b->w || a->h != b->h)
        return false;
    Surface ca(SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0)),
        cb(SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGBA32, 0));
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<char*>(ca->pixels) + y * ca->pitch, static_cast<char*>(cb->pixels) + y * cb->pitch,
                        static_cast<size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

class RasterCacheTest : public testsupport::MediaFixture
{
protected:
    fs::path folder() { return assetsDir().parent_path() / "data" / "cache" / "art"; }
};

TEST_F(RasterCacheTest, AKeptRasterReadsBackAsItWasAndOnlyForItsDocumentAndRows)
{
    const RasterCache cache(folder());
    const uint64_t document = RasterCache::documentHash(kBox);
    std::ofstream(assetsDir() / "box.svg") << kBox;
    std::optional<SvgArt> art = SvgArt::load(assetsDir() / "box.svg");
    ASSERT_TRUE(art);
    Surface made(art->rasterise({60, 40}, 10, 20));
    ASSERT_TRUE(made);
    EXPECT_EQ(cache.load(document, {60, 40}, 10, 20), nullptr) << "nothing kept yet";
    cache.store(document, {60, 40}, 10, 20, made.get());
    Surface read(cache.load(document, {60, 40}, 10, 20));
    EXPECT_TRUE(samePixels(made.get(), read.get()));
    EXPECT_EQ(cache.load(document ^ 1, {60, 40}, 10, 20), nullptr) << "another document";
    EXPECT_EQ(cache.load(document, {60, 40}, 0, 20), nullptr) << "other rows";
    EXPECT_EQ(cache.load(document, {61, 40}, 10, 20), nullptr) << "another size";
    // A file cut short is not taken.
    for (const auto& entry : fs::directory_iterator(folder()))
        fs::resize_file(entry.path(), fs::file_size(entry.path()) - 7);
    EXPECT_EQ(cache.load(document, {60, 40}, 10, 20), nullptr);
}

TEST_F(RasterCacheTest, APainterOnTheFolderReadsWhatAnEarlierOneKept)
{
    fs::create_directories(assetsDir() / "Sprites");
    std::ofstream(assetsDir() / "Sprites/Box.svg") << kBox;
    Surface target(SDL_CreateRGBSurfaceWithFormat(0, 60, 40, 32, SDL_PIXELFORMAT_ARGB8888));
    // One run: a painter on the folder draws the sprite over the whole target; the middle's colour.
    auto middle = [&]
    {
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
        auto painter = std::make_unique<SdlPainter>(renderer, target.get());
        painter->setRasterCache(folder());
        painter->beginFrame(Color::black());
        const Quad whole{{{0.f, 0.f}, {0.f, 40.f}, {60.f, 40.f}, {60.f, 0.f}}};
        SpriteArt::draw(*painter, *spriteFromPath("Sprites/Box"), whole, Color::white(), false);
        painter->endFrame();
        SDL_RenderPresent(renderer);
        painter.reset();
        SDL_DestroyRenderer(renderer);
        uint8_t r, g, b;
        const auto* row = static_cast<const uint8_t*>(target->pixels) + 20 * target->pitch;
        SDL_GetRGB(reinterpret_cast<const uint32_t*>(row)[30], target->format, &r, &g, &b);
        return Color::rgba8(r, g, b);
    };
    EXPECT_TRUE(test::near(middle(), Color::rgba8(0x47, 0xA8, 0x5E), 0.03f)) << "the art, rasterised";
    ASSERT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1) << "and kept";
    // The kept file now holds red: a later run shows red, so it read the file instead of the SVG.
    Surface red(SDL_CreateRGBSurfaceWithFormat(0, 60, 40, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(red.get(), nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
    RasterCache(folder()).store(RasterCache::documentHash(kBox), {60, 40}, 0, 40, red.get());
    EXPECT_TRUE(test::near(middle(), Color::rgba8(255, 0, 0), 0.03f));
}

} // namespace
} // namespace engine
