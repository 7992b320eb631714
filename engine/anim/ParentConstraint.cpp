/*
 * Copies the source's position, and nothing else of its transform, whenever apply runs.
 */
#include "engine/anim/ParentConstraint.h"

namespace engine
{

void ParentConstraint::setSource(GameObject* source)
{
    _source = source;
    apply();
}

void ParentConstraint::apply()
{
    if (GameObject* source = _source.get())
        transform().setPosition(source->transform().position());
}

} // namespace engine
