/*
 * Passes scheduled taps and keys to the input module and logs what came of them, and prints the
 * trees of the loaded scenes. tap() sorts the module's result into clicked, taken by another
 * object, no such path, or another miss. The path search and the listing go through
 * Engine::current(), so they need a living engine with its scenes loaded.
 */
#include "app/TesterTools.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Selectable.h"

#include <functional>

namespace app
{
namespace
{
// Words the misses that tap() has not already explained. The default also serves NotFound for a
// path that does exist.
std::string missReason(const engine::TapResult& result)
{
    switch (result.status)
    {
    case engine::TapStatus::Refused:
        return "the widget there is not interactable (hit " + result.hitPath + ")";
    case engine::TapStatus::NoHandler:
        return "nothing there takes a click (hit " + result.hitPath + ")";
    case engine::TapStatus::NothingHit:
        return "the tap hit nothing";
    default:
        return "the object is inactive or not on a canvas";
    }
}

/// Whether the handler's object is the named one, one of its parts or one of its ancestors (a
/// button's label named).
bool takenByNamed(const std::string& handler, const std::string& named)
{
    // rfind with position 0 is a starts-with test. The added slash keeps "Canvas/Buy" from
    // matching "Canvas/BuyAll", while "Canvas/Buy/Label" still counts as part of "Canvas/Buy".
    return named == handler || named.rfind(handler + "/", 0) == 0 || handler.rfind(named + "/", 0) == 0;
}

const char* keyName(engine::Key key)
{
    switch (key)
    {
    case engine::Key::Escape:
        return "Escape";
    case engine::Key::Return:
        return "Return";
    case engine::Key::Space:
        return "Space";
    default:
        return "a key";
    }
}

// A '.' stands both for an object without a Selectable and for a widget that refuses input now.
char interactableMark(const engine::GameObject& object)
{
    auto* widget = object.getComponent<engine::Selectable>();
    return widget && widget->isInteractable() ? 'I' : '.';
}
} // namespace

bool TesterTools::tap(engine::InputModule& input, const std::string& path)
{
    const engine::TapResult result = input.tap(path);
    // Comes before the plain clicked test, since a click that landed on a covering panel would
    // otherwise count as success. A refusal by the named object itself goes on to the last
    // warning.
    if (result.clicked() || result.status == engine::TapStatus::Refused)
        if (!takenByNamed(result.handlerPath, path))
        {
            engine::Log::warning("tap " + path + ": taken by " + result.handlerPath +
                                 (result.clicked() ? ", which clicked" : ", which is not interactable") +
                                 ": it lies over the named object");
            return false;
        }
    if (result.clicked())
    {
        engine::Log::info("tap " + path + ": clicked");
        return true;
    }
    if (result.status == engine::TapStatus::NotFound)
    {
        // NotFound alone does not prove the path wrong: when the whole path exists, the object is
        // there but cannot be tapped, and the warning below says so.
        const std::string deepest = deepestExistingPart(path);
        if (deepest != path)
        {
            engine::Log::error("tap " + path + ": no object at this path; its deepest existing part is " +
                               (deepest.empty() ? std::string("none (no scene has a root of that name)") : deepest));
            return false;
        }
    }
    engine::Log::warning("tap " + path + ": not clicked: " + missReason(result));
    return false;
}

void TesterTools::pressKey(engine::InputModule& input, engine::Key key)
{
    input.pressKey(key);
    engine::Log::info(std::string("key ") + keyName(key) + ": pressed");
}

std::string TesterTools::deepestExistingPart(const std::string& path)
{
    std::string deepest;
    engine::Engine::current().scenes().forEachInSearchOrder(
        [&](const engine::Scene& scene)
        {
            // Tries one more name each round. For "Canvas/Menu/Buy" without a Menu it finds
            // "Canvas", fails on "Canvas/Menu" and stops.
            for (size_t end = path.find('/');; end = path.find('/', end + 1))
            {
                const std::string part = path.substr(0, end);
                if (!scene.find(part))
                    break;
                if (part.size() > deepest.size())
                    deepest = part;
                // Must leave before the loop's step: npos + 1 wraps to 0, and the search would
                // start over without end.
                if (end == std::string::npos)
                    break;
            }
        });
    return deepest;
}

void TesterTools::printTree(std::ostream& out)
{
    engine::Engine::current().scenes().forEachInSearchOrder([&out](const engine::Scene& scene)
                                                            { printScene(out, scene); });
}

void TesterTools::printScene(std::ostream& out, const engine::Scene& scene)
{
    out << "# " << scene.name() << '\n';
    // A std::function, because the lambda has to call itself by name. Parents come before their
    // children, giving lines such as "AI Canvas/StartButton".
    std::function<void(const engine::GameObject&)> print = [&](const engine::GameObject& object)
    {
        out << (object.activeInHierarchy() ? 'A' : '.') << interactableMark(object) << ' ' << object.path() << '\n';
        for (const auto& child : object.children())
            print(*child);
    };
    for (engine::GameObject* root : scene.rootObjects())
        print(*root);
}

} // namespace app
