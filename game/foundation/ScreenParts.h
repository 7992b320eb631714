#pragma once
// The parts that later subsystems add to the screens earlier folders build (the crafting and poster
// screens, the scenes overview, the prestige dialog), by scene name. A screen's builder runs its
// parts last, once its own objects exist, so a part may add objects over them and components that
// find them in start().
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Scene;
}

class ScreenParts
{
public:
    using Part = std::function<void(engine::Scene& scene)>;
    /// Call from a static initialiser (before the scene is built); parts run in the order added.
    static void add(const std::string& sceneName, Part part);
    /// Called by the builder of `sceneName` at its end.
    static void run(const std::string& sceneName, engine::Scene& scene);
    /// Takes the scene's parts out and returns them (a test that builds the screen without them
    /// puts them back with add when it ends).
    static std::vector<Part> take(const std::string& sceneName);
};
