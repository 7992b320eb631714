/*
 * Resolves the objects of one building by name and reads or changes them with null accepted
 * throughout: a failed lookup gives nullptr, and the other helpers turn that into an empty result
 * or no action.
 */
#include "game/simulation/BuildingObjects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ChildLookup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::GameObject* BuildingObjects::houseOf(const engine::GameObject& object)
{
    // Each step tests direct children only, so for a figure inside Sky the walk passes Sky itself
    // and stops at Sky's parent.
    for (const engine::GameObject* o = &object; o; o = o->parent())
        for (const auto& child : o->children())
            if (child->name() == kSky)
                return const_cast<engine::GameObject*>(o);
    return nullptr;
}

engine::GameObject* BuildingObjects::find(const engine::GameObject& inBuilding, std::string_view name)
{
    if (engine::GameObject* house = houseOf(inBuilding))
        return engine::findDescendant(*house, name);
    return engine::GameObject::find(name);
}

engine::Rect BuildingObjects::rectOf(const engine::GameObject* object)
{
    if (!object)
        return {};
    auto* rt = object->getComponent<engine::RectTransform>();
    return rt ? rt->rect() : engine::Rect{};
}

engine::Vec3 BuildingObjects::positionOf(const engine::GameObject* object)
{
    return object ? object->transform().position() : engine::Vec3{};
}

void BuildingObjects::show(engine::GameObject* object, bool visible)
{
    if (object && object->activeSelf() != visible)
        object->setActive(visible);
}

void BuildingObjects::setText(engine::GameObject* object, const std::string& text)
{
    if (!object)
        return;
    // Text that is already shown is not set again, so a repeated call ends at the comparison.
    if (auto* t = object->getComponent<engine::Text>(); t && t->text() != text)
        t->setText(text);
}

void BuildingObjects::playSound(const engine::GameObject& inBuilding, std::string_view name)
{
    engine::GameObject* object = find(inBuilding, name);
    // Inside a building, find looks only below it, so a miss there falls back to the active
    // objects anywhere.
    if (!object)
        object = engine::GameObject::find(name);
    if (object)
        if (auto* audio = object->getComponent<engine::AudioSource>())
            audio->play();
}
