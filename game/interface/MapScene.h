#pragma once
// The scene "MapScene" (MapScene.cpp). Later subsystems add their parts of it here: a part runs
// once the map is built and adds its components to "Scripts", as in the business scenes.
#include <functional>

namespace engine
{
class Scene;
}

class MapScene
{
public:
    using ScenePart = std::function<void(engine::Scene& scene)>;
    /// Call from a static initialiser (before the scene is built); parts run in the order added.
    static void addScenePart(ScenePart part);
    static void runSceneParts(engine::Scene& scene);
};
