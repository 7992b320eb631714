/*
 * Runs game time over 2D bodies and compares their velocity and position with values worked out by
 * hand for a fixed step of 0.02 s. The fixture adds the physics module before any body exists, and
 * a counting component tells how many fixed steps really ran. Tests set up their bodies first, run
 * the engine, then feed the step count into the expected formulas.
 */
#include "support/MediaFixture.h"

#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace
{

// Frames are shorter than the fixed step on purpose: one second is 60 frames but 50 steps, so a
// body moved once per frame would miss the expected values.
constexpr double kFrame = 1.0 / 60.0;
constexpr double kG = 9.81;

class FixedStepCounter : public Component
{
public:
    int steps = 0;

protected:
    void fixedUpdate() override { ++steps; }
};

class Rigidbody2DTest : public testsupport::MediaFixture
{
protected:
    void SetUp() override
    {
        // The base must run first, because the lines below already use `engine`.
        MediaFixture::SetUp();
        physics = &engine->addModule<PhysicsModule>();
        counter = &createObject("Counter").addComponent<FixedStepCounter>();
    }

    Rigidbody2D& addBody(const std::string& name, Vec3 at = {})
    {
        GameObject& o = createObject(name);
        o.transform().setPosition(at);
        return o.addComponent<Rigidbody2D>();
    }

    PhysicsModule* physics = nullptr;
    FixedStepCounter* counter = nullptr;
};

TEST_F(Rigidbody2DTest, FallsUnderGravityAsTheIntegratorPredicts)
{
    Rigidbody2D& body = addBody("Debris", {3, 10, 0});
    const int before = counter->steps;
    engine->runGameSeconds(1.0, kFrame);
    const int n = counter->steps - before;
    const double h = 0.02;
    ASSERT_EQ(n, 50);
    // Semi-implicit Euler: v_n = -g h n, y_n = y_0 - g h^2 n (n + 1) / 2.
    EXPECT_NEAR(body.velocity().y, -kG * h * n, 1e-4);
    // For 50 steps this is 10 - 9.81 x 0.0004 x 1275 = 4.9969, against 5.095 for the continuous
    // fall. The gap of about 0.098 is half the tolerance of the last check.
    EXPECT_NEAR(body.position().y, 10.0 - kG * h * h * n * (n + 1) / 2.0, 1e-4);
    EXPECT_EQ(body.position().x, 3.f);
    // Within a step's error of the continuous fall.
    EXPECT_NEAR(body.position().y, 10.0 - kG / 2.0, kG * h);
}

TEST_F(Rigidbody2DTest, ImpulseChangesVelocityAtOnceAndForceOverOneStep)
{
    Rigidbody2D& kicked = addBody("Kicked");
    kicked.setGravityScale(0.f);
    kicked.setMass(2.f);
    // An impulse is divided by the mass and applied in the call itself: {4, 6} / 2 gives {2, 3}
    // before any step has run.
    kicked.addForce({4, 6}, ForceMode2D::Impulse);
    EXPECT_EQ(kicked.velocity(), (Vec2{2, 3}));

    Rigidbody2D& pushed = addBody("Pushed");
    pushed.setGravityScale(0.f);
    pushed.setMass(2.f);
    pushed.addForce({100, 0});
    EXPECT_EQ(pushed.velocity(), (Vec2{}));

    const int before = counter->steps;
    engine->runGameSeconds(0.5, kFrame);
    const int n = counter->steps - before;
    ASSERT_GT(n, 0);
    EXPECT_NEAR(kicked.position().x, 2.0 * 0.02 * n, 1e-4);
    EXPECT_NEAR(kicked.position().y, 3.0 * 0.02 * n, 1e-4);
    // The force acted on the first step only: 100 / 2 x 0.02 = 1 unit per second from then on.
    EXPECT_NEAR(pushed.velocity().x, 1.0, 1e-5);
    // The first step already moves the body at its new speed, because velocity is updated before
    // position. The other order would give 0.02 x (n - 1).
    EXPECT_NEAR(pushed.position().x, 0.02 * n, 1e-4);
}

TEST_F(Rigidbody2DTest, BodyTypesDragAndDisabledBodies)
{
    Rigidbody2D& kinematic = addBody("Kinematic");
    kinematic.setBodyType(RigidbodyType2D::Kinematic);
    kinematic.setVelocity({1, 0});
    // A kinematic body moves by its set velocity only, so neither this impulse nor gravity may
    // shift its y from 0.
    kinematic.addForce({0, 50}, ForceMode2D::Impulse);
    Rigidbody2D& fixed = addBody("Static", {5, 5, 0});
    fixed.setBodyType(RigidbodyType2D::Static);
    Rigidbody2D& dragged = addBody("Dragged");
    dragged.setGravityScale(0.f);
    dragged.setDrag(1.f);
    dragged.setVelocity({10, 0});
    Rigidbody2D& off = addBody("Off", {1, 1, 0});
    off.setEnabled(false);
    // The disabled body is left out; the static one counts although it never moves.
    EXPECT_EQ(physics->bodyCount(), 3u);

    engine->runGameSeconds(1.0, kFrame);
    EXPECT_NEAR(kinematic.position().x, 1.0, 1e-4);
    EXPECT_EQ(kinematic.position().y, 0.f);
    EXPECT_EQ(fixed.position(), (Vec2{5, 5}));
    // Drag divides the velocity by 1 + 1 x 0.02 in each of the 50 steps, which leaves about 3.715.
    // The tolerance is tight enough to tell this from a continuous decay, about 3.679.
    EXPECT_NEAR(dragged.velocity().x, 10.0 * std::pow(1.0 / 1.02, 50), 1e-3);
    EXPECT_EQ(off.position(), (Vec2{1, 1}));
    // This body was already out of the count, so destroying it must not lower the count again.
    GameObject::destroy(&off.gameObject());
    engine->step(kFrame);
    EXPECT_EQ(physics->bodyCount(), 3u);
}

} // namespace
