/*
 * Tests each child before its subtree, so a match deep below the first child wins over the second
 * child itself.
 */
#include "engine/core/ChildLookup.h"

namespace engine
{

GameObject* findDescendant(const GameObject& root, std::string_view name)
{
    for (const auto& child : root.children())
    {
        if (child->name() == name && !child->isDestroyed())
            return child.get();
        if (GameObject* found = findDescendant(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace engine
