// World sprites through the main camera and its overlay stack, masks clipping their children,
// canvas sort order, radial fills, and particle systems.
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiFactory.h"
#include "support/ui/UiTestBed.h"

#include <gtest/gtest.h>

namespace engine
{
namespace
{
const Color kRed{1.f, 0.f, 0.f, 1.f};
const Color kGreen{0.f, 1.f, 0.f, 1.f};

class WorldAndClippingTest : public ::testing::Test
{
protected:
    // A member of the fixture, so gtest builds a fresh bed for each test and no scene carries
    // over.
    test::UiTestBed bed;
};

TEST_F(WorldAndClippingTest, SpritesDrawThroughTheMainCameraInSortingOrder)
{
    bed.loadScene(
        [](Scene& scene)
        {
            GameObject& cam = scene.createRoot("Main Camera");
            cam.addComponent<Camera>().setOrthographicSize(4.8f); // 100 pixels per unit on 960 pixels
            // The camera looks at world x = 1, which puts the world origin 100 pixels left of the
            // screen centre: 270 - 100 = 170, the value expected below.
            cam.transform().setLocalPosition({1.f, 0.f, -10.f});
            GameObject& back = scene.createRoot("Back");
            auto& b = back.addComponent<SpriteRenderer>();
            b.setSprite(spriteFromPath("World/Back"));
            // The object created first gets the higher order, so drawing in order of creation
            // would put the wrong sprite on top and fail the test.
            b.setSortingOrder(2);
            GameObject& front = scene.createRoot("Front");
            auto& f = front.addComponent<SpriteRenderer>();
            f.setSprite(spriteFromPath("World/Front"));
            f.setSortingOrder(1);
            // Half a unit is 50 pixels, so the two sprites overlap in part and each has a stretch
            // where it can be sampled.
            front.transform().setLocalPosition({0.5f, 0.f, 0.f});
        });
    Camera* main = Camera::main();
    ASSERT_NE(main, nullptr);
    Vec2 origin = main->worldToScreenPoint({0.f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(origin.x, 170.f);
    EXPECT_FLOAT_EQ(origin.y, 480.f);
    // The way back: the centre of the screen must give the camera's own x.
    EXPECT_FLOAT_EQ(main->screenToWorldPoint({270.f, 480.f}).x, 1.f);
    auto png = bed.screenshot();
    // "Back" (order 2) covers "Front" (order 1) where they overlap: world x 0 to 0.5.
    Color overlap = png->at(origin.x + 25.f, origin.y - 40.f);
    EXPECT_TRUE(test::near(overlap, SpriteArt::placeholderColor("World/Back"), 0.02f));
    // 80 pixels is world x 0.8, past the right edge of "Back", which ends at 0.5.
    Color frontOnly = png->at(origin.x + 80.f, origin.y - 40.f);
    EXPECT_TRUE(test::near(frontOnly, SpriteArt::placeholderColor("World/Front"), 0.02f));
}

TEST_F(WorldAndClippingTest, OverlayCamerasInTheStackDrawOnlyTheirLayers)
{
    bed.loadScene(
        [](Scene& scene)
        {
            GameObject& cam = scene.createRoot("Main Camera");
            Camera& main = cam.addComponent<Camera>();
            // Culling masks hold one bit per layer. The main camera draws layer 0 only, so it
            // cannot put the badge on layer 5 on the screen itself.
            main.setCullingMask(1u << 0);
            GameObject& overlayObject = scene.createRoot("UiCamera");
            Camera& overlay = overlayObject.addComponent<Camera>();
            overlay.setRenderType(Camera::RenderType::Overlay);
            overlay.setCullingMask(1u << 5);
            overlay.setOrthographicSize(2.5f); // zoomed in twice as much
            // The overlay is drawn as part of the main camera's stack; the last check of this test
            // relies on it drawing nothing once it is taken out.
            main.addToStack(overlay);
            auto& s = scene.createRoot("Badge").addComponent<SpriteRenderer>();
            s.setSprite(spriteFromPath("World/Badge"));
            s.setLayer(5);
        });
    auto png = bed.screenshot();
    // Drawn by the overlay only: 1 unit = 192 pixels there, so the badge reaches 80 pixels from the centre.
    Color c = png->at(270.f + 80.f, 480.f);
    EXPECT_TRUE(test::near(c, SpriteArt::placeholderColor("World/Badge"), 0.02f));
    Camera* overlay = GameObject::find("UiCamera")->getComponent<Camera>();
    // The overlay camera and the badge both stay in the scene; only the stack entry goes.
    Camera::main()->removeFromStack(*overlay);
    png = bed.screenshot("second.png");
    // The tolerance is wider than in the positive check above, which makes this one stricter: even
    // a colour roughly like the badge's fails it.
    EXPECT_FALSE(test::near(png->at(270.f, 480.f - 30.f), SpriteArt::placeholderColor("World/Badge"), 0.05f));
}

TEST_F(WorldAndClippingTest, MaskClipsChildrenToItsRect)
{
    bed.loadScene(
        [](Scene& scene)
        {
            Canvas& canvas = UiFactory::createCanvas(scene);
            Image& window = UiFactory::createImage(canvas.gameObject(), "Window", {0.f, 0.f}, {400.f, 400.f});
            // With the graphic hidden the mask still clips, so the image serves only as the shape
            // of the clip.
            window.gameObject().addComponent<Mask>().setShowMaskGraphic(false);
            // The child is 1000 wide in a window of 400 and sticks out by 300 design units on
            // either side; without clipping both outer samples would be red.
            UiFactory::createImage(window.gameObject(), "Wide", {0.f, 0.f}, {1000.f, 100.f}, nullptr, kRed);
        });
    auto png = bed.screenshot();
    // The bounds are read from the laid-out tree rather than written down, so the samples follow
    // the canvas scale.
    Rect window = GameObject::find("Canvas/Window")->getComponent<RectTransform>()->worldQuad().bounds();
    float y = window.center().y;
    // Samples sit two pixels to either side of each edge, which pins the clip to the edge while
    // keeping clear of the edge pixels themselves.
    EXPECT_TRUE(test::near(png->at(window.x + 2, y), kRed));
    EXPECT_TRUE(test::near(png->at(window.xMax() - 2, y), kRed));
    EXPECT_FALSE(test::near(png->at(window.x - 2, y), kRed));
    EXPECT_FALSE(test::near(png->at(window.xMax() + 2, y), kRed));
    // The mask graphic itself is hidden: above the child the background shows.
    EXPECT_FALSE(test::near(png->at(window.center().x, window.yMax() - 5), Color::white()));
    // Taps outside the mask do not reach the clipped child.
    EXPECT_EQ(bed.input().tapAt({window.x - 20, y}).status, TapStatus::NothingHit);
}

TEST_F(WorldAndClippingTest, HigherSortOrderCanvasDrawsOnTop)
{
    bed.loadScene(
        [](Scene& scene)
        {
            // "Top" is created first on purpose of the check: its place above "Bottom" can come
            // only from the sort order, 10 against 0.
            Canvas& top = UiFactory::createCanvas(scene, "Top", 10);
            UiFactory::createImage(top.gameObject(), "Box", {0.f, 0.f}, {200.f, 200.f}, nullptr, kGreen);
            Canvas& bottom = UiFactory::createCanvas(scene, "Bottom", 0);
            UiFactory::createImage(bottom.gameObject(), "Box", {0.f, 0.f}, {200.f, 200.f}, nullptr, kRed);
        });
    auto png = bed.screenshot();
    EXPECT_TRUE(test::near(png->at(270.f, 480.f), kGreen));
    // -1 is below the other canvas's 0, so the order flips; the next screenshot must pick up the
    // change without a reload.
    GameObject::find("Top")->getComponent<Canvas>()->setSortOrder(-1);
    png = bed.screenshot("second.png");
    EXPECT_TRUE(test::near(png->at(270.f, 480.f), kRed));
}

TEST_F(WorldAndClippingTest, RadialFillCoversItsShareOfTheCircle)
{
    // Filled in by the scene builder, which captures it by reference. The image belongs to the
    // scene, so the pointer is good only while that scene stays loaded.
    Image* image = nullptr;
    bed.loadScene(
        [&](Scene& scene)
        {
            Canvas& canvas = UiFactory::createCanvas(scene);
            image = &UiFactory::createImage(canvas.gameObject(), "Clock", {0.f, 0.f}, {400.f, 400.f}, nullptr, kRed);
            image->setType(Image::Type::Filled);
            image->setFillMethod(Image::FillMethod::Radial360);
            image->setFillOrigin(2); // from the top
            image->setFillAmount(0.25f);
        });
    auto png = bed.screenshot();
    // Clockwise from 12 o'clock for a quarter: the upper right quadrant only.
    EXPECT_TRUE(test::near(png->at(270.f + 50.f, 480.f + 50.f), kRed));
    // Screen y runs upwards, so +50 is above the centre. The samples lie on the diagonals of their
    // quadrants, as far as can be from the borders of the fill.
    EXPECT_FALSE(test::near(png->at(270.f - 50.f, 480.f + 50.f), kRed));
    EXPECT_FALSE(test::near(png->at(270.f + 50.f, 480.f - 50.f), kRed));
    // The origin stays at the top, so a quarter the other way round covers the upper left quadrant
    // instead.
    image->setFillClockwise(false);
    png = bed.screenshot("ccw.png");
    EXPECT_TRUE(test::near(png->at(270.f - 50.f, 480.f + 50.f), kRed));
    EXPECT_FALSE(test::near(png->at(270.f + 50.f, 480.f + 50.f), kRed));
    image->setFillAmount(1.f);
    // At a full turn the end point falls on the start point but is still listed: 1 + 1 + 4 + 1 =
    // 7. The polygon is asked for directly, with no frame drawn after the change.
    EXPECT_EQ(image->fillPolygon().size(), 7u); // centre, start, four corners, end
}

TEST_F(WorldAndClippingTest, ParticleSystemPlaysStopsAndDrains)
{
    ParticleSystem* ps = nullptr;
    bed.loadScene(
        [&](Scene& scene)
        {
            ps = &scene.createRoot("Sparks").addComponent<ParticleSystem>();
            // Keeps the system idle after loading, so that play() below marks the start of
            // emission.
            ps->playOnAwake = false;
            ps->emissionRate = 50.f;
            ps->startLifetime = 0.5f;
        });
    EXPECT_FALSE(ps->isPlaying());
    ps->play();
    bed.engine().runGameSeconds(0.4);
    EXPECT_TRUE(ps->isPlaying());
    // 50 per second over 0.4 seconds gives about 20 particles, and none has reached its lifetime
    // of 0.5 seconds. The bound of 10 leaves room for the frame steps.
    EXPECT_GT(ps->particleCount(), 10);
    // Stopping ends the emission only; the system counts as playing until its last particle is
    // gone.
    ps->stop();
    EXPECT_TRUE(ps->isPlaying()); // living particles still fly
    // Longer than the 0.5 second lifetime, so even a particle born just before the stop has died.
    bed.engine().runGameSeconds(0.6);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    // Without looping the system must end by itself: 0.2 seconds of emission plus 0.5 of lifetime
    // is 0.7, inside the second that is run.
    ps->loop = false;
    ps->duration = 0.2f;
    ps->play();
    bed.engine().runGameSeconds(1.0);
    EXPECT_FALSE(ps->isPlaying());
}

} // namespace
} // namespace engine
