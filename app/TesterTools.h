#pragma once
// What `ravelwick` offers testers on the command line besides the run itself: a scheduled tap
// that says plainly whether it landed, and a listing of the objects a tap can name.
#include "engine/input/Key.h"

#include <ostream>
#include <string>

namespace engine
{
class InputModule;
class Scene;
} // namespace engine

namespace app
{

class TesterTools
{
public:
    /// Taps the object at the scene path as a player would. A tap that the named object (or a part
    /// of it) takes logs one info line; one that another object takes (a panel over the named one)
    /// one warning naming it; a path that names no object one error naming the deepest part of the
    /// path that exists; any other miss (an inactive object, a refusal, nothing hit) one warning.
    /// True only when the named object took the tap.
    static bool tap(engine::InputModule& input, const std::string& path);
    /// Presses and releases the key in the next frame and logs one info line.
    static void pressKey(engine::InputModule& input, engine::Key key);

    /// The longest leading part of the path (whole names between slashes) that names an object of
    /// a loaded scene, active or not; empty when not even the first name does.
    static std::string deepestExistingPart(const std::string& path);

    /// Writes the object paths of every loaded scene, one per line under a line "# SCENE", each
    /// after two marks: 'A' active in the hierarchy or '.', 'I' an interactable widget or '.'.
    static void printTree(std::ostream& out);

private:
    static void printScene(std::ostream& out, const engine::Scene& scene);
};

} // namespace app
