/*
 * Drives the scene change manager inside a running engine and checks which scenes are loaded,
 * which one is active, what was saved and what was logged. A load is merely requested by the call,
 * so each case steps the engine with frames() before it looks at the scene list. Additive cases
 * expect kBase to stay first in that list, while a full change replaces the whole list. The last
 * part registers small UI scenes built from a layout text and checks whether the ArgPanel in them
 * receives the argument given to LoadSceneAndStartDialog.
 */
#include "NavigationFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "support/CaseName.h"
#include "support/CasePrinter.h"

#include <functional>

namespace navtest
{
namespace
{
using Names = std::vector<std::string>;

class SceneChangeManagerTest : public NavigationFixture
{
};

// Additive loads, replacing and unloading.

TEST_F(SceneChangeManagerTest, TheBaseScenesManagerServesTheGameAndAnOpenedDialogBecomesActive)
{
    ASSERT_TRUE(Service<ISceneChangeManager>::isInstalled());
    // The cast gives both sides the interface's pointer type, so this compares object identity:
    // the service must be the very manager that scm() returns.
    EXPECT_EQ(&Service<ISceneChangeManager>::get(), static_cast<ISceneChangeManager*>(&scm()));

    Service<ISceneChangeManager>::get().LoadSceneAdditive(kSettings);
    // One frame is too few for a load, which makes the unfinished state visible: the dialog is not
    // yet reported as loaded and the base is still active.
    frames(1);
    EXPECT_FALSE(SceneChangeManager::IsSceneLoaded(kSettings)) << "still loading";
    EXPECT_EQ(activeScene(), kBase);
    frames(engine::SceneManager::kPrepareFrames + 2);
    EXPECT_TRUE(SceneChangeManager::IsSceneLoaded(kSettings));
    EXPECT_EQ(loadedScenes(), (Names{kBase, kSettings}));
    EXPECT_EQ(activeScene(), kSettings);
}

TEST_F(SceneChangeManagerTest, ReplacingTheTopDialogLeavesTheBaseAndTheNewDialog)
{
    open(kSettings);
    scm().ReplaceAdditiveScene(kShop);
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_EQ(loadedScenes(), (Names{kBase, kShop}));
    EXPECT_EQ(activeScene(), kShop);
}

TEST_F(SceneChangeManagerTest, ReplacingWithOnlyTheBaseOpenKeepsTheBase)
{
    // With no dialog open the top scene is the base itself, so a replace must skip the unload here
    // and act as a plain additive load.
    scm().ReplaceAdditiveScene(kShop);
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_EQ(loadedScenes(), (Names{kBase, kShop}));
    EXPECT_EQ(activeScene(), kShop);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

TEST_F(SceneChangeManagerTest, UnloadingWhileTheOnlyDialogStillLoadsLeavesTheBaseOpen)
{
    scm().LoadSceneAdditive(kSettings);
    // No frame has run since the load was requested, so Settings is not loaded yet. The unload
    // must neither take the base in its place nor cancel the pending load.
    scm().UnloadScene();
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_EQ(loadedScenes(), (Names{kBase, kSettings}));
    EXPECT_EQ(activeScene(), kSettings);
}

TEST_F(SceneChangeManagerTest, UnloadingTheTopDialogMakesTheOneBelowActive)
{
    open(kSettings);
    open(kShop);
    scm().UnloadScene();
    frames(2);
    EXPECT_EQ(loadedScenes(), (Names{kBase, kSettings}));
    EXPECT_EQ(activeScene(), kSettings);
    scm().UnloadScene();
    frames(2);
    EXPECT_EQ(loadedScenes(), (Names{kBase}));
    EXPECT_EQ(activeScene(), kBase);
    scm().UnloadScene();
    frames(2);
    EXPECT_EQ(loadedScenes(), (Names{kBase})) << "the base scene is never closed";
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

TEST_F(SceneChangeManagerTest, UnloadAllClosesEveryDialogAndThenLoadsTheNewOne)
{
    open(kSettings);
    open(kShop);
    open(kQuests);
    // The level is static and would carry over into later tests, so it is put back after the loop.
    // The waitForDone line checked at the end is looked for with the level at LFine.
    int savedLevel = ZylLogger::LogLevel;
    ZylLogger::LogLevel = ZylLogger::LFine;
    scm().UnloadAllAdditiveScenesAndLoadNewAdditive(kChests);
    bool sawBaseAlone = false;
    // The moment with the base alone passes within a few frames, so every frame is sampled instead
    // of only the end state. sceneCount() is compared as well, so that a scene the engine counts
    // but loadedScenes() leaves out would spoil the match.
    for (int i = 0; i < 12; ++i)
    {
        frames(1);
        sawBaseAlone |= loadedScenes() == Names{kBase} && engine->scenes().sceneCount() == 1;
    }
    ZylLogger::LogLevel = savedLevel;
    EXPECT_TRUE(sawBaseAlone) << "the new scene starts loading only after all unloads are done";
    EXPECT_EQ(loadedScenes(), (Names{kBase, kChests}));
    EXPECT_EQ(activeScene(), kChests);
    EXPECT_TRUE(log.contains("waitForDone unloading scene"));
}

TEST_F(SceneChangeManagerTest, UnloadAllWithNothingOpenOnlyLoadsTheNewScene)
{
    scm().UnloadAllAdditiveScenesAndLoadNewAdditive(kChests);
    frames(engine::SceneManager::kPrepareFrames + 4);
    EXPECT_EQ(loadedScenes(), (Names{kBase, kChests}));
    EXPECT_EQ(activeScene(), kChests);
}

// Full scene changes.

const Names kSavesBeforeAChange{"Save(true,false)", "Save(false,true)", "saveQuestsToJson",
                                "refreshScoreOfPlayerProfile", "saveSessionToJSON(false)"};

TEST_F(SceneChangeManagerTest, AFullChangeSavesRemembersTheBaseResetsTheTimeScaleAndReplacesAllScenes)
{
    open(kSettings);
    open(kShop);
    // Any value other than 1.0 would do; it makes the reset visible.
    engine::Time::setTimeScale(4.0);
    scm().LoadScene(kMap);
    // Checked before any frame runs: the saves happen inside the LoadScene call itself, in exactly
    // this order, while the old scenes are still there.
    EXPECT_EQ(neighbours.calls, kSavesBeforeAChange);
    EXPECT_EQ(prefs.values[SceneChangeManager::LastSceneName], kBase) << "the base, not the dialog over it";
    EXPECT_EQ(engine::Time::timeScale(), 1.0);
    frames(2);
    EXPECT_EQ(loadedScenes(), (Names{kMap}));
    EXPECT_EQ(activeScene(), kMap);
    EXPECT_EQ(&Service<ISceneChangeManager>::get(), static_cast<ISceneChangeManager*>(&scm()))
        << "the new scene's manager serves the game";
}

TEST_F(SceneChangeManagerTest, LastSceneReturnsToTheStoredSceneWithoutRewritingIt)
{
    // This first change stores kBase, the one write that prefs.writes counts at the end. Going
    // back must not store kMap in its place, or the next return would lead to the map.
    scm().LoadScene(kMap);
    frames(2);
    // Dropping the calls of the first change lets the later comparison show that the way back
    // saves the full set again.
    neighbours.calls.clear();
    scm().LoadScene(SceneChangeManager::LastSceneName);
    frames(2);
    EXPECT_EQ(loadedScenes(), (Names{kBase}));
    EXPECT_EQ(neighbours.calls, kSavesBeforeAChange);
    EXPECT_EQ(prefs.values[SceneChangeManager::LastSceneName], kBase);
    EXPECT_EQ(prefs.writes, 1);
}

TEST_F(SceneChangeManagerTest, LastSceneWithNothingStoredLogsAndDoesNothing)
{
    open(kSettings);
    // If the stored name were looked up only after the saving and the reset, this 3.0 would have
    // become 1.0 and neighbours.calls would not be empty.
    engine::Time::setTimeScale(3.0);
    scm().LoadScene(SceneChangeManager::LastSceneName);
    frames(2);
    EXPECT_TRUE(log.contains("no scene is stored under LastScene", engine::LogLevel::Error));
    EXPECT_TRUE(neighbours.calls.empty());
    EXPECT_EQ(engine::Time::timeScale(), 3.0);
    EXPECT_EQ(loadedScenes(), (Names{kBase, kSettings}));
    EXPECT_FALSE(prefs.HasKey(SceneChangeManager::LastSceneName));
}

// Screens this build does not have yet.

TEST_F(SceneChangeManagerTest, AnUnregisteredSceneLoadsNothingAndLogsOneInfoLineWhicheverWayItIsAsked)
{
    const int level = ZylLogger::LogLevel;
    ZylLogger::LogLevel = ZylLogger::LInfo;
    open(kSettings);
    const std::string absent = "NavTestAbsentScreen";
    // The requests are kept as functions so that each runs in its own loop pass with an emptied
    // log. LoadSceneAndStartDialog is handed to startRoutine, since it is a routine the engine has
    // to run.
    const std::vector<std::function<void()>> requests{
        [&] { scm().LoadSceneAdditive(absent); },
        [&] { scm().ReplaceAdditiveScene(absent); },
        [&] { scm().LoadScene(absent); },
        [&] { scm().startRoutine(scm().LoadSceneAndStartDialog<ArgPanel, int>(absent, 7)); },
    };
    for (size_t i = 0; i < requests.size(); ++i)
    {
        log.clear();
        neighbours.calls.clear();
        requests[i]();
        frames(engine::SceneManager::kPrepareFrames + 3);
        // For the replace, request 1, this means the target is checked before the open dialog is
        // closed.
        EXPECT_EQ(loadedScenes(), (Names{kBase, kSettings})) << "request " << i << " keeps the open dialog";
        EXPECT_EQ(activeScene(), kSettings) << i;
        EXPECT_TRUE(neighbours.calls.empty()) << "request " << i << " saves nothing";
        // Counts just the lines that name the absent scene, so other log output does not matter.
        // Exactly one is wanted: a request may neither fail silently nor report the same scene
        // twice.
        size_t lines = 0;
        for (const auto& line : log.lines())
            lines += line.text.find(absent) != std::string::npos ? 1 : 0;
        EXPECT_EQ(lines, 1u) << i;
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << i;
    }
    ZylLogger::LogLevel = level;
}

// Starting a dialog with its argument.

struct StartDialogCase
{
    // Selects the branch in buildStartDialogScene and also names the test. A text without a branch
    // there yields a bare root, and the test then stops at one of its null checks.
    const char* layout;
    const char* panelPath; // where the ArgPanel sits
    // Whether the panel should receive the argument. The panel exists in either case.
    bool found;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// StartDialogCase; otherwise failures print the case as raw bytes.
void PrintTo(const StartDialogCase& c, std::ostream* out)
{
    testsupport::printCase(out, c.layout, {{"panel", c.panelPath}, {"found", c.found}});
}

// Builds the canvas tree for one layout. The paths in the case table must match the object names
// used here.
void buildStartDialogScene(engine::Scene& scene, const std::string& layout)
{
    using engine::UiFactory;
    auto addPanel = [](engine::GameObject& parent)
    { UiFactory::createUiObject(parent, "Panel").gameObject().addComponent<ArgPanel>(); };
    if (layout == "second root")
    {
        // The empty root comes first, so the panel is found only if the search goes on past the
        // first root.
        scene.createRoot("Empty");
        addPanel(UiFactory::createCanvas(scene, "Root").gameObject());
        return;
    }
    engine::GameObject& root = UiFactory::createCanvas(scene, "Root").gameObject();
    if (layout == "root itself")
        root.addComponent<ArgPanel>();
    else if (layout == "under root")
        addPanel(root);
    else if (layout == "under SafeAreaPanel")
        addPanel(UiFactory::createUiObject(root, "SafeAreaPanel").gameObject());
    else if (layout == "under another wrapper")
        addPanel(UiFactory::createUiObject(root, "Wrapper").gameObject());
    else if (layout == "SafeAreaPanel with a sibling")
    {
        // The same tree as "under SafeAreaPanel" plus one more child of the root. SafeAreaPanel is
        // then no longer the only child, and the search must not enter it.
        addPanel(UiFactory::createUiObject(root, "SafeAreaPanel").gameObject());
        UiFactory::createUiObject(root, "Other");
    }
    else if (layout == "two levels deeper")
    {
        engine::GameObject& safeArea = UiFactory::createUiObject(root, "SafeAreaPanel").gameObject();
        engine::GameObject& frame = UiFactory::createUiObject(safeArea, "Frame").gameObject();
        addPanel(UiFactory::createUiObject(frame, "Inner").gameObject());
    }
}

// Each layout gets a scene name of its own, such as "NavTestArg under root". The lambda copies the
// layout because it runs later, when the scene loads, and the string behind the reference may be a
// temporary that is gone by then.
std::string startDialogScene(const std::string& layout)
{
    std::string name = "NavTestArg " + layout;
    engine::SceneManager::registerScene(name, [layout](engine::Scene& s) { buildStartDialogScene(s, layout); });
    return name;
}

class StartDialogSearch : public NavigationFixture, public ::testing::WithParamInterface<StartDialogCase>
{
};

TEST_P(StartDialogSearch, OnlyDirectChildrenOfARootOrItsOnlySafeAreaPanelGetTheArgument)
{
    const StartDialogCase& c = GetParam();
    std::string sceneName = startDialogScene(c.layout);
    SceneChangeManager& manager = scm();
    manager.startRoutine(manager.LoadSceneAndStartDialog<ArgPanel, int>(sceneName, 42));
    frames(engine::SceneManager::kPrepareFrames + 3);
    engine::Scene* scene = engine->scenes().sceneByName(sceneName);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(activeScene(), sceneName);
    engine::GameObject* holder = scene->find(c.panelPath);
    ASSERT_NE(holder, nullptr) << c.panelPath;
    ArgPanel* panel = holder->getComponent<ArgPanel>();
    ASSERT_NE(panel, nullptr);
    // Comparing the whole list also catches an argument delivered twice. A panel that is not
    // reached stays empty, yet its scene still opens, becomes active and logs no error.
    EXPECT_EQ(panel->received, c.found ? std::vector<int>{42} : std::vector<int>{}) << c.layout;
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

// Three layouts reach the panel and four do not. The last argument makes the test names, as
// googletest does not accept the spaces in the layout texts.
INSTANTIATE_TEST_SUITE_P(
    Layouts, StartDialogSearch,
    ::testing::Values(StartDialogCase{"under root", "Root/Panel", true},
                      StartDialogCase{"under SafeAreaPanel", "Root/SafeAreaPanel/Panel", true},
                      StartDialogCase{"second root", "Root/Panel", true}, StartDialogCase{"root itself", "Root", false},
                      StartDialogCase{"under another wrapper", "Root/Wrapper/Panel", false},
                      StartDialogCase{"SafeAreaPanel with a sibling", "Root/SafeAreaPanel/Panel", false},
                      StartDialogCase{"two levels deeper", "Root/SafeAreaPanel/Frame/Inner/Panel", false}),
    [](const auto& c) { return testsupport::caseName(c.param.layout); });

TEST_F(SceneChangeManagerTest, ADialogOfAnotherArgumentTypeStaysOpenWithoutIt)
{
    // With an int this layout does deliver the argument, so an empty list here can come only from
    // the different argument type.
    std::string sceneName = startDialogScene("under SafeAreaPanel");
    SceneChangeManager& manager = scm();
    manager.startRoutine(manager.LoadSceneAndStartDialog<ArgPanel, std::string>(sceneName, "text"));
    frames(engine::SceneManager::kPrepareFrames + 3);
    engine::GameObject* holder = engine->scenes().sceneByName(sceneName)->find("Root/SafeAreaPanel/Panel");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->getComponent<ArgPanel>()->received.empty());
    EXPECT_EQ(activeScene(), sceneName);
}

} // namespace
} // namespace navtest
