#pragma once
// Objects that live across scene loads and are made from a template on first use.
#include <string>

namespace engine
{
class GameObject;
}

/// The active object of that name; otherwise a clone of the template, renamed and kept across scene
/// loads. nullptr while no scene is loaded to make it in (or when the template is missing, logged).
engine::GameObject* findOrMakePersistentObject(const std::string& name, const std::string& templatePath);
