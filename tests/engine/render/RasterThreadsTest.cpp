// Vector art rasterised on the renderer's threads: a sprite draws nothing (never a placeholder)
// until its raster is made, then its art; a new size shows the nearest kept one meanwhile; a tall
// sprite's bands come one by one; a screenshot waits for every raster it asks for.
#include "engine/render/RasterWorkers.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/UiFactory.h"
#include "support/LogCapture.h"
#include "support/MediaFixture.h"
#include "support/ui/UiTestBed.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <string>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

// Opaque black, the colour each frame is cleared to, so a pixel still equal to it shows that
// nothing was drawn there.
const Color kClear{0.f, 0.f, 0.f, 1.f};
const Color kGreen = Color::rgba8(0x47, 0xA8, 0x5E);

/// A green rectangle with an ink outline, `w` x `h` units large.
std::string greenBox(int w, int h)
{
    // The rectangle is inset by 3, half the stroke width, so the outline's outer edge falls on the
    // document's edge. For 200 x 100 the rectangle runs from 3 to 197 across and the ink covers 0
    // to 6 and 194 to 200. Both sides must be larger than 6, or the rectangle has no area.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\"><rect x=\"3\" y=\"3\" width=\"" + std::to_string(w - 6) + "\" height=\"" +
           std::to_string(h - 6) + "\" fill=\"#47A85E\" stroke=\"#1A1625\" stroke-width=\"6\"/></svg>";
}

void writeFile(const fs::path& file, const std::string& text)
{
    // An ofstream does not create missing folders, so the parents come first. The stream is a
    // temporary, closed at the end of its statement, so the text is on disk before a painter looks
    // for it.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(RasterWorkersTest, EveryJobIsHandedBackOnceWithItsTicket)
{
    RasterWorkers workers(3);
    // Atomic because the jobs count from several threads. They hold it by reference and it is
    // destroyed before the workers are, so every job must have run before the test ends; waitAll()
    // sees to that.
    std::atomic<int> ran{0};
    for (uint64_t ticket = 1; ticket <= 20; ++ticket)
        workers.submit(ticket,
                       [&ran, ticket]
                       {
                           ++ran;
                           // Odd tickets yield a surface and even ones null, so the test also
                           // covers a job that made nothing: it must come back with its ticket
                           // too.
                           return ticket % 2 ? SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32)
                                             : nullptr;
                       });
    workers.waitAll();
    EXPECT_EQ(ran.load(), 20);
    EXPECT_EQ(workers.outstanding(), 20u) << "finished, not taken yet";
    // One slot more than there are jobs, so that a ticket is its own index; slot 0 stays unused
    // and the count below skips it.
    std::vector<bool> seen(21, false);
    for (const RasterWorkers::Finished& finished : workers.takeFinished())
    {
        EXPECT_FALSE(seen.at(finished.ticket)) << finished.ticket;
        seen.at(finished.ticket) = true;
        EXPECT_EQ(finished.surface != nullptr, finished.ticket % 2 == 1) << finished.ticket;
        // Whoever takes the finished jobs owns their surfaces. SDL_FreeSurface ignores the null of
        // an even ticket.
        SDL_FreeSurface(finished.surface);
    }
    EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), true), 20);
    EXPECT_EQ(workers.outstanding(), 0u);
    EXPECT_TRUE(workers.takeFinished().empty());
}

/// A painter over a software renderer with two raster threads, on the fixture's assets folder.
class RasterThreadsTest : public testsupport::MediaFixture
{
protected:
    void SetUp() override
    {
        MediaFixture::SetUp();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        painter = std::make_unique<SdlPainter>(renderer, surface);
        painter->setRasterThreads(2);
    }
    void TearDown() override
    {
        // The order matters: the painter holds the renderer and the surface, and the renderer
        // draws into the surface, so each goes before what it uses.
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        MediaFixture::TearDown();
    }
    /// One frame that draws the sprite over the quad; the bands it was drawn with.
    std::vector<TextureBand> frame(const std::string& path, const Quad& quad)
    {
        painter->beginFrame(kClear);
        // A sprite without art and one with nothing to draw both end up as an empty list here. The
        // sprite is asked for twice in a frame, by this call and by the draw below, yet the tests
        // expect a single pending raster for it.
        std::vector<TextureBand> bands = painter->bands(path, quad).value_or(std::vector<TextureBand>{});
        Sprite sprite;
        sprite.texturePath = path;
        SpriteArt::draw(*painter, sprite, quad, Color::white());
        painter->endFrame();
        return bands;
    }
    /// The colour of the surface at a screen point (y up, as quads are given).
    Color at(float x, float y) const
    {
        // SDL's rows run downwards, so y is flipped: on the 960 rows here, y 450 reads row 509.
        // The pitch is in bytes and is divided by 4 to step in 32-bit pixels. The point must lie
        // on the surface, as nothing checks it.
        const int px = static_cast<int>(x), py = surface->h - 1 - static_cast<int>(y);
        const Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[py * (surface->pitch / 4) + px];
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
        return Color::rgba8(r, g, b, a);
    }
    // Corners in the order the quads here use: bottom left, top left, top right, bottom right.
    static Quad box(float x, float y, float w, float h) { return {{{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}}}; }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlPainter> painter;
    testsupport::LogCapture log{testsupport::ErrorLines::FailTheTest};
};

TEST_F(RasterThreadsTest, ASpriteDrawsNothingUntilItsRasterIsMadeThenItsArt)
{
    writeFile(assetsDir() / "Sprites/Box.svg", greenBox(200, 100));
    // Covers x 100 to 300 and y 400 to 500, so the point (200, 450) read below is its middle, well
    // clear of the outline.
    const Quad quad = box(100.f, 400.f, 200.f, 100.f);
    EXPECT_TRUE(frame("Sprites/Box", quad).empty());
    EXPECT_TRUE(test::near(at(200.f, 450.f), kClear)) << "neither art nor a placeholder yet";
    EXPECT_FALSE(test::near(at(200.f, 450.f), SpriteArt::placeholderColor("Sprites/Box"), 0.05f));
    EXPECT_EQ(painter->rastersPending(), 1u);
    frame("Sprites/Box", quad);
    // At most one rather than exactly one: a worker may have finished the raster by now, and the
    // count then drops to 0.
    EXPECT_LE(painter->rastersPending(), 1u) << "asked once, not again";
    painter->finishRasters();
    EXPECT_EQ(painter->rastersPending(), 0u);
    const std::vector<TextureBand> drawn = frame("Sprites/Box", quad);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].texture.width, 200);
    EXPECT_EQ(drawn[0].texture.height, 100);
    EXPECT_TRUE(test::near(at(200.f, 450.f), kGreen, 0.03f));
    EXPECT_EQ(painter->cachedRasterCount("Sprites/Box"), 1u);
}

TEST_F(RasterThreadsTest, ANewSizeShowsTheNearestKeptRasterUntilItsOwnIsMade)
{
    writeFile(assetsDir() / "Sprites/Box.svg", greenBox(64, 64));
    frame("Sprites/Box", box(0.f, 0.f, 64.f, 64.f));
    painter->finishRasters();
    const TextureInfo small = frame("Sprites/Box", box(0.f, 0.f, 64.f, 64.f)).at(0).texture;
    ASSERT_EQ(small.width, 64);
    // 128 pixels: held for a second frame, then asked of the workers; the 64 stands in meanwhile.
    EXPECT_EQ(frame("Sprites/Box", box(0.f, 0.f, 128.f, 128.f)).at(0).texture.id, small.id);
    // Checked between the two frames, because only the second frame at 128 may raise the count.
    EXPECT_EQ(painter->rastersPending(), 0u) << "a size drawn for one frame is not made";
    EXPECT_EQ(frame("Sprites/Box", box(0.f, 0.f, 128.f, 128.f)).at(0).texture.id, small.id);
    EXPECT_EQ(painter->rastersPending(), 1u) << "held, it is asked of the workers";
    EXPECT_TRUE(test::near(at(64.f, 64.f), kGreen, 0.03f)) << "stretched, the art still shows";
    painter->finishRasters();
    const TextureInfo large = frame("Sprites/Box", box(0.f, 0.f, 128.f, 128.f)).at(0).texture;
    EXPECT_NE(large.id, small.id);
    EXPECT_EQ(large.width, 128);
}

TEST_F(RasterThreadsTest, ATallSpritesBandsComeFromTheWorkersAndOnlyOnce)
{
    writeFile(assetsDir() / "Sprites/Shaft.svg", greenBox(100, 3000));
    const Quad quad{{{0.f, -2000.f}, {0.f, 1000.f}, {100.f, 1000.f}, {100.f, -2000.f}}};
    EXPECT_TRUE(frame("Sprites/Shaft", quad).empty());
    EXPECT_EQ(painter->rastersPending(), 2u) << "the two bands on the screen";
    painter->finishRasters();
    const std::vector<TextureBand> bands = frame("Sprites/Shaft", quad);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[1].texture.height, VectorSprites::kBandRows);
    EXPECT_EQ(painter->rastersPending(), 0u);
}

TEST_F(RasterThreadsTest, TheOwnSizeAskedForAtOnceIsMadeAtOnceAndTheWorkersCopyDropped)
{
    writeFile(assetsDir() / "Sprites/Box.svg", greenBox(80, 40));
    EXPECT_TRUE(frame("Sprites/Box", box(0.f, 0.f, 80.f, 40.f)).empty());
    // The first frame left the same size with the workers. This call makes it without waiting for
    // them, so two copies exist for a while; the id compared below shows that the one handed out
    // here stays.
    const TextureInfo own = painter->texture("Sprites/Box");
    ASSERT_TRUE(own) << "a caller that needs the texture now gets it now";
    painter->finishRasters();
    EXPECT_EQ(frame("Sprites/Box", box(0.f, 0.f, 80.f, 40.f)).at(0).texture.id, own.id);
    EXPECT_EQ(painter->rastersPending(), 0u);
}

// The screenshot of a renderer with raster threads shows the art, not the frame drawn before it was made.
TEST(RasterThreadsScreenshotTest, AScreenshotWaitsForTheRastersItAsksFor)
{
    test::UiTestBed bed(540, 960, {}, 2);
    writeFile(bed.engine().options().assetsDir / "Sprites/Cash.svg", greenBox(300, 300));
    bed.loadScene([](Scene& scene) { UiFactory::createCanvas(scene); });
    Image& image = UiFactory::createImage(*GameObject::find("Canvas"), "Cash", {0.f, 0.f}, {300.f, 300.f},
                                          spriteFromPath("Sprites/Cash"));
    // The quad is read after the scene is built, so the sample point follows the image's real
    // place on the screen.
    const Rect r = image.rectTransform()->worldQuad().bounds();
    auto png = bed.screenshot();
    ASSERT_TRUE(png && png->loaded());
    EXPECT_TRUE(test::near(png->at(r.center().x, r.center().y), kGreen, 0.03f));
    EXPECT_EQ(bed.renderer().rastersPending(), 0u);
}

} // namespace
} // namespace engine
