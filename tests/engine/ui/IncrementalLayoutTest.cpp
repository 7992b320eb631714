// Layout is incremental: a frame without changes lays nothing out, each kind of change lays out only
// the part it affects (and ends where a full rebuild would), a rect read after a change already
// shows its layout, a text is measured once per change, and the layout runs as a phase of the
// engine's frame, so a headless engine without a renderer sees it too.
#include "engine/anim/SpriteSheets.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace engine
{
namespace
{
/// Canvas/Left: a column of three texts sized by the column, the column fitted to its content.
/// Canvas/Right: a row of three images sized by their sprites. Canvas/Free/Label: no controllers.
void buildTree(Scene& scene)
{
    Canvas& canvas = UiFactory::createCanvas(scene);
    RectTransform& left = UiFactory::createUiObject(canvas.gameObject(), "Left");
    UiFactory::place(left, {-300.f, 0.f}, {300.f, 100.f});
    auto& column = left.gameObject().addComponent<VerticalLayoutGroup>();
    // The lines keep their preferred heights instead of sharing out the column's, so a change to
    // one line moves the lines after it.
    column.childForceExpandHeight = false;
    // The fitter ties the column's height to its lines, so a changed text has to reach the
    // parent's rect as well as its siblings.
    left.gameObject().addComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i)
        UiFactory::createText(left.gameObject(), "L" + std::to_string(i), "line " + std::to_string(i), {},
                              {300.f, 40.f}, 30);
    RectTransform& right = UiFactory::createUiObject(canvas.gameObject(), "Right");
    UiFactory::place(right, {300.f, 0.f}, {400.f, 100.f});
    auto& row = right.gameObject().addComponent<HorizontalLayoutGroup>();
    row.childForceExpandWidth = false;
    // The 10 by 10 given here does not last: the row sizes each image from its sprite, 60 by 60.
    for (int i = 0; i < 3; ++i)
        UiFactory::createImage(right.gameObject(), "R" + std::to_string(i), {}, {10.f, 10.f},
                               SpriteSheets::cut("Tests/Incremental/Box", {0.f, 0.f, 60.f, 60.f}, {0.5f, 0.5f}, "Box"));
    RectTransform& free = UiFactory::createUiObject(canvas.gameObject(), "Free");
    UiFactory::place(free, {0.f, 500.f}, {200.f, 80.f});
    UiFactory::createText(free.gameObject(), "Label", "free", {}, {200.f, 80.f});
}

/// Every rect and local position under the canvas, by path.
std::map<std::string, std::pair<Rect, Vec3>> snapshot()
{
    std::map<std::string, std::pair<Rect, Vec3>> all;
    // A std::function rather than a plain lambda, because the visitor calls itself through the
    // captured name. Paths are the keys, so this works only while siblings have different names,
    // as they do in this tree.
    std::function<void(GameObject&)> visit = [&](GameObject& o)
    {
        // The rect is read before the position, and a braced list is evaluated left to right. That
        // order matters: reading a rect carries out any pending layout, while reading a
        // Transform's position does not, so the other way round could record a stale position.
        if (auto* rt = o.getComponent<RectTransform>())
            all[o.path()] = {rt->rect(), o.transform().localPosition()};
        for (const auto& c : o.children())
            visit(*c);
    };
    visit(*GameObject::find("Canvas"));
    return all;
}

GameObject& at(const char* path)
{
    // A missing object throws with its path in the message, so a mistyped path fails the test
    // there instead of crashing on a null pointer later.
    GameObject* o = GameObject::find(path);
    if (!o)
        throw std::runtime_error(std::string("no object ") + path);
    return *o;
}

class IncrementalLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bed.loadScene(buildTree);
        // Lets the layout of the freshly loaded scene settle before the counters are cleared;
        // otherwise a test would count the first layout as its own.
        bed.engine().runFrames(2);
        LayoutRebuilder::work().reset();
    }
    // Refers to the live shared counters, so each call shows the work up to that moment.
    const LayoutRebuilder::Work& work() { return LayoutRebuilder::work(); }

    test::UiTestBed bed;
};

TEST_F(IncrementalLayoutTest, AnUnchangedFrameLaysOutNothing)
{
    bed.engine().runFrames(5);
    EXPECT_EQ(work().controllerRuns, 0);
    EXPECT_EQ(work().rectsPlaced, 0);
    EXPECT_EQ(work().textMeasures, 0);
    EXPECT_TRUE(work().roots.empty());
}

// One step of the table below: what to change, and the names of the layout roots that the
// following frames must lay out. The roots are compared as a whole list, so their order and any
// repeats count too.
struct Change
{
    const char* name;
    std::function<void()> make;
    std::vector<std::string> roots;
};

TEST_F(IncrementalLayoutTest, EachChangeLaysOutOnlyItsPartAndEndsAsAFullRebuildWould)
{
    auto text = [](const char* path) { return at(path).getComponent<Text>(); };
    // The steps run one after another on the same tree and build on each other: the second needs
    // the text set by the first, L0 is reordered before it is destroyed, and R2 stays in the left
    // column once moved. Inserting or moving a step can change what the later ones expect.
    const std::vector<Change> changes = {
        {"a text in the column", [&] { text("Canvas/Left/L1")->setText("a longer line\nover two lines"); }, {"Left"}},
        {"the same text again", [&] { text("Canvas/Left/L1")->setText("a longer line\nover two lines"); }, {}},
        {"a text's size", [&] { text("Canvas/Left/L0")->setFontSize(50); }, {"Left"}},
        {"a sprite of another size in the row",
         []
         {
             // Twice as wide as the old sprite, 120 against 60, so the image's preferred width
             // changes and the row has to shift what follows it.
             at("Canvas/Right/R1")
                 .getComponent<Image>()
                 ->setSprite(
                     SpriteSheets::cut("Tests/Incremental/Wide", {0.f, 0.f, 120.f, 60.f}, {0.5f, 0.5f}, "Wide"));
         },
         {"Right"}},
        {"a child deactivated", [] { at("Canvas/Right/R0").setActive(false); }, {"Right"}},
        {"a child reordered", [] { at("Canvas/Left/L0").setSiblingIndex(2); }, {"Left"}},
        {"a group's field", [] { at("Canvas/Right").getComponent<HorizontalLayoutGroup>()->spacing = 7.f; }, {"Right"}},
        {"a layout element's field",
         [] { at("Canvas/Left/L2").addComponent<LayoutElement>().height.preferred = 90.f; },
         {"Left"}},
        {"a child moved to the other group",
         [] { at("Canvas/Right/R2").setParent(&at("Canvas/Left"), false); },
         {"Right", "Left"}},
        {"a group resized",
         [] {
             // Only the width truly changes, from 300 to 260. The height belongs to the column's
             // fitter, which replaces the 100.
             at("Canvas/Left").getComponent<RectTransform>()->setSizeDelta({260.f, 100.f});
         },
         {"Left"}},
        {"a text without controllers", [&] { text("Canvas/Free/Label")->setText("still free"); }, {}},
        {"an object without controllers moved",
         [] {
             // With no group or fitter above it, a move has no root to lay out, hence the empty
             // list.
             at("Canvas/Free").getComponent<RectTransform>()->setAnchoredPosition({10.f, 480.f});
         },
         {}},
        {"a child destroyed", [] { GameObject::destroy(&at("Canvas/Left/L0")); }, {"Left"}},
    };
    for (const Change& c : changes)
    {
        SCOPED_TRACE(c.name);
        c.make();
        // Cleared after the change, not before, so that work done within the call itself is left
        // out and only the frames are counted.
        LayoutRebuilder::work().reset();
        bed.engine().runFrames(2); // a destroy takes effect at the end of the first
        EXPECT_EQ(work().roots, c.roots);
        // Taken before the full rebuild, which would overwrite any mistake of the incremental
        // layout and leave nothing to compare.
        auto incremental = snapshot();
        LayoutRebuilder::rebuildAllCanvases();
        auto full = snapshot();
        for (const auto& [path, placed] : full)
        {
            // Stops at a missing path, because the lookups below would otherwise add an empty
            // entry for it and compare against that.
            ASSERT_TRUE(incremental.count(path)) << path;
            // Compared exactly, with no tolerance: both ways of laying out must arrive at the same
            // numbers.
            EXPECT_EQ(incremental[path].first, placed.first) << path;
            EXPECT_EQ(incremental[path].second, placed.second) << path;
        }
        // The full rebuild did work of its own, so the counters are cleared again before checking
        // that nothing was left marked as changed.
        LayoutRebuilder::work().reset();
        bed.engine().step();
        EXPECT_TRUE(work().roots.empty()) << "the change laid out again on the next frame";
    }
}

TEST_F(IncrementalLayoutTest, AnObjectMovedPlacesOnlyItsOwnSubtree)
{
    at("Canvas/Free").getComponent<RectTransform>()->setAnchoredPosition({10.f, 480.f});
    // No frame has run and no rect was read since the move, so the placing happens within the
    // setter.
    EXPECT_EQ(work().rectsPlaced, 2); // Free and its label
    EXPECT_EQ(work().controllerRuns, 0);
}

TEST_F(IncrementalLayoutTest, ARectReadAfterAChangeShowsItsLayoutAtOnce)
{
    RectTransform& line = *at("Canvas/Left/L1").getComponent<RectTransform>();
    RectTransform& column = *at("Canvas/Left").getComponent<RectTransform>();
    // Both heights are copied out before the change, since the references show the new layout as
    // soon as a rect is read.
    float lineHeight = line.rect().height, columnHeight = column.rect().height;
    line.gameObject().getComponent<Text>()->setText("one\ntwo\nthree");
    EXPECT_GT(line.rect().height, lineHeight * 2.f);
    // No step has run, so reading the rects did the layout. If the line grows from h to more than
    // 2h, the fitted column must grow by more than h, which shows that the change reached the
    // parent too.
    EXPECT_GT(column.rect().height, columnHeight + lineHeight);
}

TEST_F(IncrementalLayoutTest, ATextIsMeasuredOncePerChange)
{
    // This label has no controllers above it, so no group asks for extra measurements and the
    // count stays predictable.
    Text& label = *at("Canvas/Free/Label").getComponent<Text>();
    label.setText("measured once");
    // Fifteen calls in all, of three kinds; each kind may measure at its first call and must
    // answer from its stored result afterwards. The frames that follow must reuse those results as
    // well.
    for (int i = 0; i < 5; ++i)
    {
        label.preferredSize(Axis::Horizontal);
        label.preferredSize(Axis::Vertical);
        label.laidOut();
    }
    bed.engine().runFrames(3);
    EXPECT_EQ(work().textMeasures, 3); // the width, the height, the drawn block
}

TEST_F(IncrementalLayoutTest, AnInactiveRootWaitsUntilItIsActivated)
{
    Text& line = *at("Canvas/Left/L1").getComponent<Text>();
    at("Canvas/Left").setActive(false);
    line.setText("changed while hidden\nover two lines");
    bed.engine().step();
    // The change is held back while the column is hidden, not dropped: the next part expects it to
    // be laid out after activation.
    EXPECT_TRUE(work().roots.empty());
    line.gameObject().parent()->setActive(true);
    // Leaves only the coming frame in the count, which must lay out the column exactly once.
    LayoutRebuilder::work().reset();
    bed.engine().step();
    EXPECT_EQ(work().roots, std::vector<std::string>{"Left"});
    auto incremental = snapshot();
    LayoutRebuilder::rebuildAllCanvases();
    EXPECT_EQ(snapshot(), incremental);
}

/// A headless engine without a renderer, running the tree; the tests read the third line's position
/// from its Transform, which no rect read flushes: only the frame's layout phase moves it.
class IncrementalLayoutPhase : public ::testing::Test
{
protected:
    IncrementalLayoutPhase()
    {
        // The options have to be ready before the engine is built, which is why the engine is held
        // by pointer and made in this body.
        EngineOptions options;
        options.seed = 1;
        options.clock = std::make_shared<ManualClock>();
        engine = std::make_unique<Engine>(options);
        // Scenes are registered through a static call, so the running test's name goes into the
        // scene's name to keep the tests' registrations apart.
        const std::string scene =
            std::string("IncrementalLayoutPhase_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        SceneManager::registerScene(scene, buildTree);
        engine->scenes().loadScene(scene);
        engine->runFrames(2);
        // The settled starting height of the third line, which both tests compare against after
        // one step.
        before = below().transform().localPosition().y;
    }
    GameObject& below() { return at("Canvas/Left/L2"); }

    std::unique_ptr<Engine> engine;
    float before = 0.f;
};

TEST_F(IncrementalLayoutPhase, AHeadlessEngineWithoutARendererLaysOutInItsFrame)
{
    at("Canvas/Left/L0").getComponent<Text>()->setText("pushes\nthe\nnext\nlines down");
    engine->step();
    // Local y runs upwards, so a line pushed down has a smaller y. Reading a rect here would spoil
    // the test, as it would do the layout that the frame is meant to have done.
    EXPECT_LT(below().transform().localPosition().y, before - 30.f);
}

/// Changes the first line of the column in its late update, once.
class LateTextChange : public Component
{
protected:
    void lateUpdate() override
    {
        // The exchange returns the old flag and sets it in one go: the first call gets false and
        // goes on, later calls get true and leave.
        if (std::exchange(_done, true))
            return;
        GameObject::find("Canvas/Left/L0")->getComponent<Text>()->setText("changed\nin\nlate\nupdate");
    }

private:
    bool _done = false;
};

TEST_F(IncrementalLayoutPhase, AChangeMadeInLateUpdateIsLaidOutInTheSameFrame)
{
    // The component sits outside the column, so the column is laid out again only because of the
    // text it changes.
    at("Canvas/Free").addComponent<LateTextChange>();
    // A single step on purpose of the check: with a second one, a layout that ran before the late
    // update would catch up and hide the wrong order.
    engine->step();
    EXPECT_LT(below().transform().localPosition().y, before - 30.f) << "the layout ran before the late update";
}
} // namespace
} // namespace engine
