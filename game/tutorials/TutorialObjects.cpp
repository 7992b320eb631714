/*
 * Maps field names to scene objects so that tutorials can switch them by name. bind resolves each
 * path through find and stores the result; the later calls go through get, which answers nullptr
 * for an unknown name as for a missing object, so switching either does nothing.
 */
#include "game/tutorials/TutorialObjects.h"

#include "game/foundation/ZylLogger.h"

namespace
{
// Depth first, with the object itself tested before its children: among duplicates of a name, the
// first in this order wins.
engine::GameObject* findByName(engine::GameObject& object, std::string_view name)
{
    if (object.name() == name)
        return &object;
    for (const auto& child : object.children())
        if (engine::GameObject* found = findByName(*child, name))
            return found;
    return nullptr;
}
} // namespace

int TutorialObjects::bind(engine::Scene& scene, std::span<const Field> fields, std::string_view owner)
{
    int missing = 0;
    std::string first;
    for (const Field& field : fields)
    {
        engine::GameObject* object = find(scene, field.path ? field.path : field.name);
        // The counter rises only for a missing object, and its old value is 0 only at the first
        // one, whose name is kept for the log.
        if (!object && missing++ == 0)
            first = field.name;
        _objects[field.name] = object;
    }
    if (missing > 0)
        ZylLogger::Error(std::string(owner) + ": " + std::to_string(missing) + " hint objects missing in " +
                         scene.name() + ", the first " + first);
    return missing;
}

engine::GameObject* TutorialObjects::get(std::string_view name) const
{
    auto it = _objects.find(name);
    return it == _objects.end() ? nullptr : it->second.get();
}

void TutorialObjects::setActive(std::string_view name, bool active) const
{
    if (engine::GameObject* object = get(name))
        object->setActive(active);
}

void TutorialObjects::setActive(std::span<const char* const> names, bool active) const
{
    for (const char* name : names)
        setActive(name, active);
}

bool TutorialObjects::isActive(std::string_view name) const
{
    engine::GameObject* object = get(name);
    return object && object->activeSelf();
}

engine::GameObject* TutorialObjects::find(engine::Scene& scene, std::string_view path)
{
    // "Floor -1/LevelButton" splits into "Floor -1" and "LevelButton". Without a slash the
    // position is npos, and substr then takes the whole path.
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (engine::GameObject* root : scene.rootObjects())
        if (engine::GameObject* found = findByName(*root, head))
            return slash == std::string_view::npos ? found : found->findChild(path.substr(slash + 1));
    return nullptr;
}
