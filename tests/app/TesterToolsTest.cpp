/*
 * Drives the tester tools against a small scene and checks taps by object path, key presses and
 * the printed object tree. The fixture builds the scene, and its button listeners raise counters
 * in the fixture, so a test can tell which button really received a click. The tap and key tests
 * clear the captured log, act, and then compare the return value or input state and the logged
 * lines with what is expected. Clearing comes first because the line counts are exact.
 */
#include "app/TesterTools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "support/LogCapture.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace
{
using engine::LogLevel;
using engine::UiFactory;

// A panel with a button "Go" (its label "Text" below it), an inactive button "Hidden" with an image
// "Icon", a button "Locked" that is shown but not interactable, and a button "Under" that a later
// button "Lid" covers whole.
class TesterToolsTest : public ::testing::Test
{
protected:
    TesterToolsTest()
    {
        bed.loadScene(
            [this](engine::Scene& scene)
            {
                engine::GameObject& canvas = UiFactory::createCanvas(scene).gameObject();
                engine::GameObject& panel = UiFactory::createStretched(canvas, "Panel").gameObject();
                // Go, Hidden, Locked and Under are placed 200 apart and are 120 high, so they do
                // not overlap one another.
                UiFactory::createButton(panel, "Go", "Go", {0.f, 200.f}, {300.f, 120.f})
                    .onClick.addListener([this] { ++clicks; });
                engine::GameObject& hidden =
                    UiFactory::createButton(panel, "Hidden", "", {0.f, 0.f}, {300.f, 120.f}).gameObject();
                UiFactory::createImage(hidden, "Icon", {0.f, 0.f}, {60.f, 60.f}, nullptr);
                hidden.setActive(false);
                UiFactory::createButton(panel, "Locked", "", {0.f, -200.f}, {300.f, 120.f}).setInteractable(false);
                UiFactory::createButton(panel, "Under", "", {0.f, -400.f}, {300.f, 120.f})
                    .onClick.addListener([this] { ++clicks; });
                // Same position as Under but 400 by 200 against 300 by 120, and created after it,
                // so it lies on top. Its own counter tells a tap it takes from one that reaches
                // Under.
                UiFactory::createButton(panel, "Lid", "", {0.f, -400.f}, {400.f, 200.f})
                    .onClick.addListener([this] { ++lidClicks; });
            });
    }
    bool tap(const std::string& path) { return app::TesterTools::tap(bed.input(), path); }

    // Shared by Go and Under. The counters and the log are declared before the bed, so they exist
    // before it is built and outlive it and the listeners that point back here.
    int clicks = 0;
    int lidClicks = 0;
    testsupport::LogCapture log{testsupport::ErrorLines::FailTheTest};
    engine::test::UiTestBed bed;
};

TEST_F(TesterToolsTest, ATapThatLandsLogsOneInfoLine)
{
    log.clear();
    EXPECT_TRUE(tap("Canvas/Panel/Go"));
    EXPECT_EQ(clicks, 1);
    // An assertion that ends the test on a mismatch, since the lines after it index the first
    // entry.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.lines()[0].text, "tap Canvas/Panel/Go: clicked");
}

// The label has no listener of its own; the click reaches the button above it in the tree. The log
// line still names the path that was asked for, not the button's.
TEST_F(TesterToolsTest, ATapOnAButtonsLabelIsATapOnTheButton)
{
    log.clear();
    EXPECT_TRUE(tap("Canvas/Panel/Go/Text"));
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "tap Canvas/Panel/Go/Text: clicked");
}

TEST_F(TesterToolsTest, ATapThatAnotherObjectTakesIsOneWarningNamingIt)
{
    log.clear();
    // The result speaks for the named object: it is false although the tap did click something,
    // namely Lid.
    EXPECT_FALSE(tap("Canvas/Panel/Under"));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(lidClicks, 1) << "the tap lands on what lies on top, as a player's does";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text,
              "tap Canvas/Panel/Under: taken by Canvas/Panel/Lid, which clicked: it lies over the named object");
}

TEST_F(TesterToolsTest, APressedKeyArrivesInTheNextFrameAndIsOneInfoLine)
{
    log.clear();
    app::TesterTools::pressKey(bed.input(), engine::Key::Escape);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "key Escape: pressed");
    // The log line is written by the call itself, while the input state changes only with the next
    // step, so the key does not show as released yet.
    EXPECT_FALSE(bed.input().keyUp(engine::Key::Escape));
    bed.engine().step(1.0 / 60.0);
    EXPECT_TRUE(bed.input().keyUp(engine::Key::Escape)) << "pressed and released in that frame";
}

TEST_F(TesterToolsTest, AMissingPathLogsOneErrorNamingItsDeepestExistingPart)
{
    // Each path is paired with the last part of it that exists. "Canvas/Pan" stops at "Canvas"
    // because a name must match whole, not as the beginning of "Panel". "Canvas/Panel/Hidden/Text"
    // gets as far as Hidden, so inactive objects are found too. "Nowhere/Panel/Go" fails at its
    // first part and gives "none", although Panel and Go exist under Canvas.
    const std::pair<const char*, const char*> cases[] = {
        {"Canvas/Panel/Gone", "Canvas/Panel"},
        {"Canvas/Panel/Go/Text/Deeper/Still", "Canvas/Panel/Go/Text"},
        {"Canvas/Pan", "Canvas"},
        {"Canvas/Panel/Hidden/Text", "Canvas/Panel/Hidden"},
        {"Nowhere/Panel/Go", "none"},
    };
    for (auto [path, deepest] : cases)
    {
        log.clear();
        EXPECT_FALSE(tap(path));
        const std::vector<std::string> errors = log.errors();
        ASSERT_EQ(errors.size(), 1u) << path;
        // Together with the check above, this means the error is the only line, with no warning or
        // info beside it.
        EXPECT_EQ(log.lines().size(), 1u) << path;
        EXPECT_NE(errors[0].find(std::string("tap ") + path + ": no object at this path"), std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find(std::string("deepest existing part is ") + deepest), std::string::npos) << errors[0];
    }
    // The counter is not reset between the cases, so a click in any of them would show here.
    EXPECT_EQ(clicks, 0);
}

TEST_F(TesterToolsTest, AnObjectThatIsThereButTakesNoTapIsOneWarning)
{
    // Here the path does lead to an object, so the outcome is a warning with the reason rather
    // than an error about the path.
    const std::pair<const char*, const char*> cases[] = {
        {"Canvas/Panel/Hidden", "inactive"},
        {"Canvas/Panel/Locked", "not interactable"},
        {"Canvas/Panel", "the tap hit nothing"},
    };
    for (auto [path, why] : cases)
    {
        log.clear();
        EXPECT_FALSE(tap(path));
        ASSERT_EQ(log.lines().size(), 1u) << path;
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning) << path;
        EXPECT_NE(log.lines()[0].text.find(why), std::string::npos) << log.lines()[0].text;
    }
}

TEST_F(TesterToolsTest, TheTreeListsEveryPathWithItsMarks)
{
    std::ostringstream out;
    app::TesterTools::printTree(out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(lines[0].rfind("# ", 0), 0u) << "a scene's header first: " << lines[0];
    for (const char* expected : {"A. Canvas", "A. Canvas/Panel", "AI Canvas/Panel/Go", "A. Canvas/Panel/Go/Text",
                                 ".I Canvas/Panel/Hidden", ".. Canvas/Panel/Hidden/Icon", "A. Canvas/Panel/Locked"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected << "\n" << out.str();
}

} // namespace
