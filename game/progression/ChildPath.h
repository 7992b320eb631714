#pragma once
// Objects of a dialog's layout found by their path of child names below the dialog's object.
#include "engine/core/GameObject.h"

#include <initializer_list>

/// The object at the path below `root` (the root itself for an empty path); nullptr when a name is missing.
inline engine::GameObject* childAt(engine::GameObject& root, std::initializer_list<const char*> path)
{
    engine::GameObject* object = &root;
    for (const char* name : path)
        if (!(object = object->findChild(name)))
            return nullptr;
    return object;
}

/// The component of the object at the path; nullptr when either is missing.
template <class T> T* componentAt(engine::GameObject& root, std::initializer_list<const char*> path)
{
    engine::GameObject* object = childAt(root, path);
    return object ? object->getComponent<T>() : nullptr;
}
