// A screen drawn offscreen and read back from the PNG: a labelled button and a bar filled to
// 45.7 % must show exactly where their rectangles are.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine
{
namespace
{
const Color kRed{1.f, 0.f, 0.f, 1.f};
const Color kBlue{0.f, 0.f, 1.f, 1.f};

// The screen under test has a button above the middle and, below it, a red bar lying exactly on a
// blue one.
class OffscreenDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bed.loadScene(
            [](Scene& scene)
            {
                Canvas& canvas = UiFactory::createCanvas(scene);
                auto& panel = UiFactory::createStretched(canvas.gameObject(), "SafeAreaPanel");
                UiFactory::createButton(panel.gameObject(), "BuyButton", "Buy", {0.f, 300.f}, {400.f, 150.f});
                // The blue bar is created first so that the red one draws over it; blue then shows
                // only where the red is not filled.
                UiFactory::createImage(panel.gameObject(), "BarBack", {0.f, -300.f}, {800.f, 60.f}, nullptr, kBlue);
                Image& bar =
                    UiFactory::createImage(panel.gameObject(), "Bar", {0.f, -300.f}, {800.f, 60.f}, nullptr, kRed);
                bar.setType(Image::Type::Filled);
                bar.setFillMethod(Image::FillMethod::Horizontal);
                bar.setFillAmount(0.457f);
            });
    }

    // Returns the object's rectangle in screen pixels with y upwards, the same coordinates the
    // pixel samples use.
    Rect screenRect(const std::string& path)
    {
        return GameObject::find(path)->getComponent<RectTransform>()->worldQuad().bounds();
    }

    test::UiTestBed bed;
};

TEST_F(OffscreenDrawingTest, RectanglesFollowTheDesignScaledToTheWindow)
{
    // 540 x 960 pixels show the 1080 x 1920 design at half size; y grows upwards from the bottom.
    Rect button = screenRect("Canvas/SafeAreaPanel/BuyButton");
    // The centre is at 270 and the 400 unit wide button covers 200 pixels, so its left edge is 270
    // - 100 = 170. In y, the offset of 300 units becomes 150 pixels and half the height 37.5,
    // giving 592.5.
    EXPECT_NEAR(button.x, 170.f, 0.01f);
    EXPECT_NEAR(button.y, 480.f + 150.f - 37.5f, 0.01f);
    EXPECT_NEAR(button.width, 200.f, 0.01f);
    EXPECT_NEAR(button.height, 75.f, 0.01f);
    Rect bar = screenRect("Canvas/SafeAreaPanel/Bar");
    EXPECT_NEAR(bar.x, 70.f, 0.01f);
    EXPECT_NEAR(bar.width, 400.f, 0.01f);
}

TEST_F(OffscreenDrawingTest, ButtonAndLabelAreDrawnInsideTheButtonRect)
{
    auto png = bed.screenshot();
    ASSERT_TRUE(png && png->loaded());
    EXPECT_EQ(png->width(), 540);
    EXPECT_EQ(png->height(), 960);
    Rect b = screenRect("Canvas/SafeAreaPanel/BuyButton");
    Color white = Color::white();
    // The button's face is white near its corners, the background just outside it is not.
    EXPECT_TRUE(test::near(png->at(b.x + 3, b.y + 3), white));
    EXPECT_TRUE(test::near(png->at(b.xMax() - 3, b.yMax() - 3), white));
    EXPECT_FALSE(test::near(png->at(b.x - 3, b.center().y), white));
    EXPECT_FALSE(test::near(png->at(b.center().x, b.yMax() + 3), white));
    // The dark label pixels sit in the middle of the button, none in its outer band.
    int labelPixels = png->count(b.x + 40, b.y + 10, b.xMax() - 40, b.yMax() - 10, test::isDark);
    EXPECT_GT(labelPixels, 40);
    // Counts two strips 6 pixels high, along the bottom and the top edge. They start 2 pixels
    // inside the button so that the background cannot add dark pixels.
    int rim = png->count(b.x + 2, b.y + 2, b.xMax() - 2, b.y + 8, test::isDark) +
              png->count(b.x + 2, b.yMax() - 8, b.xMax() - 2, b.yMax() - 2, test::isDark);
    EXPECT_EQ(rim, 0);
}

TEST_F(OffscreenDrawingTest, FilledBarIsColouredUpToItsFillAmountOnly)
{
    auto png = bed.screenshot();
    ASSERT_TRUE(png && png->loaded());
    Rect bar = screenRect("Canvas/SafeAreaPanel/Bar");
    // The bar starts at 70 and is 400 wide, so the edge falls inside a pixel. The samples keep 1.5
    // pixels away on either side, at about 251.3 and 254.3, where the colour does not depend on
    // how that pixel is drawn.
    float edge = bar.x + bar.width * 0.457f; // 252.8
    float y = bar.center().y;
    EXPECT_TRUE(test::near(png->at(bar.x + 1, y), kRed));
    EXPECT_TRUE(test::near(png->at(edge - 1.5f, y), kRed));
    EXPECT_TRUE(test::near(png->at(edge + 1.5f, y), kBlue));
    EXPECT_TRUE(test::near(png->at(bar.xMax() - 1, y), kBlue));
    // The box is one pixel high, so the count is the filled length: 182.8 rounds to 183, with one
    // pixel of slack for the edge.
    int red = png->count(bar.x, y - 0.5f, bar.xMax(), y + 0.5f, [](Color c) { return test::near(c, kRed, 0.1f); });
    EXPECT_NEAR(red, std::lround(bar.width * 0.457f), 1);
}

TEST_F(OffscreenDrawingTest, CanvasGroupAlphaFadesWhatIsBelowIt)
{
    // The group sits on the panel, not on the bar, so the alpha has to reach the bar through its
    // parent. The sampled pixel is one that is red when nothing fades it.
    GameObject::find("Canvas/SafeAreaPanel")->addComponent<CanvasGroup>().setAlpha(0.f);
    auto png = bed.screenshot();
    Rect bar = screenRect("Canvas/SafeAreaPanel/Bar");
    EXPECT_FALSE(test::near(png->at(bar.x + 1, bar.center().y), kRed, 0.1f));
}

TEST_F(OffscreenDrawingTest, HeadlessRendererDrawsOnlyForScreenshots)
{
    long before = bed.renderer().framesDrawn();
    // Ordinary frames must not draw at all here, and a screenshot must draw exactly one frame, not
    // one for each frame that was skipped.
    bed.engine().runFrames(5);
    EXPECT_EQ(bed.renderer().framesDrawn(), before);
    bed.screenshot();
    EXPECT_EQ(bed.renderer().framesDrawn(), before + 1);
}

TEST(RendererTest, WritePngRefusesWhenNotOpenAndReportsUnwritablePaths)
{
    Engine engine;
    // The module is added but not opened, so the first write has to fail with a message instead of
    // producing a file.
    Renderer& renderer = engine.addModule<Renderer>(RendererOptions{RenderMode::Headless, 64, 64, "t"});
    RenderStatus closed = renderer.writePng("/tmp/never.png");
    EXPECT_FALSE(closed.ok);
    EXPECT_FALSE(closed.message.empty());
    // Opening has to succeed first, so that the next failure can only come from the path.
    ASSERT_TRUE(renderer.open().ok);
    RenderStatus bad = renderer.writePng("/nonexistent-dir/x/frame.png");
    EXPECT_FALSE(bad.ok);
    // The message must contain the path, so that a failed write can be traced to its target.
    EXPECT_NE(bad.message.find("nonexistent-dir"), std::string::npos);
}

} // namespace
} // namespace engine
