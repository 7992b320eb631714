// Vector sprites: an SVG under assets/ is read with its own size, rasterised once per drawn size
// (rounded to steps) and kept, a few sizes a sprite; a path without a file is logged once.
#include "engine/render/SdlPainter.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SvgArt.h"
#include "engine/ui/UiFactory.h"
#include "support/LogCapture.h"
#include "support/MediaFixture.h"
#include "support/ui/UiTestBed.h"

#include <SDL.h>
#include <gtest/gtest.h>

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
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
           "\"><rect x=\"3\" y=\"3\" width=\"" + std::to_string(w - 6) + "\" height=\"" + std::to_string(h - 6) +
           "\" fill=\"#47A85E\" stroke=\"#1A1625\" stroke-width=\"6\"/></svg>";
}

void writeFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

struct SizeCase
{
    const char* what;
    const char* document;
    std::optional<Vec2> size;
};

TEST(SvgArtTest, TheDocumentSizeComesFromTheSvgElement)
{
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
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size)
        {
            EXPECT_FLOAT_EQ(size->x, c.size->x);
            EXPECT_FLOAT_EQ(size->y, c.size->y);
        }
    }
}

// A raster is never smaller than drawn (no blur from enlarging), at most a step larger, and sizes
// close together share one raster, so that a pulsing button makes few of them.
TEST(SvgArtTest, RasterSizesRoundUpToStepsAndStayInRange)
{
    int distinct = 0, last = 0;
    for (float side = 1.f; side <= 1200.f; side += 0.5f)
    {
        const int raster = SvgArt::rasterSize({side, side}).width;
        ASSERT_GE(static_cast<float>(raster), side - 1e-3f) << side;
        ASSERT_LE(static_cast<float>(raster), side * 1.19f + 1.f) << side;
        ASSERT_GE(raster, last) << side;
        distinct += raster != last;
        last = raster;
    }
    EXPECT_LT(distinct, 60) << "1 to 1200 pixels fall into a few dozen steps";
    EXPECT_EQ(SvgArt::rasterSize({1e6f, 0.f}), (PixelSize{SvgArt::kLargestSide, 1}));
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
        painter = std::make_unique<SdlPainter>(renderer, surface);
    }
    void TearDown() override
    {
        painter.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        MediaFixture::TearDown();
    }
    /// The log lines naming the text (of that level only, when given).
    size_t mentioning(const std::string& text, std::optional<LogLevel> level = std::nullopt) const
    {
        size_t n = 0;
        for (const auto& line : log.lines())
            n += line.text.find(text) != std::string::npos && (!level || line.level == *level);
        return n;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlPainter> painter;
    testsupport::LogCapture log{testsupport::ErrorLines::FailTheTest};
};

TEST_F(VectorPainterTest, AnSvgIsRasterisedOncePerDrawnSizeAndKept)
{
    writeFile(assetsDir() / "Sprites/Box.svg", greenBox(200, 100));
    const TextureInfo own = painter->texture("Sprites/Box");
    ASSERT_TRUE(own);
    // SDL2_image fits the raster into the size asked for, keeping the document's aspect (and may round
    // a side up by a pixel).
    EXPECT_GE(own.width, 200);
    EXPECT_LE(own.width, SvgArt::rasterSize({200.f, 100.f}).width + 1);

    const TextureInfo small = painter->textureAt("Sprites/Box", {100.f, 50.f});
    ASSERT_TRUE(small);
    EXPECT_GE(small.width, 100);
    EXPECT_LE(small.width, SvgArt::rasterSize({100.f, 50.f}).width + 1);
    EXPECT_NE(small.id, own.id);
    EXPECT_EQ(painter->textureAt("Sprites/Box", {100.f, 50.f}).id, small.id) << "the same size is kept";
    EXPECT_EQ(painter->textureAt("Sprites/Box", {99.f, 49.5f}).id, small.id) << "a size within the step shares it";
    EXPECT_EQ(painter->cachedRasterCount("Sprites/Box"), 2u);
    EXPECT_EQ(mentioning("Sprites/Box"), 0u) << "a sprite with its file logs nothing";
}

TEST_F(VectorPainterTest, ASpriteDrawnAtManySizesKeepsOnlyTheMostRecentFew)
{
    writeFile(assetsDir() / "Sprites/Box.svg", greenBox(64, 64));
    TextureInfo latest;
    float lastSide = 0.f;
    for (float side = 40.f; side < 400.f; side *= 1.3f)
    {
        painter->beginFrame({0.f, 0.f, 0.f, 1.f});
        latest = painter->textureAt("Sprites/Box", {side, side});
        lastSide = side;
        ASSERT_TRUE(latest) << side;
        painter->endFrame();
    }
    EXPECT_EQ(painter->cachedRasterCount("Sprites/Box"), SdlPainter::kRastersPerSprite);
    EXPECT_EQ(painter->textureAt("Sprites/Box", {lastSide, lastSide}).id, latest.id) << "the latest size is kept";
}

TEST_F(VectorPainterTest, AMissingFileIsLoggedOnceAsInformationAndABrokenOneOnceAsAWarning)
{
    writeFile(assetsDir() / "Sprites/NoSize.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>");
    for (int frame = 0; frame < 3; ++frame)
    {
        EXPECT_FALSE(painter->textureAt("Sprites/Absent", {50.f, 50.f}));
        EXPECT_FALSE(painter->texture("Sprites/Absent"));
        EXPECT_FALSE(painter->textureAt("Sprites/NoSize", {50.f, 50.f}));
    }
    EXPECT_EQ(mentioning("Sprites/Absent", LogLevel::Info), 1u);
    EXPECT_EQ(mentioning("Sprites/Absent"), 1u);
    EXPECT_EQ(mentioning("NoSize.svg", LogLevel::Warning), 1u);
    EXPECT_EQ(mentioning("NoSize"), 1u);
}

// Drawn by an image: the art's fill and outline show where the placeholder would, and no label.
TEST(VectorArtDrawingTest, AnImageShowsItsSvgInsteadOfThePlaceholder)
{
    test::UiTestBed bed;
    writeFile(bed.engine().options().assetsDir / "Sprites/Cash.svg", greenBox(300, 300));
    bed.loadScene([](Scene& scene) { UiFactory::createCanvas(scene); });
    Image& image = UiFactory::createImage(*GameObject::find("Canvas"), "Cash", {0.f, 0.f}, {300.f, 300.f},
                                          spriteFromPath("Sprites/Cash"));
    const Rect r = image.rectTransform()->worldQuad().bounds();
    auto png = bed.screenshot();
    ASSERT_TRUE(png && png->loaded());
    const Color green = Color::rgba8(0x47, 0xA8, 0x5E), ink = Color::rgba8(0x1A, 0x16, 0x25);
    EXPECT_TRUE(test::near(png->at(r.center().x, r.center().y), green, 0.03f)) << "no label over the middle";
    EXPECT_TRUE(test::near(png->at(r.x + 12.f, r.y + 12.f), green, 0.03f)) << "the corner is square, not rounded";
    EXPECT_TRUE(test::near(png->at(r.x + 1.f, r.center().y), ink, 0.08f)) << "the outline at the edge";
    EXPECT_FALSE(test::near(png->at(r.x + 12.f, r.y + 12.f), SpriteArt::placeholderColor("Sprites/Cash"), 0.05f));
}

} // namespace
} // namespace engine
