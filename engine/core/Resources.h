#pragma once
// Resources by path: object templates (builder functions registered under a path such as
// "Prefabs/Coin") and text assets (files under assets/). Sprite and audio paths are resolved by the
// presentation layer.
#include "engine/core/Vector.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine
{

class GameObject;

class Resources
{
public:
    /// Fills a new root object (already named after the template) with children and components.
    using TemplateBuilder = std::function<void(GameObject& root)>;

    static void registerTemplate(const std::string& path, TemplateBuilder builder);
    /// Removes the template at the path and returns its builder (empty when there was none).
    static TemplateBuilder takeTemplate(const std::string& path);
    static bool hasTemplate(const std::string& path);
    static std::vector<std::string> templatePaths();

    struct Placement
    {
        GameObject* parent = nullptr;
        std::optional<Vec3> worldPosition;
        std::optional<int> siblingIndex;
    };
    /// A clone of the template, named after it with "(Clone)" appended, under the parent (or as a
    /// root of the active scene). Its components are awakened together when it is complete.
    /// nullptr (and an error in the log) when no template has that path.
    static GameObject* instantiate(const std::string& path, const Placement& placement);
    static GameObject* instantiate(const std::string& path) { return instantiate(path, Placement{}); }
    static GameObject* instantiate(const std::string& path, GameObject* parent)
    {
        Placement p;
        p.parent = parent;
        return instantiate(path, p);
    }

    /// The text asset at the path: the file assets/<path>, or with ".txt" or ".json" appended.
    static std::optional<std::string> loadText(const std::string& path);
    static std::filesystem::path assetsDir();
};

/// Registers a template from a static initialiser: `static TemplateRegistration reg("Prefabs/Coin", &buildCoin);`
struct TemplateRegistration
{
    TemplateRegistration(const std::string& path, Resources::TemplateBuilder builder)
    {
        Resources::registerTemplate(path, std::move(builder));
    }
};

} // namespace engine
