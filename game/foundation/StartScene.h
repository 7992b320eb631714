#pragma once
// The start scene "StartScene" (registered first in the build list).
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
};
