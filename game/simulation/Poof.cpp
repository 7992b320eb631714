#include "game/simulation/Poof.h"

#include "engine/core/GameObject.h"

void Poof::awake()
{
    answer("SelfDestruct", [this] { SelfDestruct(); });
}

void Poof::SelfDestruct()
{
    engine::GameObject::destroy(&gameObject());
}
