#pragma once
// The 2D physics world: gravity and the enabled bodies, integrated on every fixed step after the
// components' fixedUpdate (so forces added there act in the same step). The app installs it:
//   engine.addModule<PhysicsModule>();
// Bodies enabled while no physics module runs stay where they are (an error says so once).
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <vector>

namespace engine
{

class Rigidbody2D;

class PhysicsModule : public EngineModule
{
public:
    static constexpr Vec2 kDefaultGravity{0.f, -9.81f};

    /// The module of the running engine, or nullptr.
    static PhysicsModule* current();

    Vec2 gravity() const { return _gravity; }
    void setGravity(Vec2 gravity) { _gravity = gravity; }

    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    size_t bodyCount() const;

    void fixedStep() override;

private:
    Vec2 _gravity = kDefaultGravity;
    std::vector<Ref<Rigidbody2D>> _bodies;
};

} // namespace engine
