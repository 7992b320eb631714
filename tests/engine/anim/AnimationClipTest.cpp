/*
 * Drives an Animator by hand with advance() and checks what its clips write to the object tree.
 * Each test builds a controller in code, attaches it to a root object and reads the results back
 * from transforms, the active flag and TestTintable, so no engine frames are run.
 */
#include "AnimTestComponents.h"
#include "support/MediaFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SpriteSheets.h"

using namespace engine;
using animtest::TestTintable;

namespace
{

class AnimationClipTest : public testsupport::MediaFixture
{
};

TEST_F(AnimationClipTest, TracksMoveDescendantsByPathAndTintThroughTintable)
{
    // The sheet goes into a registry that outlives the test object, so it is unregistered at the
    // end.
    SpriteSheets::registerFrames("Tests/Clip/Coin", "Coin", 4);
    const std::vector<SpriteRef> frames = SpriteSheets::loadAll("Tests/Clip/Coin");
    ASSERT_EQ(frames.size(), 4u);

    auto c = std::make_shared<AnimatorController>();
    AnimationClip& clip = c->layer(0).addState("Show", 2.0, false).clip();
    // Paths are relative to the animator's object: "" is Root itself, and "Panel/Icon" is a
    // grandchild.
    clip.position("Panel/Icon", {{0.0, {0, 0, 0}}, {2.0, {100, -50, 0}}})
        .scale("", {{0.0, {1, 1, 1}}, {2.0, {3, 3, 1}}})
        .alpha("Panel/Icon", {{0.0, 0.f}, {1.0, 1.f}})
        .color("Panel", {{0.0, Color::white()}, {2.0, Color{0.f, 0.f, 1.f, 1.f}}})
        .active("Badge", {{0.0, false}, {1.5, true}})
        .spriteFrames("Panel/Icon", frames, 0.25);

    GameObject& root = createObject("Root");
    GameObject& panel = root.createChild("Panel");
    GameObject& icon = panel.createChild("Icon");
    GameObject& badge = root.createChild("Badge");
    auto& iconTint = icon.addComponent<TestTintable>();
    iconTint.setColor({1.f, 0.f, 0.f, 1.f});
    auto& panelTint = panel.addComponent<TestTintable>();
    Animator& animator = root.addComponent<Animator>(c);

    // A quarter of the 2 s tracks: x is 100 * 0.25 = 25 and scale is 1 + 2 * 0.25 = 1.5. The
    // sprite index is 0.5 / 0.25 = 2.
    animator.advance(0.5);
    EXPECT_NEAR(icon.transform().localPosition().x, 25.f, 1e-4);
    EXPECT_NEAR(icon.transform().localPosition().y, -12.5f, 1e-4);
    EXPECT_NEAR(root.transform().localScale().x, 1.5f, 1e-4);
    // Alpha alone keeps the colour.
    EXPECT_NEAR(iconTint.color().a, 0.5f, 1e-4);
    EXPECT_EQ(iconTint.color().r, 1.f);
    EXPECT_NEAR(panelTint.color().r, 0.75f, 1e-4);
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_EQ(iconTint.sprite(), frames[2]);

    // Now at 1.5 s, exactly on the key that turns Badge on. The sprite index would be 6, so the
    // last frame, 3, holds.
    animator.advance(1.0);
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_EQ(iconTint.sprite(), frames[3]);
    // Past the end the last key holds.
    animator.advance(5.0);
    EXPECT_NEAR(icon.transform().localPosition().x, 100.f, 1e-4);
    EXPECT_EQ(panelTint.color(), (Color{0.f, 0.f, 1.f, 1.f}));
    SpriteSheets::unregisterSheet("Tests/Clip/Coin");
}

TEST_F(AnimationClipTest, LeavingAStateWritesItsEndValuesAndMissingPathsAreSkipped)
{
    auto c = std::make_shared<AnimatorController>();
    AnimatorState& slide = c->layer(0).addState("Slide", 1.0, false);
    c->layer(0).addState("Rest", 1.0, false);
    slide.addTransition("Rest").exitTime(1.0);
    slide.clip().position("", {{0.0, {0, 0, 0}}, {1.0, {10, 0, 0}}}).position("Nowhere", {{0.0, {5, 5, 5}}});
    GameObject& o = createObject("O");
    Animator& animator = o.addComponent<Animator>(c);

    // The last sample inside Slide gives x = 9. The next step ends 0.2 s into Rest, which has no
    // tracks, so x = 10 can only come from writing Slide's end values on leaving.
    animator.advance(0.9);
    animator.advance(0.3); // jumps past the end of Slide into Rest
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(0).name, "Rest");
    EXPECT_NEAR(o.transform().localPosition().x, 10.f, 1e-5);
}

TEST_F(AnimationClipTest, LaterLayersOverrideEarlierOnes)
{
    // Both layers write the same property of the same object; layers are applied in the order they
    // were added, so 2 replaces 1.
    auto c = std::make_shared<AnimatorController>();
    c->layer(0).addState("Base", 1.0, true).clip().position("", {{0.0, {1, 0, 0}}});
    c->addLayer("Overlay").addState("Over", 1.0, true).clip().position("", {{0.0, {2, 0, 0}}});
    GameObject& o = createObject("O");
    Animator& animator = o.addComponent<Animator>(c);
    animator.advance(0.1);
    EXPECT_EQ(animator.layerCount(), 2);
    EXPECT_EQ(animator.getCurrentAnimatorStateInfo(1).fullPath, "Overlay.Over");
    EXPECT_EQ(o.transform().localPosition().x, 2.f);
}

} // namespace
