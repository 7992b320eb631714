#pragma once
// Lookups of the rewards' screens: a component of a descendant by path, and the text of one.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

/// The T on the descendant at `path` below `root` (inactive objects too), or nullptr.
template <class T> T* componentAt(const engine::GameObject* root, const char* path)
{
    engine::GameObject* object = root ? root->findChild(path) : nullptr;
    return object ? object->getComponent<T>() : nullptr;
}

/// Sets the text of the descendant at `path` when it has one.
inline void setChildText(const engine::GameObject& root, const char* path, const std::string& text)
{
    if (engine::Text* t = componentAt<engine::Text>(&root, path))
        t->setText(text);
}
