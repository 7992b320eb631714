#pragma once
// All scene changes of the game. A full change (LoadScene) saves and replaces every loaded scene;
// dialogs and secondary screens are loaded additively on top and closed by unloading the active
// (top-most) scene again. The engine's list of loaded scenes is the screen stack: index 0 is the
// base scene, each additive load appends one and makes it active. One SceneChangeManager sits on
// "Scripts" of every full scene; callers use that one (find()), and it is installed as the game's
// ISceneChangeManager while it lives. A request for a scene that is not registered (a screen of a
// later build) loads nothing, unloads nothing and writes one info line. The routines run on the component that starts
// them, so a routine started by a scene that is then unloaded ends with it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/foundation/CongratulationsInfo.h"
#include "game/foundation/ISceneChangeManager.h"
#include "game/foundation/IStartDialog.h"

#include <string>
#include <vector>

class SceneChangeManager : public engine::Component, public ISceneChangeManager
{
public:
    /// The obscured preference that holds the base scene of before the last full scene change,
    /// and the pseudo scene name that asks LoadScene for a return to it.
    static constexpr const char* LastSceneName = "LastScene";
    static constexpr const char* kPanelToOpenPref = "PanelToOpen";
    static constexpr const char* kShopScene = "ShopScene";
    static constexpr const char* kQuestScene = "QuestScene";
    static constexpr const char* kCongratulationsScene = "Congratulations";
    static constexpr const char* kSafeAreaPanel = "SafeAreaPanel";

    /// The SceneChangeManager on the active object "Scripts", or nullptr.
    static SceneChangeManager* find();

    /// Full scene change: saves game and scene data, quests, the profile score and the tracking
    /// session, remembers the base scene under "LastScene" (or, for "LastScene", loads the stored
    /// name), sets the time scale to 1 and loads the scene alone. "LastScene" with no stored name
    /// only logs an error.
    void LoadScene(const std::string& sceneName);

    void LoadSceneAdditive(const std::string& sceneName) override;
    /// Routine: loads the scene additively and makes it the active scene.
    engine::Routine LoadSceneAdditiveMain(std::string sceneName);

    /// Closes the top-most scene; nothing while only the base scene is loaded or active.
    void UnloadScene();
    /// Routine: unloads the active scene, then makes the top-most loaded scene active.
    engine::Routine UnloadSceneAsync();
    /// Closes the named scene (a dialog closing itself, whichever scene is active); nothing when it
    /// is not loaded or is the base scene. The top-most loaded scene is then active.
    void UnloadScene(const std::string& sceneName);
    /// The same `seconds` of game time from now (a dialog that shows its payment before it goes).
    void UnloadSceneAfter(const std::string& sceneName, double seconds);
    /// Starts closing the top-most scene (not waited for) and loading `sceneName` additively.
    void ReplaceAdditiveScene(const std::string& sceneName);
    void UnloadAllAdditiveScenesAndLoadNewAdditive(const std::string& sceneName);
    /// Routine: unloads every scene above the base one; one frame after all unloads were seen
    /// done it starts loading `sceneName` additively.
    engine::Routine UnloadAllAdditiveSceneAsyncAndLoadNewAdditive(std::string sceneName);
    /// Writes the plain preference "PanelToOpen" for the shop, then opens "ShopScene".
    void LoadShopWithPanel(const std::string& panelName);

    /// Routine: loads the scene additively, then hands `obj` to the first direct child of a root
    /// (or of a root's only child "SafeAreaPanel") whose components include an IStartDialog<Arg>.
    /// Only the argument type is matched; no such child leaves the dialog open without it. Safe to
    /// run as a routine of another component: after its first wait it touches nothing of this one.
    template <class Panel, class Arg> engine::Routine LoadSceneAndStartDialog(std::string sceneName, Arg obj);

    void LoadCongratulationScene(CongratulationsInfo info);
    void ReplaceAdditiveSceneAndStartCongratulation(CongratulationsInfo info);

    /// A loaded scene has exactly that name.
    static bool IsSceneLoaded(const std::string& sceneName);

protected:
    void awake() override;
    void onDestroy() override;

private:
    /// Whether the scene is registered; a scene this build lacks is logged once per request (info).
    static bool isInBuild(const std::string& sceneName);
    static void saveBeforeSceneChange();
    /// The name to load for `sceneName`, or empty when "LastScene" has nothing stored.
    static std::string resolveTarget(const std::string& sceneName);
    /// Starts UnloadSceneAsync when a scene above the base one is loaded and active.
    void startUnloadOfTopScene();
    static void activateTopScene();
    engine::Routine UnloadNamedSceneAsync(std::string sceneName);
    engine::Routine UnloadSceneLater(std::string sceneName, double seconds);
    /// The objects LoadSceneAndStartDialog offers the argument to, in search order.
    static std::vector<engine::GameObject*> dialogCandidates(const std::string& sceneName);
};

template <class Panel, class Arg>
engine::Routine SceneChangeManager::LoadSceneAndStartDialog(std::string sceneName, Arg obj)
{
    co_await LoadSceneAdditiveMain(sceneName);
    for (engine::GameObject* candidate : dialogCandidates(sceneName))
        if (auto* dialog = candidate->getComponent<IStartDialog<Arg>>())
        {
            dialog->startDialog(std::move(obj));
            co_return;
        }
}
