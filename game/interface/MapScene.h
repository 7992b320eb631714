#pragma once
// The scene "MapScene" (MapScene.cpp). Later subsystems add their parts of it here: a part runs
// once the map is built and adds its components to "Scripts", as in the business scenes.
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Scene;
}

class MapScene
{
public:
    using ScenePart = std::function<void(engine::Scene& scene)>;
    /// The owner name of the tutorials' part.
    static constexpr const char* kTutorialsPart = "tutorials";
    /// Call from a static initialiser (before the scene is built); parts run in the order added.
    static void addScenePart(ScenePart part, std::string owner = {});
    /// Takes the parts of that owner out and returns them (a test that builds the map without them
    /// puts them back with addScenePart when it ends).
    static std::vector<ScenePart> takeSceneParts(const std::string& owner);
    static void runSceneParts(engine::Scene& scene);
};
