#include "game/simulation/OfflineManager.h"

#include "engine/core/GameObject.h"

OfflineManager* OfflineManager::find()
{
    engine::GameObject* scripts = engine::GameObject::find("Scripts");
    return scripts ? scripts->getComponent<OfflineManager>() : nullptr;
}
