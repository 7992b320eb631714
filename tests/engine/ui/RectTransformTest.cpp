// Rects follow from the parent's rect through anchors, size delta and pivot, and the Transform's
// world positions agree with the rect corners; screen and local points convert both ways.
#include "engine/render/Screen.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiFactory.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{
// Each test starts from a 400 x 300 parent centred 100 right of and 200 above the canvas centre,
// in design units. The child is created without a place, so every test that uses it sets its rect
// first. The raw pointers own nothing and refer to objects of the scene loaded by the bed.
class RectTransformTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bed.loadScene(
            [this](Scene& scene)
            {
                canvas = &UiFactory::createCanvas(scene);
                parent = &UiFactory::createUiObject(canvas->gameObject(), "Parent");
                UiFactory::place(*parent, {100.f, 200.f}, {400.f, 300.f});
                child = &UiFactory::createUiObject(parent->gameObject(), "Child");
            });
    }
    test::UiTestBed bed;
    Canvas* canvas = nullptr;
    RectTransform* parent = nullptr;
    RectTransform* child = nullptr;
};

TEST_F(RectTransformTest, CanvasCoversTheScreenAtTheDesignScale)
{
    // The window is 540 x 960 pixels and the design 1080 x 1920, so one design unit is half a
    // pixel.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    Rect r = canvas->getComponent<RectTransform>()->rect();
    EXPECT_FLOAT_EQ(r.width, 1080.f);
    EXPECT_FLOAT_EQ(r.height, 1920.f);
    // A wider window keeps the whole design height and shows more width.
    bed.renderer().resize(1000, 960);
    // No frame runs after the resize, so the canvas is told to read the new size. 960 / 1920 keeps
    // the scale at 0.5, and 1000 / 0.5 gives 2000 units of width.
    canvas->syncToScreen();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_FLOAT_EQ(canvas->getComponent<RectTransform>()->rect().width, 2000.f);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Landscape);
}

TEST_F(RectTransformTest, StretchedChildWithOffsetsAndPivot)
{
    // The anchors span the parent's full width and its lower half, a 400 x 150 area that the
    // offsets then shrink.
    child->setAnchors({0.f, 0.f}, {1.f, 0.5f});
    child->setPivot({0.f, 1.f});
    child->setOffsetMin({10.f, 20.f});
    child->setOffsetMax({-30.f, -40.f});
    Rect r = child->rect();
    EXPECT_FLOAT_EQ(r.width, 400.f - 40.f);
    EXPECT_FLOAT_EQ(r.height, 150.f - 60.f);
    // A rect is measured from its own pivot: with the pivot at the top left, the left edge is x =
    // 0 and the top edge y = 0.
    EXPECT_FLOAT_EQ(r.x, 0.f);
    EXPECT_FLOAT_EQ(r.yMax(), 0.f);
    // The pivot (top left of the child) sits at parent-local (-200 + 10, -150 + 150 - 40).
    Vec3 p = child->transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, -190.f);
    EXPECT_FLOAT_EQ(p.y, -40.f);
}

TEST_F(RectTransformTest, WorldCornersMatchTransformPositionsAndScreenPoints)
{
    // The last argument anchors the child to the parent's top right corner; without it the child
    // is placed from the centre.
    UiFactory::place(*child, {50.f, -20.f}, {100.f, 60.f}, {1.f, 1.f});
    child->setLocalScale({2.f, 2.f, 1.f});
    Quad q = child->worldQuad();
    // Screen point of the parent centre: canvas centre (270, 480) + (100, 200) * 0.5.
    Vec2 parentCentre = parent->screenCenter();
    EXPECT_FLOAT_EQ(parentCentre.x, 320.f);
    EXPECT_FLOAT_EQ(parentCentre.y, 580.f);
    // The child's pivot is at the parent's top right + (50, -20), scaled by 0.5 to pixels.
    Vec2 pivot = child->transform().position().xy();
    EXPECT_FLOAT_EQ(pivot.x, 320.f + (200.f + 50.f) * 0.5f);
    EXPECT_FLOAT_EQ(pivot.y, 580.f + (150.f - 20.f) * 0.5f);
    EXPECT_FLOAT_EQ(q.bounds().width, 100.f); // 100 design * 2 (own scale) * 0.5 (canvas)
    EXPECT_TRUE(child->containsScreenPoint(child->screenCenter()));
    // Corner 2 lies opposite corner 0, so one pixel further out on both axes must miss. Corner 0
    // is the one that maps back to the rect's x and y.
    EXPECT_FALSE(child->containsScreenPoint(q.corners[2] + Vec2{1.f, 1.f}));
    Vec2 local = child->screenToLocal(q.corners[0]);
    EXPECT_NEAR(local.x, child->rect().x, 1e-3f);
    EXPECT_NEAR(local.y, child->rect().y, 1e-3f);
}

TEST_F(RectTransformTest, ParentResizeMovesAnchoredChildren)
{
    UiFactory::place(*child, {0.f, 0.f}, {10.f, 10.f}, {1.f, 0.f});
    // No layout rebuild follows: the next read must already see the new size. The anchor is the
    // bottom right corner, so x is 600 / 2 and y is -300 / 2.
    parent->setSizeDelta({600.f, 300.f});
    EXPECT_FLOAT_EQ(child->transform().localPosition().x, 300.f);
    EXPECT_FLOAT_EQ(child->transform().localPosition().y, -150.f);
}

TEST_F(RectTransformTest, SafeAreaIsTheWholeScreenOnDesktop)
{
    // The 540 x 960 pixel area divided by the scale of 0.5.
    Rect area = canvas->safeAreaInDesignUnits();
    EXPECT_FLOAT_EQ(area.width, 1080.f);
    EXPECT_FLOAT_EQ(area.height, 1920.f);
    EXPECT_EQ(Screen::safeArea(), (Rect{0.f, 0.f, 540.f, 960.f}));
}

TEST(ScreenTest, NeverSleepSwitch)
{
    Screen::setNeverSleep(true);
    EXPECT_TRUE(Screen::neverSleep());
    Screen::setNeverSleep(false);
    EXPECT_FALSE(Screen::neverSleep());
    // No bed is built here, so this reads whatever width Screen holds statically; a test that
    // resizes must not leave its size behind.
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
}

} // namespace
} // namespace engine

namespace engine
{
namespace
{
TEST_F(RectTransformTest, MovingTheTransformMovesTheRectAndSurvivesLayout)
{
    UiFactory::place(*child, {0.f, 0.f}, {100.f, 100.f});
    Vec3 target = child->transform().position() + Vec3{30.f, -10.f, 0.f}; // pixels
    child->transform().setPosition(target);
    // The rebuild would put the child back at its old place if the move had changed only the
    // Transform and not the anchored position.
    LayoutRebuilder::rebuildAllCanvases();
    EXPECT_NEAR(child->transform().position().x, target.x, 1e-3f);
    EXPECT_NEAR(child->transform().position().y, target.y, 1e-3f);
    // 30 pixels are 60 design units at half scale.
    EXPECT_NEAR(child->anchoredPosition().x, 60.f, 1e-3f);
    EXPECT_NEAR(child->anchoredPosition().y, -20.f, 1e-3f);
    EXPECT_NEAR(child->screenCenter().x, target.x, 1e-3f);
}

TEST_F(RectTransformTest, TintableDrivesWhatIsDrawn)
{
    Image& image = UiFactory::createImage(parent->gameObject(), "Icon", {0.f, 0.f}, {200.f, 200.f});
    Tintable& tint = image;
    tint.setSprite(spriteFromPath("Icons/Star"));
    EXPECT_EQ(image.sprite()->texturePath, "Icons/Star");
    // The image is 100 pixels high on screen, so a point 35 pixels from its centre is still inside
    // its 50 pixel half height.
    Vec2 at = image.rectTransform()->screenCenter() + Vec2{0.f, -35.f};
    auto png = bed.screenshot();
    // This holds only while the sprite path is drawn as its placeholder.
    EXPECT_TRUE(test::near(png->at(at.x, at.y), SpriteArt::placeholderColor("Icons/Star")));
    // Zero alpha must let the background through at the same point.
    tint.setColor({1.f, 1.f, 1.f, 0.f});
    png = bed.screenshot("faded.png");
    EXPECT_FALSE(test::near(png->at(at.x, at.y), SpriteArt::placeholderColor("Icons/Star"), 0.1f));
}

} // namespace
} // namespace engine
