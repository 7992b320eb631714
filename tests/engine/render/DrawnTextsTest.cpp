// The test tool that finds texts drawn over each other: what it reports and what it takes as
// hidden behind a panel.
#include "support/ui/DrawnTexts.h"
#include "engine/ui/UiFactory.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{
class DrawnTextsTest : public ::testing::Test
{
protected:
    DrawnTextsTest()
    {
        bed.loadScene([](Scene& scene) { UiFactory::createCanvas(scene); });
    }
    Text& text(const std::string& name, const std::string& value, Vec2 at)
    {
        return UiFactory::createText(*GameObject::find("Canvas"), name, value, at, {400.f, 80.f}, 40);
    }
    std::vector<test::DrawnText> drawn()
    {
        bed.engine().runFrames(1);
        return test::drawnTexts(
            {static_cast<float>(bed.renderer().screenWidth()), static_cast<float>(bed.renderer().screenHeight())});
    }
    test::UiTestBed bed;
};

TEST_F(DrawnTextsTest, TextsSharingInkAreReportedApartOnesAreNot)
{
    text("A", "Overlapping", {0.f, 0.f});
    text("B", "Overlapping", {60.f, 10.f});
    text("C", "Apart", {0.f, 300.f});
    const std::vector<test::TextPair> pairs = test::overlappingTexts(drawn());
    ASSERT_EQ(pairs.size(), 1u) << test::describe(pairs);
    EXPECT_EQ(pairs[0].first.text, "Overlapping");
}

TEST_F(DrawnTextsTest, APanelOfHalfOpacityOrMoreHidesWhatItCoversAndCutsWhatItPartlyCovers)
{
    text("Below", "Hidden below", {300.f, 0.f});
    text("Cut", "Cut by the panel", {0.f, -200.f});
    // Drawn after both: covers the first whole and the right part of the second.
    UiFactory::createImage(*GameObject::find("Canvas"), "Panel", {300.f, -100.f}, {500.f, 500.f}, nullptr,
                           Color{1.f, 1.f, 1.f, 0.6f});
    const std::vector<test::DrawnText> texts = drawn();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Cut by the panel");
    const Rect panel = GameObject::find("Canvas/Panel")->getComponent<RectTransform>()->worldQuad().bounds();
    EXPECT_GT(texts[0].ink.xMax(), panel.x - 100.f);
    EXPECT_LT(texts[0].ink.xMax(), panel.x + panel.width * 0.1f) << "only the part left of the panel shows";
}
} // namespace
} // namespace engine
