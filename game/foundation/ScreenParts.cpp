/*
 * Keeps one map from scene name to a list of callbacks, filled by add, walked by run and emptied
 * for one scene by take.
 */
#include "game/foundation/ScreenParts.h"

#include <map>

namespace
{
std::map<std::string, std::vector<ScreenParts::Part>>& parts()
{
    // A function-local static is built on first use, so add works from a static initialiser in
    // another source file, whatever order those run in.
    static std::map<std::string, std::vector<ScreenParts::Part>> byScene;
    return byScene;
}
} // namespace

void ScreenParts::add(const std::string& sceneName, Part part)
{
    parts()[sceneName].push_back(std::move(part));
}

void ScreenParts::run(const std::string& sceneName, engine::Scene& scene)
{
    const auto found = parts().find(sceneName);
    if (found == parts().end())
        return;
    // A part must not add to or take from its own scene here, as that would invalidate this loop.
    for (const Part& part : found->second)
        part(scene);
}

std::vector<ScreenParts::Part> ScreenParts::take(const std::string& sceneName)
{
    std::vector<Part> taken;
    const auto found = parts().find(sceneName);
    if (found != parts().end())
    {
        taken = std::move(found->second);
        parts().erase(found);
    }
    return taken;
}
