// Vector sprites: an SVG under assets/ is read with its own size, rasterised at each drawn size
// that holds and kept, a few sizes a sprite, a tall one in bands; a path without a file is logged once.
// On raster threads a sprite draws nothing (never a placeholder) until its raster is made, a new size
// shows the nearest kept one meanwhile, and a screenshot waits for every raster it asks for.
#include "engine/render/RasterWorkers.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SvgArt.h"
#include "engine/ui/UiFactory.h"
#include "support/LogCapture.h"
#include "support/MediaFixture.h"
#include "support/ui/UiTestBed.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>
#include <string>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

/// A green rectangle with an ink outline, `w` x `h` units large.
std::string greenBox(int w, int h)
{
    // The outline is centred on the rectangle's edge, so an inset of 3 puts its 6 units of ink
    // exactly inside the document: 0 to 6 on the left and 294 to 300 on the right of a 300 wide
    // box. The viewBox repeats the size, so one unit is one pixel at the document's own size.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
           "\"><rect x=\"3\" y=\"3\" width=\"" + std::to_string(w - 6) + "\" height=\"" + std::to_string(h - 6) +
           "\" fill=\"#47A85E\" stroke=\"#1A1625\" stroke-width=\"6\"/></svg>";
}

void writeFile(const fs::path& file, const std::string& text)
{
    // The folders must exist before the stream opens, as an ofstream makes none. The temporary
    // stream closes with its statement, so a painter asked afterwards finds the whole text.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// One row of the table below: a label for the failure trace, the SVG text, and the size expected
// from it, with nullopt where the text must give none.
struct SizeCase
{
    const char* what;
    const char* document;
    std::optional<Vec2> size;
};

TEST(SvgArtTest, TheDocumentSizeComesFromTheSvgElement)
{
    // The rows also fix which source wins. A usable width and height are taken first; "100%" and
    // "0" are not usable, so that row falls back to its viewBox and gives 90 x 30. Of a viewBox
    // only the last two numbers count, so "10,10,64,32" gives 64 x 32. Sizes on inner elements,
    // such as the 5 x 5 rect, are ignored.
    const SizeCase cases[] = {
        {"width and height", R"(<?xml version="1.0"?><svg width="120" height="60"><rect/></svg>)", Vec2{120.f, 60.f}},
        {"units after the numbers", R"(<svg height='40px' width='80.5px'>)", Vec2{80.5f, 40.f}},
        {"the viewBox alone", R"(<svg viewBox="0 0 256 128" xmlns="http://www.w3.org/2000/svg">)", Vec2{256.f, 128.f}},
        {"a viewBox with commas", R"(<svg viewBox="10,10,64,32">)", Vec2{64.f, 32.f}},
        {"percentages give way to the viewBox", R"(<svg width="100%" height="0" viewBox="0 0 90 30">)",
         Vec2{90.f, 30.f}},
        {"stroke-width is no width", R"(<svg stroke-width="6" viewBox="0 0 50 20">)", Vec2{50.f, 20.f}},
        {"no size at all", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="5" height="5"/></svg>)",
         std::nullopt},
        {"a zero viewBox", R"(<svg viewBox="0 0 0 10">)", std::nullopt},
        {"no svg element", R"(<html width="10" height="10">)", std::nullopt},
        {"an unclosed element", R"(<svg width="10" height="10")", std::nullopt},
    };
    for (const SizeCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::optional<Vec2> size = SvgArt::documentSize(c.document);
        // Must be fatal: the lines below read both optionals after testing only one, which holds
        // because they are known to agree here. A mismatch ends the test, so the later rows are
        // not tried.
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size)
        {
            EXPECT_FLOAT_EQ(size->x, c.size->x);
            EXPECT_FLOAT_EQ(size->y, c.size->y);
        }
    }
}

// A raster has the drawn size in whole pixels, so that it is copied unstretched; a side too wide
// scales the raster down whole.
TEST(SvgArtTest, RasterSizesAreTheDrawnSizeInWholePixels)
{
    // Sides round to the nearest pixel and never fall below 1: 99.4 gives 99, 100.5 gives 101, and
    // 0.2 and 0 give 1. For 4096 x 1000 both sides are halved, which keeps the shape. At 1e6 x 10
    // the same scaling would leave the height under one pixel, so it stays at 1.
    const struct
    {
        Vec2 drawn;
        PixelSize raster;
    } cases[] = {
        {{99.4f, 49.6f}, {99, 50}},
        {{100.5f, 0.2f}, {101, 1}},
        {{0.f, 0.f}, {1, 1}},
        {{4096.f, 1000.f}, {2048, 500}},
        {{1e6f, 10.f}, {SvgArt::kLargestSide, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SvgArt::rasterSize(c.drawn), c.raster) << c.drawn.x << " x " << c.drawn.y;
}

/// A painter over a software renderer, on the fixture's assets folder.
class VectorPainterTest : public testsupport::MediaFixture
{
protected:
    void SetUp() override
    {
        MediaFixture::SetUp();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        // No raster threads are set, so the tests on this fixture expect a raster from the very
        // call that needs it. RasterThreadsTest adds the threads on top.
        painter = std::make_unique<SdlPainter>(renderer, surface);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the painter uses the renderer and the surface,
        // and the renderer draws into the surface.
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        MediaFixture::TearDown();
    }
    /// The log lines naming the text (of that level only, when given).
    size_t mentioning(const std::string& text, std::optional<LogLevel> level = std::nullopt) const
    {
        size_t n = 0;
        // Adds 1 for a matching line and 0 for another, so a line that names the text twice still
        // counts once. Without a level, lines of every level count.
        for (const auto& line : log.lines())
            n += line.text.find(text) != std::string::npos && (!level || line.level == *level);
        return n;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlPainter> painter;
    testsupport::LogCapture log{testsupport::ErrorLines::FailTheTest};
};

TEST_F(VectorPainterTest, AnSvgIsRasterisedAtEachSizeItHoldsAndKept)
{
    writeFile(assetsDir() / "Sprites/Box.svg", greenBox(200, 100));
    // Asked for without a size, the sprite comes at its document's own 200 x 100. This raster is
    // the one that stands in below.
    const TextureInfo own = painter->texture("Sprites/Box");
    ASSERT_TRUE(own);
    EXPECT_EQ(own.width, 200);
    EXPECT_EQ(own.height, 100);
    // A new size stands in with the nearest raster for its first frame; the next frame makes it.
    painter->beginFrame({0.f, 0.f, 0.f, 1.f});
    // The frame boundaries are part of the test: a size counts as held only when a second frame
    // asks for it, so the same call gives the old id here and a new one after the next
    // beginFrame().
    EXPECT_EQ(painter->textureAt("Sprites/Box", {100.f, 50.f}).id, own.id);
    painter->endFrame();
    painter->beginFrame({0.f, 0.f, 0.f, 1.f});
    const TextureInfo small = painter->textureAt("Sprites/Box", {100.f, 50.f});
    EXPECT_NE(small.id, own.id);
    EXPECT_EQ(small.width, 100);
    EXPECT_EQ(small.height, 50);
    // 99.8 rounds to 100 and 50.2 to 50, so this finds the raster just made instead of counting as
    // a new size.
    EXPECT_EQ(painter->textureAt("Sprites/Box", {99.8f, 50.2f}).id, small.id) << "the same whole pixels";
    painter->endFrame();
    painter->beginFrame({0.f, 0.f, 0.f, 1.f});
    EXPECT_EQ(painter->textureAt("Sprites/Box", {100.f, 50.f}).id, small.id) << "the size is kept";
    EXPECT_EQ(painter->textureAt("Sprites/Box", {200.f, 100.f}).id, own.id);
    painter->endFrame();
    EXPECT_EQ(painter->cachedRasterCount("Sprites/Box"), 2u);
    EXPECT_EQ(mentioning("Sprites/Box"), 0u) << "a sprite with its file logs nothing";
}

TEST_F(VectorPainterTest, ASizeThatChangesEveryFrameIsNotRasterisedUntilItHolds)
{
    writeFile(assetsDir() / "Sprites/Box.svg", greenBox(64, 64));
    auto frame = [&](float side)
    {
        painter->beginFrame({0.f, 0.f, 0.f, 1.f});
        const TextureInfo drawn = painter->textureAt("Sprites/Box", {side, side});
        painter->endFrame();
        return drawn;
    };
    const TextureInfo first = frame(40.f);
    // Sides 41 to 79 each appear in a single frame, as in a growing animation. All must be served
    // by the 40 pixel raster, or every frame would pay for a new one.
    for (float side = 41.f; side < 80.f; side += 1.f)
        EXPECT_EQ(frame(side).id, first.id) << side;
    EXPECT_EQ(painter->cachedRasterCount("Sprites/Box"), 1u);
    // The first frame at 80 only notes the size; the second one makes it.
    frame(80.f);
    const TextureInfo settled = frame(80.f);
    EXPECT_NE(settled.id, first.id);
    EXPECT_EQ(settled.width, 80);
}

TEST_F(VectorPainterTest, ASpriteDrawnAtManySizesKeepsOnlyTheMostRecentFew)
{
    writeFile(assetsDir() / "Sprites/Box.svg", greenBox(64, 64));
    TextureInfo latest;
    float lastSide = 0.f;
    // Nine sizes, from 40 up to about 326, as the next step would pass 400. Each is drawn for two
    // frames, because a size seen once would not be rasterised and nothing would be pushed out.
    for (float side = 40.f; side < 400.f; side *= 1.3f)
        for (int held = 0; held < 2; ++held)
        {
            painter->beginFrame({0.f, 0.f, 0.f, 1.f});
            latest = painter->textureAt("Sprites/Box", {side, side});
            lastSide = side;
            ASSERT_TRUE(latest) << side;
            painter->endFrame();
        }
    // Holds only while kSizesPerSprite is no more than the nine sizes drawn above.
    EXPECT_EQ(painter->cachedRasterCount("Sprites/Box"), VectorSprites::kSizesPerSprite);
    EXPECT_EQ(painter->textureAt("Sprites/Box", {lastSide, lastSide}).id, latest.id) << "the latest size is kept";
}

// A sprite taller than two bands comes in bands of rows, and only those on the screen are made.
TEST_F(VectorPainterTest, ATallSpriteIsMadeInBandsOfTheRowsOnTheScreen)
{
    writeFile(assetsDir() / "Sprites/Shaft.svg", greenBox(100, 3000));
    painter->beginFrame({0.f, 0.f, 0.f, 1.f});
    // 3000 rows from 40 above the screen's top (960) down to 2000 below its bottom.
    const Quad quad{{{0.f, -2000.f}, {0.f, 1000.f}, {100.f, 1000.f}, {100.f, -2000.f}}};
    const std::optional<std::vector<TextureBand>> bands = painter->bands("Sprites/Shaft", quad);
    painter->endFrame();
    ASSERT_TRUE(bands);
    // Depends on kBandRows: two bands reach row 1000 only with at least 500 rows each, and one
    // band would be enough at 1000.
    ASSERT_EQ(bands->size(), 2u) << "rows 40 to 1000 lie in the first two bands";
    const int rows = VectorSprites::kBandRows;
    for (size_t b = 0; b < bands->size(); ++b)
    {
        EXPECT_EQ((*bands)[b].texture.width, 100);
        EXPECT_EQ((*bands)[b].texture.height, rows);
        // The edges are fractions of the whole sprite's height, counted from its top. Band 0 ends
        // at rows / 3000, which is where band 1 begins, so the bands meet without a gap.
        EXPECT_FLOAT_EQ((*bands)[b].top, static_cast<float>(rows * b) / 3000.f);
        EXPECT_FLOAT_EQ((*bands)[b].bottom, static_cast<float>(rows * (b + 1)) / 3000.f);
    }
    // Its top edge is at -2000 and the screen ends at 0, so no row shows. An empty list has to
    // stay distinct from nullopt, which would mean that there is no art at all.
    const Quad below{{{0.f, -5000.f}, {0.f, -2000.f}, {100.f, -2000.f}, {100.f, -5000.f}}};
    const auto none = painter->bands("Sprites/Shaft", below);
    ASSERT_TRUE(none) << "off the screen: art, but nothing to draw";
    EXPECT_TRUE(none->empty());
}

TEST_F(VectorPainterTest, AMissingFileIsLoggedOnceAsInformationAndABrokenOneOnceAsAWarning)
{
    // Well-formed, but with neither a width and height nor a viewBox, so no document size can be
    // found and the file counts as broken rather than missing.
    writeFile(assetsDir() / "Sprites/NoSize.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>");
    // Six requests for the absent sprite and three for the broken one, through both ways of
    // asking, so the counts below would show any repeated line.
    for (int frame = 0; frame < 3; ++frame)
    {
        EXPECT_FALSE(painter->textureAt("Sprites/Absent", {50.f, 50.f}));
        EXPECT_FALSE(painter->texture("Sprites/Absent"));
        EXPECT_FALSE(painter->textureAt("Sprites/NoSize", {50.f, 50.f}));
    }
    EXPECT_EQ(mentioning("Sprites/Absent", LogLevel::Info), 1u);
    // Together with the line above, this proves that the one line is information and that no other
    // level names the sprite.
    EXPECT_EQ(mentioning("Sprites/Absent"), 1u);
    EXPECT_EQ(mentioning("NoSize.svg", LogLevel::Warning), 1u);
    EXPECT_EQ(mentioning("NoSize"), 1u);
}

// Drawn by an image: the art's fill and outline show where the placeholder would, and no label. With
// raster threads the screenshot shows the art too, not the frame drawn before it was made.
TEST(VectorArtDrawingTest, AnImageShowsItsSvgInsteadOfThePlaceholder)
{
    // Each pass builds its own bed, so no raster kept with 0 threads can help the pass with 2.
    for (int rasterThreads : {0, 2})
    {
        SCOPED_TRACE(std::to_string(rasterThreads) + " raster threads");
        test::UiTestBed bed(540, 960, {}, rasterThreads);
        // Written before the screenshot first draws the image, so the file is there when its path
        // is looked up.
        writeFile(bed.engine().options().assetsDir / "Sprites/Cash.svg", greenBox(300, 300));
        bed.loadScene([](Scene& scene) { UiFactory::createCanvas(scene); });
        Image& image = UiFactory::createImage(*GameObject::find("Canvas"), "Cash", {0.f, 0.f}, {300.f, 300.f},
                                              spriteFromPath("Sprites/Cash"));
        const Rect r = image.rectTransform()->worldQuad().bounds();
        auto png = bed.screenshot();
        ASSERT_TRUE(png && png->loaded());
        const Color green = Color::rgba8(0x47, 0xA8, 0x5E), ink = Color::rgba8(0x1A, 0x16, 0x25);
        EXPECT_TRUE(test::near(png->at(r.center().x, r.center().y), green, 0.03f)) << "no label over the middle";
        // The outline is 6 of the art's 300 units wide. Drawn one to one, 12 pixels in from both
        // edges is past the ink and in the green, while the sample 1 pixel in, below, lies in the
        // ink.
        EXPECT_TRUE(test::near(png->at(r.x + 12.f, r.y + 12.f), green, 0.03f)) << "the corner is square, not rounded";
        EXPECT_TRUE(test::near(png->at(r.x + 1.f, r.center().y), ink, 0.08f)) << "the outline at the edge";
        EXPECT_FALSE(test::near(png->at(r.x + 12.f, r.y + 12.f), SpriteArt::placeholderColor("Sprites/Cash"), 0.05f));
        EXPECT_EQ(bed.renderer().rastersPending(), 0u);
    }
}

const Color kClear{0.f, 0.f, 0.f, 1.f};
const Color kGreen = Color::rgba8(0x47, 0xA8, 0x5E);

TEST(RasterWorkersTest, EveryJobIsHandedBackOnceWithItsTicket)
{
    RasterWorkers workers(3);
    // Counted from three worker threads at once, hence atomic. The jobs refer to this local, so
    // waitAll() has to return before it goes out of scope.
    std::atomic<int> ran{0};
    for (uint64_t ticket = 1; ticket <= 20; ++ticket)
        workers.submit(ticket,
                       [&ran, ticket]
                       {
                           ++ran;
                           return ticket % 2 ? SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32)
                                             : nullptr;
                       });
    workers.waitAll();
    EXPECT_EQ(ran.load(), 20);
    // Finished jobs stay in the count until they are taken: 20 here, and 0 after takeFinished().
    EXPECT_EQ(workers.outstanding(), 20u) << "finished, not taken yet";
    std::vector<bool> seen(21, false);
    for (const RasterWorkers::Finished& finished : workers.takeFinished())
    {
        // A ticket handed back twice fails here, one never handed back fails the count after the
        // loop, and one out of range makes at() throw.
        EXPECT_FALSE(seen.at(finished.ticket)) << finished.ticket;
        seen.at(finished.ticket) = true;
        EXPECT_EQ(finished.surface != nullptr, finished.ticket % 2 == 1) << finished.ticket;
        // The surfaces belong to the taker. Even tickets carry null, which SDL_FreeSurface
        // accepts.
        SDL_FreeSurface(finished.surface);
    }
    EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), true), 20);
    EXPECT_EQ(workers.outstanding(), 0u);
    EXPECT_TRUE(workers.takeFinished().empty());
}

/// The painter of VectorPainterTest with two raster threads.
class RasterThreadsTest : public VectorPainterTest
{
protected:
    void SetUp() override
    {
        // Has to run first, as it creates the painter that the next line sets up. TearDown is
        // inherited unchanged.
        VectorPainterTest::SetUp();
        painter->setRasterThreads(2);
    }
    /// One frame that draws the sprite over the quad; the bands it was drawn with.
    std::vector<TextureBand> frame(const std::string& path, const Quad& quad)
    {
        painter->beginFrame(kClear);
        // Turns "no art" into an empty list, so a caller that indexes the result with at(0) gets
        // an exception when no band came back.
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
        // Quads have y upwards while SDL stores the top row first: y 64 is row 895 of 960.
        // Dividing the byte pitch by 4 gives the row step in pixels.
        const int px = static_cast<int>(x), py = surface->h - 1 - static_cast<int>(y);
        const Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[py * (surface->pitch / 4) + px];
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
        return Color::rgba8(r, g, b, a);
    }
    static Quad box(float x, float y, float w, float h) { return {{{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}}}; }
};

TEST_F(RasterThreadsTest, ASpriteDrawsNothingUntilItsRasterIsMadeThenItsArt)
{
    writeFile(assetsDir() / "Sprites/Box.svg", greenBox(200, 100));
    const Quad quad = box(100.f, 400.f, 200.f, 100.f);
    EXPECT_TRUE(frame("Sprites/Box", quad).empty());
    EXPECT_TRUE(test::near(at(200.f, 450.f), kClear)) << "neither art nor a placeholder yet";
    EXPECT_FALSE(test::near(at(200.f, 450.f), SpriteArt::placeholderColor("Sprites/Box"), 0.05f));
    EXPECT_EQ(painter->rastersPending(), 1u);
    frame("Sprites/Box", quad);
    // The raster may arrive between the two frames, so 0 is as good as 1; a count of 2 would mean
    // that the second frame asked again.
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
    EXPECT_EQ(painter->rastersPending(), 0u) << "a size drawn for one frame is not made";
    EXPECT_EQ(frame("Sprites/Box", box(0.f, 0.f, 128.f, 128.f)).at(0).texture.id, small.id);
    EXPECT_EQ(painter->rastersPending(), 1u) << "held, it is asked of the workers";
    EXPECT_TRUE(test::near(at(64.f, 64.f), kGreen, 0.03f)) << "stretched, the art still shows";
    // Waits for the workers, so the next frame can rely on the raster being there instead of on
    // timing.
    painter->finishRasters();
    const TextureInfo large = frame("Sprites/Box", box(0.f, 0.f, 128.f, 128.f)).at(0).texture;
    EXPECT_NE(large.id, small.id);
    EXPECT_EQ(large.width, 128);
}

TEST_F(RasterThreadsTest, ATallSpritesBandsComeFromTheWorkersAndOnlyOnce)
{
    writeFile(assetsDir() / "Sprites/Shaft.svg", greenBox(100, 3000));
    // 3000 units tall, with its top 40 above the 960 pixel screen, so most of its rows lie below
    // the bottom and must not be asked for.
    const Quad quad{{{0.f, -2000.f}, {0.f, 1000.f}, {100.f, 1000.f}, {100.f, -2000.f}}};
    EXPECT_TRUE(frame("Sprites/Shaft", quad).empty());
    EXPECT_EQ(painter->rastersPending(), 2u) << "the two bands on the screen";
    painter->finishRasters();
    const std::vector<TextureBand> bands = frame("Sprites/Shaft", quad);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[1].texture.height, VectorSprites::kBandRows);
    // Drawing the finished bands again must not send them back to the workers.
    EXPECT_EQ(painter->rastersPending(), 0u);
}

TEST_F(RasterThreadsTest, TheOwnSizeAskedForAtOnceIsMadeAtOnceAndTheWorkersCopyDropped)
{
    writeFile(assetsDir() / "Sprites/Box.svg", greenBox(80, 40));
    EXPECT_TRUE(frame("Sprites/Box", box(0.f, 0.f, 80.f, 40.f)).empty());
    // The workers already have this size from the frame above, and the call does not wait for
    // them. When their copy arrives it must not replace this texture, or ids already handed out
    // would go stale; the comparison below checks that.
    const TextureInfo own = painter->texture("Sprites/Box");
    ASSERT_TRUE(own) << "a caller that needs the texture now gets it now";
    painter->finishRasters();
    EXPECT_EQ(frame("Sprites/Box", box(0.f, 0.f, 80.f, 40.f)).at(0).texture.id, own.id);
    EXPECT_EQ(painter->rastersPending(), 0u);
}

} // namespace
} // namespace engine
