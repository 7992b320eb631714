#pragma once
// The dialogs' lookup of their parts: a component of a named descendant of the panel.
#include "engine/core/GameObject.h"

#include <string>

class PanelLookup
{
public:
    /// The T on the first descendant named `name` (depth first), or nullptr.
    template <class T> static T* child(engine::GameObject& panel, const std::string& name)
    {
        engine::GameObject* object = find(panel, name);
        return object ? object->getComponent<T>() : nullptr;
    }

private:
    static engine::GameObject* find(engine::GameObject& root, const std::string& name)
    {
        for (const auto& c : root.children())
        {
            if (c->name() == name)
                return c.get();
            if (engine::GameObject* below = find(*c, name))
                return below;
        }
        return nullptr;
    }
};
