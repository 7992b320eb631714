#pragma once
// Lookups below an object that screens make when they start: a component by path of child names, and
// the first descendant of a name wherever it sits. Both find inactive objects too.
#include "engine/core/GameObject.h"

#include <string_view>

namespace engine
{

/// The T on the object at the slash-separated `path` below `root` (an empty path is `root` itself), or
/// nullptr when `root`, the object or its T is missing.
template <class T> T* componentAt(const GameObject* root, std::string_view path)
{
    const GameObject* object = root && !path.empty() ? root->findChild(path) : root;
    return object ? object->getComponent<T>() : nullptr;
}

template <class T> T* componentAt(const GameObject& root, std::string_view path)
{
    return componentAt<T>(&root, path);
}

/// The first descendant of `root` named `name`, depth first in child order; an object whose destroy is
/// pending is passed over (its children are still searched). nullptr when there is none.
GameObject* findDescendant(const GameObject& root, std::string_view name);

/// The T on findDescendant(root, name), or nullptr.
template <class T> T* componentNamed(const GameObject& root, std::string_view name)
{
    GameObject* object = findDescendant(root, name);
    return object ? object->getComponent<T>() : nullptr;
}

} // namespace engine
