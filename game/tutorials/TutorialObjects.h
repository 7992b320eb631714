#pragma once
// The objects a tutorial switches on and off, each under the name of its field. bind() takes them
// once, when the tutorial starts: a field's path names an object anywhere in the scene (inactive
// ones too) by its first name, and the rest of the path goes down from there ("Floor -1/LevelButton").
// A field without a path is the object of its own name. A missing object is logged once by bind()
// and its field then switches nothing.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

class TutorialObjects
{
public:
    struct Field
    {
        const char* name;
        const char* path = nullptr;
    };

    /// Binds every field; returns how many objects were missing.
    int bind(engine::Scene& scene, std::span<const Field> fields, std::string_view owner);
    void bind(const std::string& name, engine::GameObject* object) { _objects[name] = object; }

    engine::GameObject* get(std::string_view name) const;
    /// Switches the field's object (nothing for a missing one).
    void setActive(std::string_view name, bool active) const;
    void setActive(std::span<const char* const> names, bool active) const;
    void setActive(std::initializer_list<const char*> names, bool active) const
    {
        setActive(std::span<const char* const>(names.begin(), names.size()), active);
    }
    bool isActive(std::string_view name) const;

    /// The object at `path` in the scene, searched as bind() does; nullptr when there is none.
    static engine::GameObject* find(engine::Scene& scene, std::string_view path);

private:
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> _objects;
};
