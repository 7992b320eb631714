/*
 * Builds objects from builder functions kept in a map by path, and reads text files below the
 * assets directory. Templates are registered first, often by static initialisers, and
 * instantiate() later looks one up, creates the named object and lets the builder fill it. The map
 * belongs to the process, not to an engine, while instantiate() needs a current engine.
 */
#include "engine/core/Resources.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <map>

namespace engine
{
namespace
{
std::map<std::string, Resources::TemplateBuilder>& templates()
{
    // Made on first call, so that static initialisers in other source files can register before
    // this file's own statics are set up.
    static std::map<std::string, Resources::TemplateBuilder> registry;
    return registry;
}

std::string lastSegment(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

void Resources::registerTemplate(const std::string& path, TemplateBuilder builder)
{
    templates()[path] = std::move(builder);
}

Resources::TemplateBuilder Resources::takeTemplate(const std::string& path)
{
    auto node = templates().extract(path);
    return node ? std::move(node.mapped()) : TemplateBuilder{};
}

bool Resources::hasTemplate(const std::string& path)
{
    return templates().count(path) > 0;
}

std::vector<std::string> Resources::templatePaths()
{
    std::vector<std::string> paths;
    for (const auto& [path, builder] : templates())
        paths.push_back(path);
    return paths;
}

GameObject* Resources::instantiate(const std::string& path, const Placement& placement)
{
    auto it = templates().find(path);
    if (it == templates().end())
    {
        Log::error("Resources: no template at " + path);
        return nullptr;
    }
    Engine& engine = Engine::current();
    Scene* scene = engine.scenes().activeScene();
    if (!placement.parent && !scene)
    {
        Log::error("Resources: no active scene to instantiate " + path + " into");
        return nullptr;
    }
    std::string name = lastSegment(path) + "(Clone)";
    GameObject& object = placement.parent ? placement.parent->createChild(name) : scene->createRoot(name);
    if (placement.siblingIndex)
        object.setSiblingIndex(*placement.siblingIndex);
    // The batch stays open until the world position is set, so components wake on a finished,
    // placed object.
    engine.lifecycle().beginBatch();
    // Map iterators survive insertions, so a builder may register or instantiate other templates
    // meanwhile.
    it->second(object);
    if (placement.worldPosition)
        object.transform().setPosition(*placement.worldPosition);
    engine.lifecycle().endBatch();
    return &object;
}

std::filesystem::path Resources::assetsDir()
{
    if (Engine* e = Engine::currentOrNull(); e && !e->options().assetsDir.empty())
        return e->options().assetsDir;
    return RAVELWICK_ASSETS_DIR;
}

std::optional<std::string> Resources::loadText(const std::string& path)
{
    if (path.find("..") != std::string::npos)
        return std::nullopt;
    const std::filesystem::path base = assetsDir() / path;
    // The exact name is tried first: "Data/list" wins over "Data/list.txt", and that over
    // "Data/list.json".
    for (const char* suffix : {"", ".txt", ".json"})
    {
        std::filesystem::path candidate = base;
        candidate += suffix;
        // With an error code, a failing file check counts as not found instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec))
            return AtomicFile::read(candidate);
    }
    return std::nullopt;
}

} // namespace engine
