/*
 * Keeps scene builders by name and turns load and unload requests into a queue that process()
 * works off in order. requestLoad() puts an empty Scene into the list straight away and queues an
 * operation pointing to it; advance() counts down its frames, then build() clears out other scenes
 * for a single load, runs the builder and calls the callbacks. destroyScene() tears down a scene's
 * objects and clears the pointers to it before freeing it. The kept scene lives outside the list,
 * so loads leave it alone.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <map>

namespace engine
{
namespace
{
using Registered = SceneManager::Registration;

std::map<std::string, Registered>& registry()
{
    // Made on first use, so static SceneRegistration objects can fill it in whatever order source
    // files are initialised. It is shared by all engines of the process.
    static std::map<std::string, Registered> scenes;
    return scenes;
}
} // namespace

SceneManager::SceneManager() : _kept(std::make_unique<Scene>("DontDestroyOnLoad", -1))
{
    // No builder runs for the kept scene, so it is marked loaded by hand.
    _kept->_loaded = true;
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::instance()
{
    return Engine::current().scenes();
}

void SceneManager::registerScene(const std::string& name, Builder builder, int buildIndex)
{
    registry()[name] = {std::move(builder), buildIndex};
}

void SceneManager::unregisterScene(const std::string& name)
{
    registry().erase(name);
}

std::optional<SceneManager::Registration> SceneManager::registration(const std::string& name)
{
    auto it = registry().find(name);
    if (it == registry().end())
        return std::nullopt;
    // Returns a copy; the entry itself stays registered.
    return it->second;
}

void SceneManager::restoreRegistration(const std::string& name, std::optional<Registration> previous)
{
    if (previous)
        registry()[name] = std::move(*previous);
    else
        registry().erase(name);
}

bool SceneManager::isRegistered(const std::string& name)
{
    return registry().count(name) > 0;
}

std::vector<std::string> SceneManager::buildList()
{
    std::vector<std::pair<int, std::string>> indexed;
    for (const auto& [name, entry] : registry())
        if (entry.buildIndex >= 0)
            indexed.emplace_back(entry.buildIndex, name);
    // Pairs sort by index, then by name: (2, "B") and (2, "A") come out as A, B.
    std::sort(indexed.begin(), indexed.end());
    std::vector<std::string> names;
    for (auto& [index, name] : indexed)
        names.push_back(name);
    return names;
}

std::vector<std::string> SceneManager::registeredScenes()
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : registry())
        names.push_back(name);
    return names;
}

std::shared_ptr<AsyncOperation> SceneManager::loadScene(const std::string& name, LoadSceneMode mode)
{
    return requestLoad(name, mode, 0);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    return requestLoad(name, mode, kPrepareFrames);
}

// Only queues the load; nothing is built here. With frames at 0 the scene is built as soon as
// process() reaches the operation, otherwise after that many preparing calls.
std::shared_ptr<AsyncOperation> SceneManager::requestLoad(const std::string& name, LoadSceneMode mode, int frames)
{
    auto op = std::make_shared<AsyncOperation>();
    auto it = registry().find(name);
    if (it == registry().end())
    {
        // Scenes still to come are asked for on every tap of what opens them: said once per name.
        if (_missingReported.insert(name).second)
            Log::error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        // This operation is never queued, and process() finishes only queued ones, so it has to be
        // finished here.
        op->finish();
        return op;
    }
    // A pending load of that name counts whatever its own mode, and its operation is shared with
    // the new caller. Single loads skip this check, so reloading the current scene makes a fresh
    // Scene beside the old one until build() removes the old.
    if (mode == LoadSceneMode::Additive)
    {
        // Already loaded or loading: the same scene, not a second copy.
        for (const Operation& pending : _operations)
            if (pending.kind == Operation::Kind::Load && pending.name == name)
                return pending.op;
        if (Scene* present = sceneByName(name); present && present->isLoaded())
        {
            op->finish();
            return op;
        }
    }
    int index = it->second.buildIndex;
    _scenes.push_back(std::make_unique<Scene>(name, index));
    // The raw pointer stays good while the list grows, since scenes are held by unique_ptr;
    // destroyScene() sets it to null if the scene goes first.
    _operations.push_back({Operation::Kind::Load, name, mode, op, _scenes.back().get(), frames});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(const std::string& name)
{
    auto op = std::make_shared<AsyncOperation>();
    // The scene is looked up by name when the operation runs, so an unload may be queued right
    // behind the load of the same scene.
    _operations.push_back({Operation::Kind::Unload, name, LoadSceneMode::Additive, op, nullptr, 0});
    return op;
}

bool SceneManager::setActiveScene(Scene* scene)
{
    // The kept scene is refused, so new roots are not made there by way of the active scene.
    if (!scene || !scene->isLoaded() || scene == _kept.get())
        return false;
    _active = scene;
    return true;
}

Scene* SceneManager::sceneByName(const std::string& name) const
{
    for (const auto& s : _scenes)
        if (s->name() == name)
            return s.get();
    return nullptr;
}

// Moves a root and its children into the kept scene. Objects with a parent are left where they
// are, as only roots can change owner here.
void SceneManager::keepAcrossLoads(GameObject& root)
{
    if (root.scene() == _kept.get() || root.parent())
        return;
    Scene* from = root.scene();
    auto& roots = from->_roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == &root; });
    if (it == roots.end())
        return;
    // Ownership is taken out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> moved = std::move(*it);
    roots.erase(it);
    moved->setSceneRecursive(_kept.get());
    _kept->_roots.push_back(std::move(moved));
}

int SceneManager::onSceneLoaded(LoadedCallback callback)
{
    _loadedCallbacks.emplace_back(_nextCallbackId, std::move(callback));
    // Gives back the id just stored with the callback, then moves on, so ids are not reused.
    return _nextCallbackId++;
}

void SceneManager::removeSceneLoaded(int id)
{
    std::erase_if(_loadedCallbacks, [id](const auto& entry) { return entry.first == id; });
}

// The loop also takes in operations queued by builders and callbacks during this call, so a plain
// load requested there can be built in the same frame.
void SceneManager::process()
{
    // Operations run in request order; a load that is still preparing holds back those behind it.
    while (!_operations.empty())
    {
        Operation operation = _operations.front();
        if (!advance(operation))
        {
            // advance() worked on a copy, so the lowered frame count must be written back or the
            // load would never get further.
            _operations.front() = operation;
            return;
        }
        _operations.pop_front();
        operation.op->finish();
    }
}

// Returns true when the operation is over, also when it failed, and false when it needs another
// frame.
bool SceneManager::advance(Operation& operation)
{
    if (operation.kind == Operation::Kind::Unload)
    {
        Scene* scene = nullptr;
        for (const auto& s : _scenes)
            if (s->name() == operation.name && s->isLoaded())
                scene = s.get();
        if (!scene)
            Log::error("Unload: scene " + operation.name + " is not loaded");
        else if (_scenes.size() <= 1)
            Log::error("Unload: " + operation.name + " is the only loaded scene and stays");
        else
            unload(scene);
        return true;
    }
    if (!operation.scene)
        return true; // replaced by a single load before it was built
    if (operation.framesLeft > 0)
    {
        operation.framesLeft--;
        // Preparing covers the first 90 %; building the scene is the rest.
        float share = 1.f - static_cast<float>(operation.framesLeft) / static_cast<float>(kPrepareFrames + 1);
        // With 3 preparing frames, the count goes to 2, 1 and 0, the share is 0.5, 0.75 and 1, and
        // progress shows 0.45, 0.675 and 0.9. The fourth call builds.
        operation.op->setProgress(0.9f * share);
        return false;
    }
    build(operation);
    return true;
}

void SceneManager::build(Operation& operation)
{
    Scene* scene = operation.scene;
    Lifecycle& lifecycle = Engine::current().lifecycle();
    if (operation.mode == LoadSceneMode::Single)
    {
        // Collected first, because destroyScene() erases from _scenes. Scenes still loading are
        // among them, and their pending loads then end without building.
        std::vector<Scene*> others;
        for (const auto& s : _scenes)
            if (s.get() != scene)
                others.push_back(s.get());
        for (Scene* other : others)
            destroyScene(other);
        _active = nullptr;
    }
    // Loaded and active are set before the builder runs, so lookups and Resources::instantiate()
    // called from it already find this scene.
    scene->_loaded = true;
    if (operation.mode == LoadSceneMode::Single || !_active)
        _active = scene;
    // A builder that throws leaves the scene with what it built so far; the game goes on.
    lifecycle.beginBatch();
    // The builder is fetched by name now, so an entry replaced since the request is the one used.
    guarded("the build of scene " + operation.name, [&] { registry()[operation.name].builder(*scene); });
    lifecycle.endBatch();
    // A copy is walked, so callbacks may add or remove callbacks; such changes count from the next
    // load on.
    auto callbacks = _loadedCallbacks;
    for (auto& [id, callback] : callbacks)
        guarded("a scene-loaded notice of " + operation.name, [&] { callback(*scene, operation.mode); });
}

void SceneManager::unload(Scene* scene)
{
    destroyScene(scene);
    if (!_active && !_scenes.empty())
        _active = _scenes.back().get();
}

void SceneManager::destroyScene(Scene* scene)
{
    Lifecycle& lifecycle = Engine::current().lifecycle();
    // Teardown runs while the scene is still in the list and owns its objects; the erase at the
    // end frees them.
    for (GameObject* root : scene->rootObjects())
        lifecycle.teardown(*root);
    if (_active == scene)
        _active = nullptr;
    // A pending load of this very scene object can no longer build it.
    for (Operation& pending : _operations)
        if (pending.scene == scene)
            pending.scene = nullptr;
    std::erase_if(_scenes, [scene](const auto& p) { return p.get() == scene; });
}

// Empties the scenes from last to first, then the kept one, which is replaced by a fresh scene
// because _kept must never be null. Loaded callbacks stay registered.
void SceneManager::clear()
{
    while (!_scenes.empty())
        destroyScene(_scenes.back().get());
    Lifecycle& lifecycle = Engine::current().lifecycle();
    for (GameObject* root : _kept->rootObjects())
        lifecycle.teardown(*root);
    _kept = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    _kept->_loaded = true;
    _operations.clear();
}

} // namespace engine
