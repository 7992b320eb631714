#pragma once
// A scene registration that a test changes for its own run only: a stand-in for a screen the
// build lacks or that the test replaces, or a screen taken out of the build. Scenes are registered
// in one process-wide table, and the test programs run many tests in one process: a change left
// behind would give every later test the stand-in (or no screen at all).
#include "engine/core/SceneManager.h"

#include <optional>
#include <string>

namespace testsupport
{

class ScopedScene
{
public:
    /// Registers the builder under the name, in place of what is registered there.
    ScopedScene(std::string name, engine::SceneManager::Builder builder);
    /// Takes the scene of that name out of the build.
    explicit ScopedScene(std::string name);
    /// Puts back what was registered under the name before, or nothing.
    ~ScopedScene();
    ScopedScene(const ScopedScene&) = delete;
    ScopedScene& operator=(const ScopedScene&) = delete;

private:
    std::string _name;
    std::optional<engine::SceneManager::Registration> _previous;
};

} // namespace testsupport
