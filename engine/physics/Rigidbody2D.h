#pragma once
// A 2D body that moves its object's Transform (world x and y) on the fixed step, with semi-implicit
// Euler: v += (gravity x gravityScale + force / mass) x h, v /= 1 + drag x h, then x += v x h.
// There are no collisions. Impulses change the velocity at once; forces act on the next fixed step
// and are then cleared. Kinematic bodies move by their velocity only; static bodies do not move.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine
{

enum class ForceMode2D
{
    Force,
    Impulse
};

enum class RigidbodyType2D
{
    Dynamic,
    Kinematic,
    Static
};

class Rigidbody2D : public Component
{
public:
    static constexpr float kMinimumMass = 1e-4f;

    float mass() const { return _mass; }
    /// Masses below kMinimumMass are raised to it.
    void setMass(float mass);
    Vec2 velocity() const { return _velocity; }
    void setVelocity(Vec2 velocity) { _velocity = velocity; }
    float gravityScale() const { return _gravityScale; }
    void setGravityScale(float scale) { _gravityScale = scale; }
    float drag() const { return _drag; }
    void setDrag(float drag) { _drag = drag < 0.f ? 0.f : drag; }
    /// Degrees per second about the view axis.
    float angularVelocity() const { return _angularVelocity; }
    void setAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }
    RigidbodyType2D bodyType() const { return _type; }
    void setBodyType(RigidbodyType2D type) { _type = type; }

    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// The world position of the object.
    Vec2 position() const;

    /// One fixed step of `h` seconds; the physics module calls it.
    void integrate(Vec2 gravity, double h);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float _mass = 1.f;
    Vec2 _velocity;
    float _gravityScale = 1.f;
    float _drag = 0.f;
    float _angularVelocity = 0.f;
    RigidbodyType2D _type = RigidbodyType2D::Dynamic;
    Vec2 _force;
};

} // namespace engine
