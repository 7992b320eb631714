#pragma once
// The business's controls by the short paths the tutorials name them with ("Floor -1/FloorWorker":
// the first object of that name in a loaded scene, then down from it), for the tutorials' tests;
// taps go to the object's full scene path.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/tutorials/TutorialObjects.h"

#include <string>

namespace tutorialtest
{
inline engine::GameObject* control(engine::Engine& engine, const std::string& path)
{
    engine::SceneManager& scenes = engine.scenes();
    for (size_t i = scenes.sceneCount(); i-- > 0;)
        if (engine::Scene* scene = scenes.sceneAt(i); scene && scene->isLoaded())
            if (engine::GameObject* found = TutorialObjects::find(*scene, path))
                return found;
    return nullptr;
}
inline bool shown(engine::Engine& engine, const std::string& path)
{
    engine::GameObject* found = control(engine, path);
    return found && found->activeInHierarchy();
}
/// The full scene path to tap; the short one when nothing has it (the tap then finds nothing).
inline std::string tapPath(engine::Engine& engine, const std::string& path)
{
    engine::GameObject* found = control(engine, path);
    return found ? found->path() : path;
}
} // namespace tutorialtest
