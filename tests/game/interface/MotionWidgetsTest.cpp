/*
 * Checks small interface components by building a canvas around one of them, letting frames or
 * seconds pass and reading the position, scale, size or colour it leaves. Objects are made in the
 * lambda given to build() and fetched again by path afterwards, through component() and object().
 * Values set inside the lambda are there before the first frame; those set later act from the next
 * one. The time scale is shared by the whole engine, so the test that stops it sets it back to 1.
 */
#include "WidgetFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/CellWidthMaximizer4GridLayoutGroup.h"
#include "game/interface/ImageBouncer.h"
#include "game/interface/ImageFromParent.h"
#include "game/interface/MakeGradient.h"
#include "game/interface/ParallaxPositioner.h"
#include "game/interface/SetTextFields.h"
#include "game/interface/TransformSizePlopper.h"

namespace interfacetest
{
namespace
{
using engine::UiFactory;
using engine::Vec3;

class MotionWidgetsTest : public WidgetFixture
{
protected:
    // The frame run before returning lets the component start, so that orgPosY already holds the
    // resting height the tests measure from. They set state, progress and speed after that, on a
    // bouncer already in motion.
    ImageBouncer& bouncer()
    {
        build(
            [](engine::GameObject& canvas) {
                UiFactory::createImage(canvas, "Arrow", {0, 300}, {80, 80}).gameObject().addComponent<ImageBouncer>();
            });
        frames(1);
        return component<ImageBouncer>("Canvas/Arrow");
    }
    float arrowY() { return object("Canvas/Arrow").transform().localPosition().y; }
};

struct BounceCase
{
    int state;
    float expectedOffset;
};

// Height 10 at progress 0.5: down half way (-5), coming back (-5 = 0.5 * 10 - 10), up half way (+5),
// coming back (+5 = 10 - 0.5 * 10).
TEST_F(MotionWidgetsTest, TheBouncerSitsAtItsOffsetForEachStateAtHalfProgress)
{
    const BounceCase cases[] = {{0, -5.f}, {1, -5.f}, {2, 5.f}, {3, 5.f}};
    ImageBouncer& b = bouncer();
    const float start = b.orgPosY;
    for (const BounceCase& c : cases)
    {
        b.bounceHeight = 10;
        // A speed of zero keeps progress at 0.5 through the frame, so the offset depends on
        // nothing but the state, and the state cannot move on before it is checked.
        b.bouncesPerSecond = 0.f;
        b.state = c.state;
        b.progress = 0.5f;
        frames(1);
        EXPECT_FLOAT_EQ(arrowY() - start, c.expectedOffset) << "state " << c.state;
        EXPECT_EQ(b.state, c.state);
    }
}

TEST_F(MotionWidgetsTest, AFrameCarryingProgressTo2Point3MovesOneStateOnAndTheNextFrameAnother)
{
    ImageBouncer& b = bouncer();
    // From progress 0 the frame adds 2.3. One state is stepped and 1 taken off, which leaves 1.3;
    // the next frame adds nothing, steps again and leaves 0.3. So a frame moves at most one state
    // on, and the surplus is carried over, not lost.
    b.state = 0;
    b.progress = 0.f;
    // One default frame is 1/60 s of unscaled time: 2.3 bounces in it.
    b.bouncesPerSecond = static_cast<float>(2.3 / engine::Engine::kDefaultFrameTime);
    frames(1);
    EXPECT_EQ(b.state, 1);
    EXPECT_NEAR(b.progress, 1.3f, 1e-4f);
    b.bouncesPerSecond = 0.f;
    frames(1);
    EXPECT_EQ(b.state, 2);
    EXPECT_NEAR(b.progress, 0.3f, 1e-4f);
}

TEST_F(MotionWidgetsTest, TheBouncerRunsOnUnscaledTime)
{
    ImageBouncer& b = bouncer();
    b.bouncesPerSecond = 1.f;
    // At time scale 0 a bouncer on game time would stay at progress 0. On unscaled time, half a
    // second at one bounce per second gives 0.5, still in state 0, the way down.
    engine::Time::setTimeScale(0.0);
    realSeconds(0.5);
    EXPECT_EQ(b.state, 0);
    EXPECT_NEAR(b.progress, 0.5f, 0.02f);
    EXPECT_LT(arrowY(), b.orgPosY);
    engine::Time::setTimeScale(1.0);
}

struct GridCase
{
    engine::GridLayoutGroup::Constraint constraint;
    float expectedWidth;
};

TEST_F(MotionWidgetsTest, TheCellWidthFillsTheGridByColumnCount)
{
    // A 600 units wide grid: 600 / 3 columns = 200; flexible counts one column, 600.
    const GridCase cases[] = {{engine::GridLayoutGroup::Constraint::FixedColumnCount, 200.f},
                              {engine::GridLayoutGroup::Constraint::Flexible, 600.f},
                              {engine::GridLayoutGroup::Constraint::FixedRowCount, 600.f}};
    for (const GridCase& c : cases)
    {
        build(
            [&c](engine::GameObject& canvas)
            {
                auto& rt = UiFactory::createUiObject(canvas, "Grid");
                UiFactory::place(rt, {0, 0}, {600, 400});
                auto& grid = rt.gameObject().addComponent<engine::GridLayoutGroup>();
                grid.constraint = c.constraint;
                // The count is 3 in each case, yet it divides the width only for FixedColumnCount:
                // 3 rows say nothing about columns. The starting width of 120 equals none of the
                // expected ones, so a cell left alone fails.
                grid.constraintCount = 3;
                grid.cellSize = {120, 90};
                rt.gameObject().addComponent<Assets::CellWidthMaximizer4GridLayoutGroup>();
            });
        frames(1);
        auto& grid = component<engine::GridLayoutGroup>("Canvas/Grid");
        EXPECT_FLOAT_EQ(grid.cellSize.x, c.expectedWidth);
        EXPECT_FLOAT_EQ(grid.cellSize.y, 90.f) << "the height is kept";
    }
}

TEST_F(MotionWidgetsTest, TheParallaxLayerMovesFiveWhenTheSkyMovesTen)
{
    build(
        [](engine::GameObject& canvas)
        {
            auto& sky = UiFactory::createUiObject(canvas, "Sky");
            // The clouds are a child of the sky and would be carried the full 10 units with it.
            // The component has to take half of that back, so that 5 remain in world space.
            UiFactory::createUiObject(sky.gameObject(), "Clouds").gameObject().addComponent<ParallaxPositioner>();
        });
    frames(1);
    engine::Transform& sky = object("Canvas/Sky").transform();
    engine::Transform& clouds = object("Canvas/Sky/Clouds").transform();
    const Vec3 cloudsStart = clouds.position();
    sky.setPosition(sky.position() + Vec3{10.f, -10.f, 0.f});
    frames(1);
    EXPECT_NEAR(clouds.position().x - cloudsStart.x, 5.f, 1e-3f);
    EXPECT_NEAR(clouds.position().y - cloudsStart.y, -5.f, 1e-3f);
}

TEST_F(MotionWidgetsTest, OneTipIsShownAndTheOthersHidden)
{
    for (int tipCount : {1, 4})
    {
        build(
            [tipCount](engine::GameObject& canvas)
            {
                auto& fields = canvas.createChild("Tips").addComponent<SetTextFields>();
                for (int i = 0; i < tipCount; ++i)
                    fields.tips.emplace_back(&canvas.createChild("Tip" + std::to_string(i)));
            });
        frames(1);
        int shown = 0;
        for (int i = 0; i < tipCount; ++i)
            shown += object("Canvas/Tip" + std::to_string(i)).activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << tipCount << " tips";
        if (tipCount == 1)
        {
            EXPECT_TRUE(object("Canvas/Tip0").activeSelf());
        }
    }
}

TEST_F(MotionWidgetsTest, TheGradientRunsFromTheOpaqueStartToTheTransparentEndColour)
{
    build(
        [](engine::GameObject& canvas)
        {
            auto& g = canvas.createChild("Trail").addComponent<MakeGradient>();
            // The alphas given here, 0.5 and 1, are the reverse of help: the gradient must ignore
            // them and run from 1 to 0, taking over just red, green and blue.
            g.StartColor = {1.f, 0.f, 0.f, 0.5f};
            g.EndColor = {0.f, 0.f, 1.f, 1.f};
        });
    frames(1);
    const engine::Gradient& gradient = component<MakeGradient>("Canvas/Trail").gradient;
    EXPECT_EQ(gradient.evaluate(0.f), (engine::Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(gradient.evaluate(1.f), (engine::Color{0.f, 0.f, 1.f, 0.f}));
    EXPECT_EQ(gradient.evaluate(0.5f), (engine::Color{0.5f, 0.f, 0.5f, 0.5f}));
}

TEST_F(MotionWidgetsTest, AnImageFollowsItsParentsSpriteAndAspect)
{
    build(
        [](engine::GameObject& canvas)
        {
            auto& parent = UiFactory::createImage(canvas, "Card", {0, 0}, {200, 300});
            UiFactory::createImage(parent.gameObject(), "Shine", {0, 0}, {200, 300})
                .gameObject()
                .addComponent<ImageFromParent>();
        });
    auto& card = component<engine::Image>("Canvas/Card");
    // The sprite is set after the child was built, so the child has to read it from its parent
    // when it runs, not when it is created.
    card.setSprite(engine::spriteFromPath("Cards/Ace"));
    card.setPreserveAspect(true);
    frames(1);
    auto& shine = component<engine::Image>("Canvas/Card/Shine");
    EXPECT_EQ(shine.sprite(), card.sprite());
    EXPECT_TRUE(shine.preserveAspect());
}

class SizePlopperTest : public WidgetFixture
{
protected:
    // The default scale is 2, not 1, so a pop-in that ended at unit scale would fail. It is set
    // before the component is added, because the scale found on waking is the one to return to.
    TransformSizePlopper& panel(float factor, Vec3 scale = {2.f, 2.f, 1.f})
    {
        build(
            [factor, scale](engine::GameObject& canvas)
            {
                auto& rt = UiFactory::createUiObject(canvas, "Panel");
                rt.setLocalScale(scale);
                rt.gameObject().addComponent<TransformSizePlopper>().maxScaleFactor = factor;
            });
        return component<TransformSizePlopper>("Canvas/Panel");
    }
    Vec3 scale() { return object("Canvas/Panel").transform().localScale(); }
};

TEST_F(SizePlopperTest, ThePopInEndsAtTheWakingScaleExactly)
{
    for (float factor : {1.f, 0.8f, 1.5f})
    {
        TransformSizePlopper& plopper = panel(factor);
        EXPECT_LT(scale().x, 2.f * 0.5f) << "it starts small";
        // Fast at 4.5 / s of full size, then 3 / s: well under a second of game time.
        gameSeconds(1.0);
        EXPECT_FALSE(plopper.isPopping()) << "factor " << factor;
        EXPECT_EQ(scale(), (Vec3{2.f, 2.f, 1.f})) << "factor " << factor;
    }
}

TEST_F(SizePlopperTest, ItGrowsFromOnePercentAndNeverPassesFullSizeWhileRunning)
{
    panel(0.8f);
    // The frame that shows it sets 1 % and takes the first step: 0.02 + 2 * (1/60) * 4.5 = 0.17.
    EXPECT_NEAR(scale().x, 0.02f + 2.f * 4.5f / 60.f, 1e-4f);
    float last = scale().x;
    for (int i = 0; i < 60; ++i)
    {
        frames(1);
        // Growth is not asked for at full size, because the step before may have gone slightly
        // past it, up to 2.1, and settling on 2 is then a step down.
        if (scale().x != 2.f)
        {
            EXPECT_GE(scale().x, last);
        }
        EXPECT_LE(scale().x, 2.f + 2.f * 3.f / 60.f) << "at most one slow step past full size";
        last = scale().x;
    }
    EXPECT_EQ(scale().x, 2.f);
}

TEST_F(SizePlopperTest, HiddenHalfWayItRestartsFromOnePercentOnTheNextShowing)
{
    TransformSizePlopper& plopper = panel(1.f);
    // After the first step the scale is 0.17; three more fast steps of 0.15 bring it to about
    // 0.62, well between the two bounds asserted below.
    frames(3);
    const float halfWay = scale().x;
    ASSERT_GT(halfWay, 0.3f);
    ASSERT_LT(halfWay, 2.f);
    object("Canvas/Panel").setActive(false);
    frames(5);
    EXPECT_EQ(scale().x, halfWay) << "stopped where it was";
    EXPECT_FALSE(plopper.isPopping());
    object("Canvas/Panel").setActive(true);
    // No frame is run after setActive(true), so the reset and the first step have to happen within
    // the activation itself.
    EXPECT_NEAR(scale().x, 0.02f + 2.f * 4.5f / 60.f, 1e-4f) << "1 % and its first step";
    gameSeconds(1.0);
    EXPECT_EQ(scale(), (Vec3{2.f, 2.f, 1.f}));
}

} // namespace
} // namespace interfacetest
