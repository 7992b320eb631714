// Text: rich-text tags, wrapping, best fit, alignment, and the preferred sizes layout reads.
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFactory.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{
// The three vectors run in parallel, one entry for each expected run, and must have equal lengths
// because one index reads them all.
struct ParseCase
{
    const char* source;
    std::vector<std::string> texts;
    std::vector<int> sizes;
    std::vector<bool> coloured;
};

TEST(TextLayoutTest, RichTextTagsSplitRuns)
{
    // The base size is 20. Bold and italic tags vanish without splitting a run, while unknown or
    // malformed tags stay as text. A closing colour tag is dropped even when its opening tag was
    // refused, as the "nonsense" case shows.
    const ParseCase cases[] = {
        {"plain", {"plain"}, {20}, {false}},
        {"a<color=#ff0000>red</color>b", {"a", "red", "b"}, {20, 20, 20}, {false, true, false}},
        {"<size=40>big</size> small", {"big", " small"}, {40, 20}, {false, false}},
        {"<b>bold</b> <i>it</i>", {"bold it"}, {20}, {false}},
        {"<color=#ff000080>half</color>", {"half"}, {20}, {true}},
        {"1 < 2 and <unknown>", {"1 < 2 and <unknown>"}, {20}, {false}},
        {"<color=nonsense>x</color>", {"<color=nonsense>x"}, {20}, {false}},
        {"<size=-3>x", {"<size=-3>x"}, {20}, {false}},
    };
    for (const ParseCase& c : cases)
    {
        SCOPED_TRACE(c.source);
        auto runs = TextLayout::parse(c.source, 20, true);
        // Stops before the loop below could index past the expected vectors.
        ASSERT_EQ(runs.size(), c.texts.size());
        for (size_t i = 0; i < runs.size(); ++i)
        {
            EXPECT_EQ(runs[i].text, c.texts[i]);
            EXPECT_EQ(runs[i].size, c.sizes[i]);
            EXPECT_EQ(runs[i].color.has_value(), c.coloured[i]);
        }
    }
    auto red = TextLayout::parse("<color=#ff000080>x</color>", 20, true);
    // The last two of eight hex digits are alpha: 80 is 128. Six digits are accepted as well.
    EXPECT_EQ(*red[0].color, Color::rgba8(255, 0, 0, 128));
    EXPECT_EQ(TextLayout::parse("<b>x</b>", 20, false)[0].text, "<b>x</b>");
    EXPECT_EQ(TextLayout::plainText("<size=30>1.5</size><color=#00ff00>K</color>"), "1.5K");
}

TEST(TextLayoutTest, WrapsAtWordsAndKeepsLineBreaks)
{
    // A negative width means no wrapping, which gives the natural width of the text. The wrap
    // width is derived from it, so the test does not depend on the font's measures.
    auto runs = TextLayout::parse("one two three four", 20, true);
    TextBlock oneLine = TextLayout::layout(runs, -1.f, 1.f, 1.f);
    ASSERT_EQ(oneLine.lines.size(), 1u);
    TextBlock wrapped = TextLayout::layout(runs, oneLine.width * 0.6f, 1.f, 1.f);
    ASSERT_GE(wrapped.lines.size(), 2u);
    for (const LaidLine& line : wrapped.lines)
    {
        EXPECT_LE(line.width, oneLine.width * 0.6f + 0.5f);
        // The space at a break must not be carried over to the start of the next line.
        EXPECT_NE(line.runs.front().text.front(), ' ');
    }
    TextBlock broken = TextLayout::layout(TextLayout::parse("a\n\nb", 20, true), -1.f, 1.f, 1.f);
    // The empty line between the two breaks counts as a line and is as high as the others.
    EXPECT_EQ(broken.lines.size(), 3u);
    EXPECT_NEAR(broken.height, 3 * broken.lines[0].height, 0.01f);
}

class TextComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bed.loadScene([this](Scene& scene) { canvas = &UiFactory::createCanvas(scene); });
    }
    test::UiTestBed bed;
    Canvas* canvas = nullptr;
};

TEST_F(TextComponentTest, BestFitPicksTheLargestSizeThatFits)
{
    Text& t = UiFactory::createText(canvas->gameObject(), "Title", "Welcome back, boss!", {0.f, 0.f}, {300.f, 60.f});
    t.setResizeTextForBestFit(true);
    t.setResizeTextRange(10, 80);
    int size = t.effectiveFontSize();
    // A size strictly inside the range shows that the search found it, not that it stopped at
    // either limit.
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 80);
    EXPECT_LE(t.laidOut().height, 60.f + 0.01f);
    // One size larger would not fit any more.
    t.setResizeTextRange(size + 1, 80);
    EXPECT_GT(t.laidOut().height, 60.f);
}

TEST_F(TextComponentTest, AlignmentPlacesInkInTheRect)
{
    Text& left = UiFactory::createText(canvas->gameObject(), "Left", "Cash", {0.f, 300.f}, {800.f, 100.f}, 60,
                                       TextAnchor::MiddleLeft);
    Text& right = UiFactory::createText(canvas->gameObject(), "Right", "Cash", {0.f, -300.f}, {800.f, 100.f}, 60,
                                        TextAnchor::MiddleRight);
    left.setColor(Color::white());
    right.setColor(Color::white());
    auto png = bed.screenshot();
    // The channels of white add up to 3, so a sum above 2 counts the ink and leaves out darker
    // pixels.
    auto light = [](Color c) { return c.r + c.g + c.b > 2.f; };
    // The bounds are in pixels: 800 x 100 design units cover 400 x 50. Ink must show within 100
    // pixels of the aligned edge and be absent from the 150 pixels at the other end.
    Rect l = left.rectTransform()->worldQuad().bounds();
    Rect r = right.rectTransform()->worldQuad().bounds();
    EXPECT_GT(png->count(l.x, l.y, l.x + 100, l.yMax(), light), 50);
    EXPECT_EQ(png->count(l.xMax() - 150, l.y, l.xMax(), l.yMax(), light), 0);
    EXPECT_GT(png->count(r.xMax() - 100, r.y, r.xMax(), r.yMax(), light), 50);
    EXPECT_EQ(png->count(r.x, r.y, r.x + 150, r.yMax(), light), 0);
}

TEST_F(TextComponentTest, ContentSizeFitterTakesTheTextsPreferredSize)
{
    Text& t = UiFactory::createText(canvas->gameObject(), "Label", "1.25M", {0.f, 0.f}, {10.f, 10.f}, 50);
    // Keeps the text on one line, although the rect starts only 10 units wide.
    t.setHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    auto& fitter = t.gameObject().addComponent<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::forceRebuildLayoutImmediate(*t.rectTransform());
    Rect r = t.rectTransform()->rect();
    // The exact width depends on the font, so only a plausible range is checked; the starting
    // width of 10 lies outside it.
    EXPECT_GT(r.width, 50.f);
    EXPECT_LT(r.width, 250.f);
    EXPECT_NEAR(r.height, t.laidOut().height, 0.01f);
}

} // namespace
} // namespace engine
