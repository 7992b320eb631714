/*
 * Gives the scene a call that removes this component's whole object.
 */
#include "game/simulation/Poof.h"

void Poof::SelfDestruct()
{
    engine::GameObject::destroy(&gameObject());
}
