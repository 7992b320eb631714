/*
 * Owns a scene's root objects and finds objects by path. Roots are held by unique_ptr, so the
 * references and pointers given out stay valid when the list grows.
 */
#include "engine/core/Scene.h"

namespace engine
{
namespace
{
// Shared by all scenes of the process, the kept scene included.
int nextHandle = 1;
}

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex), _handle(nextHandle++)
{
}

Scene::~Scene()
{
    // Children before parents is handled by each object's destructor; roots go in reverse order.
    while (!_roots.empty())
        _roots.pop_back();
}

GameObject& Scene::createRoot(std::string name)
{
    _roots.push_back(std::make_unique<GameObject>(std::move(name), this));
    return *_roots.back();
}

std::vector<GameObject*> Scene::rootObjects() const
{
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& r : _roots)
        roots.push_back(r.get());
    return roots;
}

GameObject* Scene::find(std::string_view path) const
{
    size_t slash = path.find('/');
    // Without a slash this is the whole path; "Canvas/Panel/Button" gives "Canvas", and
    // "Panel/Button" is left for findChild().
    std::string_view first = path.substr(0, slash);
    for (const auto& root : _roots)
    {
        if (root->name() != first)
            continue;
        if (slash == std::string_view::npos)
            return root.get();
        // Roots may share a name, so a miss here goes on to the next one.
        if (GameObject* found = root->findChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

} // namespace engine
