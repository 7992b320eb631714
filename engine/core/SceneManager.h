#pragma once
// Scenes registered by name (builder functions) and the list of loaded scenes, in load order.
// Loads and unloads run at the end of a frame; an asynchronous load prepares over a few frames with
// rising progress, then builds the scene. A single load replaces every loaded scene and destroys
// all objects that are not kept across loads. A scene is in the list from the start of its load,
// so asking for it again additively while it loads does not load it twice.
#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine
{

enum class LoadSceneMode
{
    Single,
    Additive
};

class SceneManager
{
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedCallback = std::function<void(Scene&, LoadSceneMode)>;
    /// Frames an asynchronous load prepares before its scene is built.
    static constexpr int kPrepareFrames = 3;

    SceneManager();
    ~SceneManager();

    /// Registers a scene; `buildIndex` >= 0 puts it into the build list at that place, -1 keeps it
    /// out (test scenes).
    static void registerScene(const std::string& name, Builder builder, int buildIndex = -1);
    static bool isRegistered(const std::string& name);
    /// Takes a scene out of the registry (tests that stand in for a scene only while they run).
    static void unregisterScene(const std::string& name);
    /// A scene's entry in the registry, for tests that stand in for it and put it back afterwards.
    struct Registration
    {
        Builder builder;
        int buildIndex = -1;
    };
    static std::optional<Registration> registration(const std::string& name);
    /// Puts back what `registration` answered: the entry, or no entry at all.
    static void restoreRegistration(const std::string& name, std::optional<Registration> previous);
    /// The names of the build list, in order.
    static std::vector<std::string> buildList();
    static std::vector<std::string> registeredScenes();

    /// Loads at the end of this frame.
    std::shared_ptr<AsyncOperation> loadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> unloadSceneAsync(const std::string& name);

    Scene* activeScene() const { return _active; }
    bool setActiveScene(Scene* scene);
    size_t sceneCount() const { return _scenes.size(); }
    Scene* sceneAt(size_t index) const { return index < _scenes.size() ? _scenes[index].get() : nullptr; }
    /// The first scene in the list with that name, loaded or loading.
    Scene* sceneByName(const std::string& name) const;
    /// The first scene of the search order (loaded scenes in load order, then the scene of objects
    /// kept across loads) for which `found` returns true, or nullptr. It allocates nothing (every
    /// lookup by name runs it); `found` must not load or unload a scene.
    template <class F> Scene* firstInSearchOrder(F&& found) const
    {
        for (const auto& s : _scenes)
            if (s->isLoaded() && found(*s))
                return s.get();
        return found(*_kept) ? _kept.get() : nullptr;
    }
    /// Calls `visit` with every scene of the search order, under the same contract.
    template <class F> void forEachInSearchOrder(F&& visit) const
    {
        firstInSearchOrder(
            [&visit](Scene& scene)
            {
                visit(scene);
                return false;
            });
    }
    Scene& keptScene() { return *_kept; }
    void keepAcrossLoads(GameObject& root);

    int onSceneLoaded(LoadedCallback callback);
    void removeSceneLoaded(int id);

    /// Advances the pending operations; the frame loop calls it at the end of each frame.
    void process();
    bool busy() const { return !_operations.empty(); }
    /// Unloads everything (engine shutdown).
    void clear();

    static SceneManager& instance();

private:
    struct Operation
    {
        enum class Kind
        {
            Load,
            Unload
        } kind;
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        Scene* scene;
        int framesLeft;
    };
    std::shared_ptr<AsyncOperation> requestLoad(const std::string& name, LoadSceneMode mode, int frames);
    bool advance(Operation& operation);
    void build(Operation& operation);
    void unload(Scene* scene);
    void destroyScene(Scene* scene);

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _kept;
    Scene* _active = nullptr;
    std::deque<Operation> _operations;
    std::vector<std::pair<int, LoadedCallback>> _loadedCallbacks;
    int _nextCallbackId = 1;
    /// Names asked for that no scene is registered under, each logged once a run.
    std::set<std::string> _missingReported;
};

/// Registers a scene from a static initialiser.
struct SceneRegistration
{
    SceneRegistration(const std::string& name, SceneManager::Builder builder, int buildIndex = -1)
    {
        SceneManager::registerScene(name, std::move(builder), buildIndex);
    }
};

} // namespace engine
