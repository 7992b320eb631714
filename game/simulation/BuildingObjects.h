#pragma once
// Finding the objects of one building by the names its scene gives them. The building is the
// nearest ancestor that has a child "Sky" (the base); its objects are found by name anywhere below
// it, so that the components do not depend on the exact nesting of the scene's layout.
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/render/Geometry.h"

#include <string_view>

class BuildingObjects
{
public:
    static constexpr const char* kSky = "Sky";
    static constexpr const char* kBase = "Base";
    static constexpr const char* kScripts = "Scripts";

    /// The building of an object (the object itself when it has the child "Sky"); nullptr outside one.
    static engine::GameObject* houseOf(const engine::GameObject& object);
    /// The first object named `name` below the object's building (depth first, inactive ones too);
    /// outside a building, the active object of that name anywhere.
    static engine::GameObject* find(const engine::GameObject& inBuilding, std::string_view name);
    /// The rectangle of an object (its RectTransform's rect in rectangle units); empty without one.
    static engine::Rect rectOf(const engine::GameObject* object);
    /// The world position, or the origin for nullptr.
    static engine::Vec3 positionOf(const engine::GameObject* object);
    /// Shows or hides an object when it exists.
    static void show(engine::GameObject* object, bool visible);
    /// Sets the text of the object's Text when it has one.
    static void setText(engine::GameObject* object, const std::string& text);
    /// Plays the audio source of the object named `name` when there is one.
    static void playSound(const engine::GameObject& inBuilding, std::string_view name);
};
