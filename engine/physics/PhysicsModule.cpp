/*
 * Keeps weakly held bodies and integrates the enabled ones on each fixed step.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace engine
{

PhysicsModule* PhysicsModule::current()
{
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->module<PhysicsModule>() : nullptr;
}

void PhysicsModule::add(Rigidbody2D& body)
{
    // Adding a body twice would integrate it twice per step.
    if (std::find(_bodies.begin(), _bodies.end(), &body) == _bodies.end())
        _bodies.emplace_back(&body);
}

void PhysicsModule::remove(Rigidbody2D& body)
{
    // Also drops references whose body is gone.
    std::erase_if(_bodies, [&](const Ref<Rigidbody2D>& r) { return !r || r.get() == &body; });
}

size_t PhysicsModule::bodyCount() const
{
    return static_cast<size_t>(std::count_if(_bodies.begin(), _bodies.end(), [](const auto& r) { return bool(r); }));
}

void PhysicsModule::fixedStep()
{
    const double h = Time::fixedDeltaTime();
    // A copy: a body may be added or removed by what moving another one sets off.
    const std::vector<Ref<Rigidbody2D>> bodies = _bodies;
    for (const Ref<Rigidbody2D>& body : bodies)
        if (Rigidbody2D* b = body.get(); b && b->isActiveAndEnabled())
            b->integrate(_gravity, h);
    // Prunes the live list, not the copy, so bodies added during the loop stay.
    std::erase_if(_bodies, [](const Ref<Rigidbody2D>& r) { return !r; });
}

} // namespace engine
