#pragma once
// The start scene "StartScene" (registered first in the build list). Later subsystems add their
// parts of it here: a part runs once the scene is built.
#include <functional>

namespace engine
{
class Scene;
}

class StartScene
{
public:
    /// Everything of the start scene but its "Scripts": the intro with its controller, the music,
    /// the start button, the loading panel and the loading bar.
    static void buildPresentation(engine::Scene& scene);

    using ScenePart = std::function<void(engine::Scene& scene)>;
    /// Call from a static initialiser (before the scene is built); parts run in the order added.
    static void addScenePart(ScenePart part);
};
