/*
 * Reuses an object found by name and clones the template only when there is none.
 */
#include "game/foundation/PersistentObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

engine::GameObject* findOrMakePersistentObject(const std::string& name, const std::string& templatePath)
{
    if (engine::GameObject* existing = engine::GameObject::find(name))
        return existing;
    if (!engine::SceneManager::instance().activeScene())
        return nullptr;
    engine::GameObject* made = engine::Resources::instantiate(templatePath);
    if (made)
    {
        // The next call searches for this name; without the renaming it would not find the clone
        // and would make another.
        made->setName(name);
        engine::GameObject::dontDestroyOnLoad(made);
    }
    return made;
}
