/*
 * Takes a scene's registration out of the process-wide table and keeps it until the destructor
 * restores it.
 */
#include "support/ScopedScene.h"

#include <utility>

namespace testsupport
{

ScopedScene::ScopedScene(std::string name, engine::SceneManager::Builder builder) : ScopedScene(std::move(name))
{
    // The delegated constructor has already saved and cleared the old entry.
    engine::SceneManager::registerScene(_name, std::move(builder));
}

ScopedScene::ScopedScene(std::string name)
    : _name(std::move(name)), _previous(engine::SceneManager::registration(_name))
{
    engine::SceneManager::unregisterScene(_name);
}

ScopedScene::~ScopedScene()
{
    engine::SceneManager::restoreRegistration(_name, std::move(_previous));
}

} // namespace testsupport
