// Layout groups place their children as their settings say, checked against hand-computed rects
// (positions from the group's top left corner, y downwards, in design units).
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{
// One child's place, either expected or measured. It has its own type because a Rect here has y
// growing upwards from a pivot, while the expected numbers are easier to work out from the top
// left corner.
struct Box
{
    float x, y, w, h; // from the group's top left, y down
};

// One layout to build and the boxes it must give, in child order. The name serves twice, as the
// label in failure messages and as the name of the group's object, so a test can find the group by
// path afterwards.
struct LayoutCase
{
    const char* name;
    int children;
    Vec2 groupSize;
    std::function<void(GameObject&)> configure;
    std::vector<Box> expected;
};

class LayoutGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bed.loadScene([this](Scene& scene) { canvas = &UiFactory::createCanvas(scene); });
    }

    // Builds a group of 50 by 30 items under the shared canvas, lays it out at once and returns
    // the items' boxes. It can be called many times in a test, because each call adds a group of
    // its own and measures only that one.
    std::vector<Box> layOut(const LayoutCase& c)
    {
        RectTransform& group = UiFactory::createUiObject(canvas->gameObject(), c.name);
        UiFactory::place(group, {0.f, 0.f}, c.groupSize);
        for (int i = 0; i < c.children; ++i)
            UiFactory::place(UiFactory::createUiObject(group.gameObject(), "Item" + std::to_string(i)), {0.f, 0.f},
                             {50.f, 30.f});
        // Runs after the items exist, so a case can also add components to single children through
        // child(i).
        c.configure(group.gameObject());
        // Lays the group out on the spot, so no frame has to run before the measuring.
        LayoutRebuilder::forceRebuildLayoutImmediate(group);
        std::vector<Box> boxes;
        // Read after the rebuild, because a fitter may have changed the group's size.
        Rect g = group.rect();
        for (const auto& child : group.gameObject().children())
        {
            auto* rt = child->getComponent<RectTransform>();
            Vec3 p = child->transform().localPosition();
            Rect r = rt->rect();
            // The position is the child's pivot in the group's space and the rect is relative to
            // that pivot, so their sum gives an edge; y is then flipped against the group's top.
            // With centred pivots in a 200 by 300 group, a 50 by 30 child at (-65, 115) gives x =
            // -65 - 25 + 100 = 10 and y = 150 - (115 + 15) = 20.
            boxes.push_back({p.x + r.x - g.x, g.yMax() - (p.y + r.yMax()), r.width, r.height});
        }
        return boxes;
    }

    test::UiTestBed bed;
    Canvas* canvas = nullptr;
};

template <class Group> std::function<void(GameObject&)> group(std::function<void(Group&)> set)
{
    // The setter is captured by value, so the returned function stays usable after the argument is
    // gone. The group is added first and then adjusted, so whatever a case does not set keeps its
    // default.
    return [set](GameObject& o) { set(o.addComponent<Group>()); };
}

TEST_F(LayoutGroupTest, ChildrenArePlacedAsTheSettingsSay)
{
    // The second case sets only the spacing and so checks the defaults, which control and expand
    // both axes: each child gets the full width and (300 - 10) / 2 = 145 of the height, and the
    // second starts at 145 + 10 = 155.
    const LayoutCase cases[] = {
        {"vertical, fixed child sizes, spacing and padding",
         3,
         {200.f, 300.f},
         group<VerticalLayoutGroup>(
             [](VerticalLayoutGroup& g)
             {
                 // With control and expansion off the items keep their 50 by 30, so only padding
                 // and spacing place them.
                 g.childControlWidth = g.childControlHeight = false;
                 g.childForceExpandWidth = g.childForceExpandHeight = false;
                 // The order is left, right, top, bottom: x is 10, and y goes 20, then 20 + 30 + 5
                 // = 55, then 90.
                 g.padding = {10.f, 0.f, 20.f, 0.f};
                 g.spacing = 5.f;
             }),
         {{10, 20, 50, 30}, {10, 55, 50, 30}, {10, 90, 50, 30}}},
        {"vertical, controlled and expanded: equal shares of the height",
         2,
         {200.f, 300.f},
         group<VerticalLayoutGroup>([](VerticalLayoutGroup& g) { g.spacing = 10.f; }),
         {{0, 0, 200, 145}, {0, 155, 200, 145}}},
        {"horizontal, centred, fixed sizes",
         2,
         {300.f, 100.f},
         group<HorizontalLayoutGroup>(
             [](HorizontalLayoutGroup& g)
             {
                 g.childControlWidth = g.childControlHeight = false;
                 g.childForceExpandWidth = g.childForceExpandHeight = false;
                 // The row is centred as one block: 50 + 20 + 50 = 120 wide, so it starts at (300
                 // - 120) / 2 = 90, and y is (100 - 30) / 2 = 35.
                 g.childAlignment = TextAnchor::MiddleCenter;
                 g.spacing = 20.f;
             }),
         {{90, 35, 50, 30}, {160, 35, 50, 30}}},
        {"horizontal, lower right",
         1,
         {300.f, 100.f},
         group<HorizontalLayoutGroup>(
             [](HorizontalLayoutGroup& g)
             {
                 g.childControlWidth = g.childControlHeight = false;
                 g.childForceExpandWidth = g.childForceExpandHeight = false;
                 g.childAlignment = TextAnchor::LowerRight;
                 // Right and bottom padding push the item in from the corner: x = 300 - 5 - 50 =
                 // 245 and y = 100 - 5 - 30 = 65.
                 g.padding = {0.f, 5.f, 0.f, 5.f};
             }),
         {{245, 65, 50, 30}}},
        {"grid, three fixed columns",
         5,
         {400.f, 400.f},
         group<GridLayoutGroup>(
             [](GridLayoutGroup& g)
             {
                 g.cellSize = {100.f, 50.f};
                 g.spacing = {10.f, 20.f};
                 g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
                 // Columns are 110 apart and rows 70. The fifth child falls in the second row,
                 // second column: x = 5 + 110 = 115, y = 7 + 70 = 77.
                 g.constraintCount = 3;
                 g.padding = {5.f, 0.f, 7.f, 0.f};
             }),
         {{5, 7, 100, 50}, {115, 7, 100, 50}, {225, 7, 100, 50}, {5, 77, 100, 50}, {115, 77, 100, 50}}},
        {"grid, flexible: as many columns as fit",
         3,
         {250.f, 400.f},
         group<GridLayoutGroup>(
             [](GridLayoutGroup& g) {
                 // Two cells of 100 fit in 250 and the remaining 50 stays empty, so the third
                 // child wraps to the next row.
                 g.cellSize = {100.f, 100.f};
             }),
         {{0, 0, 100, 100}, {100, 0, 100, 100}, {0, 100, 100, 100}}},
        {"grid, upper centre alignment of the filled block",
         2,
         {400.f, 400.f},
         group<GridLayoutGroup>(
             [](GridLayoutGroup& g)
             {
                 g.cellSize = {100.f, 100.f};
                 // Four columns would fit, but only the two in use count for the alignment: the
                 // block is 200 wide and starts at (400 - 200) / 2 = 100.
                 g.childAlignment = TextAnchor::UpperCenter;
             }),
         {{100, 0, 100, 100}, {200, 0, 100, 100}}},
    };
    for (const LayoutCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<Box> got = layOut(c);
        // Checked before the loop, which indexes both lists by the same number.
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_NEAR(got[i].x, c.expected[i].x, 0.01f);
            EXPECT_NEAR(got[i].y, c.expected[i].y, 0.01f);
            EXPECT_NEAR(got[i].w, c.expected[i].w, 0.01f);
            EXPECT_NEAR(got[i].h, c.expected[i].h, 0.01f);
        }
    }
}

TEST_F(LayoutGroupTest, LayoutElementsAndInactiveChildrenShapeTheLayout)
{
    LayoutCase c{"vertical with preferred and flexible heights",
                 3,
                 {100.f, 400.f},
                 [](GameObject& o)
                 {
                     auto& g = o.addComponent<VerticalLayoutGroup>();
                     // With forced expansion on, every child would take a share of the spare
                     // height; off, only a child with a flexible height of its own does.
                     g.childForceExpandHeight = false;
                     o.child(0)->addComponent<LayoutElement>().height.preferred = 100.f;
                     auto& flexible = o.child(1)->addComponent<LayoutElement>();
                     flexible.height.preferred = 50.f;
                     flexible.height.flexible = 1.f;
                     // The ignored child takes no room, which leaves 400 - 100 - 50 = 250 to
                     // spare; the flexible child gets all of it on top of its preferred 50, making
                     // 300.
                     o.child(2)->addComponent<LayoutElement>().ignoreLayout = true;
                 },
                 {}};
    std::vector<Box> got = layOut(c);
    EXPECT_NEAR(got[0].y, 0.f, 0.01f);
    EXPECT_NEAR(got[0].h, 100.f, 0.01f);
    EXPECT_NEAR(got[1].y, 100.f, 0.01f);
    EXPECT_NEAR(got[1].h, 300.f, 0.01f); // takes all the spare room
}

TEST_F(LayoutGroupTest, ContentSizeFitterSizesAGroupToItsChildren)
{
    LayoutCase c{"fitted column",
                 4,
                 {100.f, 10.f},
                 [](GameObject& o)
                 {
                     auto& g = o.addComponent<VerticalLayoutGroup>();
                     // The items keep their own height of 30, so the group's preferred height is
                     // built from their actual sizes.
                     g.childControlHeight = false;
                     g.childForceExpandHeight = false;
                     g.spacing = 10.f;
                     g.padding = {0.f, 0.f, 5.f, 5.f};
                     // The group starts at a height of 10, far too small for its items, so the
                     // expected height can come only from the fitter.
                     o.addComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
                 },
                 {}};
    layOut(c);
    auto* rt = GameObject::find("Canvas/fitted column")->getComponent<RectTransform>();
    // Four items, three gaps and the 5 + 5 of top and bottom padding: 120 + 30 + 10 = 160.
    EXPECT_NEAR(rt->rect().height, 4 * 30.f + 3 * 10.f + 10.f, 0.01f);
}

} // namespace
} // namespace engine
