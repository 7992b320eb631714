#pragma once
// A loaded (or loading) scene: its name, its place in the build list, and the root objects it owns.
#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Scene
{
public:
    Scene(std::string name, int buildIndex);
    ~Scene();

    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    /// True once the scene's builder has run; a scene counts as present in the list from its request on.
    bool isLoaded() const { return _loaded; }
    int handle() const { return _handle; }

    /// Creates a root object of this scene.
    GameObject& createRoot(std::string name);
    std::vector<GameObject*> rootObjects() const;
    size_t rootCount() const { return _roots.size(); }
    /// A root by name, or an object by a path starting at a root ("Canvas/SafeAreaPanel/Button");
    /// finds inactive objects too.
    GameObject* find(std::string_view path) const;

private:
    friend class GameObject;
    friend class SceneManager;

    std::string _name;
    int _buildIndex;
    int _handle;
    bool _loaded = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace engine
