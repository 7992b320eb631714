/*
 * Destroys the whole object that carries it, not just this component.
 */
#include "game/interface/UnlockInformationController.h"

#include "engine/core/GameObject.h"

void UnlockInformationController::destroyObject()
{
    engine::GameObject::destroy(&gameObject());
}
