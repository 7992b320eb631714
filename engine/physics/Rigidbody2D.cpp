/*
 * Registers the body with the physics module while it is enabled, and advances its velocity,
 * position and rotation when that module calls integrate. Forces gather between steps; impulses go
 * straight into the velocity.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/physics/PhysicsModule.h"

#include <utility>

namespace engine
{

void Rigidbody2D::onEnable()
{
    if (PhysicsModule* physics = PhysicsModule::current())
        return physics->add(*this);
    // Said once a run: every body of a scene without physics would say it.
    struct Told
    {
        bool once = false;
    };
    // exchange returns the old value: false lets the first call log, true silences later ones.
    if (std::exchange(processState<Told>().once, true))
        return;
    Log::error("Rigidbody2D on " + gameObject().name() + ": no PhysicsModule runs; bodies do not move");
}

void Rigidbody2D::onDisable()
{
    if (PhysicsModule* physics = PhysicsModule::current())
        physics->remove(*this);
}

void Rigidbody2D::setMass(float mass)
{
    // Keeps the divisions by mass finite.
    _mass = mass < kMinimumMass ? kMinimumMass : mass;
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode)
{
    if (_type != RigidbodyType2D::Dynamic)
        return;
    if (mode == ForceMode2D::Impulse)
        _velocity += force / _mass;
    else
        _force += force;
}

Vec2 Rigidbody2D::position() const
{
    return transform().position().xy();
}

void Rigidbody2D::integrate(Vec2 gravity, double h)
{
    const float dt = static_cast<float>(h);
    if (_type == RigidbodyType2D::Static)
        return;
    if (_type == RigidbodyType2D::Dynamic)
    {
        // With gravity -9.81, scale 1, no force and a step of 0.02, a resting body reaches -0.1962
        // and then moves by -0.003924.
        _velocity += (gravity * _gravityScale + _force / _mass) * dt;
        // Dividing, unlike subtracting, cannot reverse the velocity however large the drag.
        _velocity = _velocity / (1.f + _drag * dt);
    }
    _force = {};
    const Vec3 p = transform().position();
    transform().setPosition({p.x + _velocity.x * dt, p.y + _velocity.y * dt, p.z});
    if (_angularVelocity != 0.f)
        transform().setLocalRotation(transform().localRotation() + _angularVelocity * dt);
}

} // namespace engine
