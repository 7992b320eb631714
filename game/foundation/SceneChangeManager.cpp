/*
 * Moves the game between scenes, either by replacing everything or by laying further scenes over
 * the base scene at index 0. A full change checks the target, saves all progress, remembers the
 * base scene's name and then loads. Additive scenes become the active scene once loaded, and
 * closing one makes the topmost loaded scene active again, so the active scene decides what is
 * closed next. Loads and unloads run as routines, so the calls that start them return before the
 * scene list has settled.
 */
#include "game/foundation/SceneChangeManager.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IDailyQuestManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IPlayerProfileController.h"
#include "game/foundation/IQuestManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/ISecurePlayerPrefs.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace
{
engine::SceneManager& scenes()
{
    return engine::SceneManager::instance();
}

// Counts finished scenes only, since the engine's list also holds those still loading.
size_t loadedSceneCount()
{
    engine::SceneManager& s = scenes();
    size_t n = 0;
    for (size_t i = 0; i < s.sceneCount(); ++i)
        n += s.sceneAt(i)->isLoaded() ? 1 : 0;
    return n;
}
} // namespace

SceneChangeManager* SceneChangeManager::find()
{
    engine::GameObject* scripts = engine::GameObject::find(GameManager::kScriptsObject);
    return scripts ? scripts->getComponent<SceneChangeManager>() : nullptr;
}

void SceneChangeManager::awake()
{
    // The first one on "Scripts" serves the game; a dialog scene's own one does not take over.
    if (!Service<ISceneChangeManager>::isInstalled())
        Service<ISceneChangeManager>::install(*this);
}

// Uninstalls first, so that the check below sees whether the service is free. The search may still
// find this object while it is being destroyed, hence the comparison with this.
void SceneChangeManager::onDestroy()
{
    Service<ISceneChangeManager>::uninstall(*this);
    SceneChangeManager* next = find();
    if (next && next != this && !Service<ISceneChangeManager>::isInstalled())
        Service<ISceneChangeManager>::install(*next);
}

// Full scene change.

bool SceneChangeManager::isInBuild(const std::string& sceneName)
{
    if (engine::SceneManager::isRegistered(sceneName))
        return true;
    ZylLogger::Info("Scene " + sceneName + " is not part of this build; nothing is loaded");
    return false;
}

void SceneChangeManager::LoadScene(const std::string& sceneName)
{
    // Target and build are checked before anything is saved or stored, so a refused change leaves
    // the game as it was.
    std::string target = resolveTarget(sceneName);
    if (target.empty())
    {
        ZylLogger::Error("LoadScene: no scene is stored under " + std::string(LastSceneName) +
                         ", nothing to return to");
        return;
    }
    if (!isInBuild(target))
        return;
    saveBeforeSceneChange();
    // The base scene, not a dialog over it: a dialog loaded alone would have no "Scripts" to close it.
    engine::Scene* base = scenes().sceneAt(0);
    // Going from A to B stores A. Returning from B through LastSceneName loads A and leaves the
    // stored name alone, so B does not become the place to return to.
    if (sceneName != LastSceneName && base)
        Service<ISecurePlayerPrefs>::get().SetString(LastSceneName, base->name());
    // The time scale is global, so a scene left while paused would otherwise hand its stopped time
    // to the next one.
    engine::Time::setTimeScale(1.0);
    scenes().loadScene(target, engine::LoadSceneMode::Single);
}

// LastSceneName serves both as the preference key and as the name that asks for a return. An empty
// result means that nothing is stored.
std::string SceneChangeManager::resolveTarget(const std::string& sceneName)
{
    if (sceneName != LastSceneName)
        return sceneName;
    const ISecurePlayerPrefs& prefs = Service<ISecurePlayerPrefs>::get();
    return prefs.HasKey(LastSceneName) ? prefs.GetString(LastSceneName, "") : std::string();
}

// Has to run before the load, because a Single load removes the open scene and the live state its
// objects hold. The game save is asked for first, then the scene save; outside a business scene
// the second call finds nothing to do.
void SceneChangeManager::saveBeforeSceneChange()
{
    ISaveLoadManager& saves = Service<ISaveLoadManager>::get();
    saves.Save(true, false);
    saves.Save(false, true);
    Service<IQuestManager>::get().saveQuestsToJson();
    Service<IPlayerProfileController>::get().refreshScoreOfPlayerProfile();
    Service<IEventTrackingBase>::get().saveSessionToJSON(false);
}

// Additive loads and unloads.

void SceneChangeManager::LoadSceneAdditive(const std::string& sceneName)
{
    if (!isInBuild(sceneName))
        return;
    startRoutine(LoadSceneAdditiveMain(sceneName));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine SceneChangeManager::LoadSceneAdditiveMain(std::string sceneName)
{
    if (!engine::SceneManager::isRegistered(sceneName))
    {
        // Called for its log line alone; the answer is already known.
        isInBuild(sceneName);
        co_return;
    }
    co_await scenes().loadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    // The new scene must be the active one, because startUnloadOfTopScene closes whichever is
    // active.
    scenes().setActiveScene(scenes().sceneByName(sceneName));
    if (sceneName == kQuestScene)
    {
        Service<IQuestManager>::get().setJustOpenedQuestScene();
        Service<IDailyQuestManager>::get().setJustOpenedQuestScene();
    }
}

void SceneChangeManager::UnloadScene()
{
    startUnloadOfTopScene();
}

void SceneChangeManager::startUnloadOfTopScene()
{
    // A scene still loading counts in the engine's list but is not on the screen yet: while it
    // loads the base scene is still active and must not be the one closed.
    engine::Scene* active = scenes().activeScene();
    // With the base and one loaded dialog the count is 2 and the dialog is closed. While that
    // dialog is still loading the count is 1 and nothing happens.
    if (loadedSceneCount() > 1 && active && active != scenes().sceneAt(0))
        startRoutine(UnloadSceneAsync());
}

engine::Routine SceneChangeManager::UnloadSceneAsync()
{
    engine::Scene* active = scenes().activeScene();
    if (!active)
        co_return;
    co_await scenes().unloadSceneAsync(active->name());
    activateTopScene();
}

void SceneChangeManager::UnloadScene(const std::string& sceneName)
{
    engine::Scene* scene = scenes().sceneByName(sceneName);
    // Unknown, still loading and base scenes are passed over without a message.
    if (scene && scene->isLoaded() && scene != scenes().sceneAt(0))
        startRoutine(UnloadNamedSceneAsync(sceneName));
}

void SceneChangeManager::UnloadSceneAfter(const std::string& sceneName, double seconds)
{
    startRoutine(UnloadSceneLater(sceneName, seconds));
}

engine::Routine SceneChangeManager::UnloadSceneLater(std::string sceneName, double seconds)
{
    co_await engine::seconds(seconds);
    // The checks are made when the time is up, so a scene that was closed in the meantime is
    // simply skipped.
    UnloadScene(sceneName);
}

engine::Routine SceneChangeManager::UnloadNamedSceneAsync(std::string sceneName)
{
    co_await scenes().unloadSceneAsync(sceneName);
    activateTopScene();
}

void SceneChangeManager::activateTopScene()
{
    engine::SceneManager& s = scenes();
    // Walks from the last index down to 0. The decrement sits in the condition because the index
    // is unsigned: with three scenes it visits 2, 1, 0 and stops.
    for (size_t i = s.sceneCount(); i-- > 0;)
        if (s.sceneAt(i)->isLoaded())
        {
            s.setActiveScene(s.sceneAt(i));
            return;
        }
}

void SceneChangeManager::ReplaceAdditiveScene(const std::string& sceneName)
{
    // A screen this build lacks leaves the open one in place.
    if (!isInBuild(sceneName))
        return;
    // The unload and the load do not wait for each other. If the unload ends first, the base scene
    // is active until the load finishes; if the load ends first, the topmost loaded scene is
    // already the new one.
    startUnloadOfTopScene();
    LoadSceneAdditive(sceneName);
}

void SceneChangeManager::UnloadAllAdditiveScenesAndLoadNewAdditive(const std::string& sceneName)
{
    startRoutine(UnloadAllAdditiveSceneAsyncAndLoadNewAdditive(sceneName));
}

engine::Routine SceneChangeManager::UnloadAllAdditiveSceneAsyncAndLoadNewAdditive(std::string sceneName)
{
    std::vector<std::string> names;
    // Index 0, the base scene, is left out. The names are collected first because unloading
    // changes the list being walked.
    for (size_t i = 1; i < scenes().sceneCount(); ++i)
        names.push_back(scenes().sceneAt(i)->name());
    std::vector<std::shared_ptr<engine::AsyncOperation>> unloads;
    for (const std::string& name : names)
        unloads.push_back(scenes().unloadSceneAsync(name));
    bool allDone = false;
    while (!allDone)
    {
        // With nothing to unload all_of is true at once, yet one frame still passes before the new
        // scene is loaded.
        allDone = std::all_of(unloads.begin(), unloads.end(), [](const auto& op) { return op->isDone(); });
        ZylLogger::Fine("waitForDone unloading scene");
        co_await engine::nextFrame();
    }
    LoadSceneAdditive(sceneName);
}

void SceneChangeManager::LoadShopWithPanel(const std::string& panelName)
{
    // Stored before the load starts, so the choice is already there when the shop scene opens.
    engine::PlayerPrefs::SetString(kPanelToOpenPref, panelName);
    LoadSceneAdditive(kShopScene);
}

// Dialogs.

std::vector<engine::GameObject*> SceneChangeManager::dialogCandidates(const std::string& sceneName)
{
    // The pointers are not owned and hold only while the scene stays loaded. A missing or
    // unfinished scene gives an empty list.
    std::vector<engine::GameObject*> candidates;
    engine::Scene* scene = scenes().sceneByName(sceneName);
    if (!scene || !scene->isLoaded())
        return candidates;
    for (engine::GameObject* root : scene->rootObjects())
    {
        engine::GameObject* parent = root;
        // A root whose single child is the safe-area panel only wraps it, so the candidates are
        // taken one level deeper. With a second child beside the panel the root's own children are
        // used.
        if (root->childCount() == 1 && root->child(0)->name() == kSafeAreaPanel)
            parent = root->child(0);
        for (const auto& child : parent->children())
            candidates.push_back(child.get());
    }
    return candidates;
}

void SceneChangeManager::LoadCongratulationScene(CongratulationsInfo info)
{
    // A game without the screen grants the reward all the same.
    if (!isInBuild(kCongratulationsScene))
        return;
    // The dialog is matched by its argument type; its controller class belongs to the HUD screens.
    startRoutine(LoadSceneAndStartDialog<void, CongratulationsInfo>(kCongratulationsScene, std::move(info)));
}

void SceneChangeManager::ReplaceAdditiveSceneAndStartCongratulation(CongratulationsInfo info)
{
    startUnloadOfTopScene();
    LoadCongratulationScene(std::move(info));
}

bool SceneChangeManager::IsSceneLoaded(const std::string& sceneName)
{
    engine::Scene* scene = scenes().sceneByName(sceneName);
    // A scene can be found by name while it is still loading, so being found is not enough.
    return scene && scene->isLoaded();
}
