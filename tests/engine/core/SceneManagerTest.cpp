/*
 * Checks loading, unloading and replacing scenes, reports of missing scenes, and finding,
 * instantiating and reparenting objects. The scenes and the coin template are registered at
 * namespace scope, and every test starts with Test_Base loaded and active. Loads and unloads are
 * requests that take effect as frames run, so each test advances frames before it checks the
 * result. The builders count their runs, which shows whether a scene was built more often than it
 * should be.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// Counted by the builders and shared by all tests, so SetUp resets them before it requests the
// base scene.
int baseBuilds = 0;
int dialogBuilds = 0;

class Marker : public Component
{
};

SceneRegistration regBase("Test_Base",
                          [](Scene& s)
                          {
                              ++baseBuilds;
                              GameObject& canvas = s.createRoot("Canvas");
                              // Button lies two levels below Canvas, so that lookups by bare name,
                              // full path and incomplete path give different results.
                              canvas.createChild("SafeAreaPanel").createChild("Button").addComponent<Marker>();
                          });
SceneRegistration regDialog("Test_Dialog",
                            [](Scene& s)
                            {
                                ++dialogBuilds;
                                s.createRoot("DialogRoot");
                            });
SceneRegistration regOther("Test_Other", [](Scene& s) { s.createRoot("OtherRoot"); });
TemplateRegistration regCoin("Prefabs/Coin",
                             [](GameObject& root)
                             {
                                 root.addComponent<Marker>();
                                 root.createChild("Shine");
                             });
} // namespace

class SceneManagerTest : public testsupport::EngineFixture
{
protected:
    void SetUp() override
    {
        baseBuilds = dialogBuilds = 0;
        engine->scenes().loadScene("Test_Base");
        frames(1);
    }
    SceneManager& scenes() { return engine->scenes(); }
};

TEST_F(SceneManagerTest, AnAdditiveLoadRisesInProgressAndItsUnloadLeavesTheBaseActive)
{
    auto op = scenes().loadSceneAsync("Test_Dialog", LoadSceneMode::Additive);
    std::vector<float> progress;
    while (!op->isDone())
    {
        // Sampled before each frame, while the load is unfinished. The samples may repeat but not
        // fall, and the last must lie above the first, so a value that stands still fails.
        progress.push_back(op->progress());
        frames(1);
    }
    ASSERT_GE(progress.size(), 3u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.front(), progress.back());
    EXPECT_EQ(op->progress(), 1.f);
    ASSERT_EQ(scenes().sceneCount(), 2u);
    EXPECT_EQ(scenes().activeScene()->name(), "Test_Base"); // additive loads do not switch by themselves
    // Made active on purpose: unloading the active scene has to hand that role back to Test_Base.
    scenes().setActiveScene(scenes().sceneByName("Test_Dialog"));

    auto unload = scenes().unloadSceneAsync("Test_Dialog");
    frames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(scenes().sceneCount(), 1u);
    EXPECT_EQ(scenes().activeScene()->name(), "Test_Base");
    EXPECT_EQ(GameObject::find("DialogRoot"), nullptr);
}

TEST_F(SceneManagerTest, ASecondRequestWhileLoadingDoesNotLoadTwice)
{
    auto first = scenes().loadSceneAsync("Test_Dialog", LoadSceneMode::Additive);
    // One frame puts the first load under way but does not finish it, so the second request meets
    // a load in progress.
    frames(1);
    auto second = scenes().loadSceneAsync("Test_Dialog", LoadSceneMode::Additive);
    EXPECT_NE(scenes().sceneByName("Test_Dialog"), nullptr); // counts from the start of its load
    frames(6);
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    // Both operations complete, yet the builder ran once and the scene count is 2: the base and
    // one dialog.
    EXPECT_EQ(dialogBuilds, 1);
    EXPECT_EQ(scenes().sceneCount(), 2u);
}

TEST_F(SceneManagerTest, ASingleLoadReplacesEverythingButTheKeptObjects)
{
    GameObject& kept = scenes().activeScene()->createRoot("Kept");
    // Without this call the object would go with Test_Base, as the button does.
    GameObject::dontDestroyOnLoad(&kept);
    Ref<GameObject> keptRef(&kept);
    Ref<GameObject> button(GameObject::find("Canvas/SafeAreaPanel/Button"));
    ASSERT_TRUE(button);
    // A second scene is added first, so the single load has two scenes to replace and not just the
    // active one.
    scenes().loadSceneAsync("Test_Dialog", LoadSceneMode::Additive);
    frames(6);
    scenes().loadScene("Test_Other");
    frames(1);
    // The kept object lives on without adding to the number of scenes.
    EXPECT_EQ(scenes().sceneCount(), 1u);
    EXPECT_EQ(scenes().activeScene()->name(), "Test_Other");
    EXPECT_FALSE(button); // the handle expired with its scene
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(GameObject::find("Kept"), keptRef.get());
}

// A scene still to come is asked for on every tap of what opens it: the log says so once per name.
TEST_F(SceneManagerTest, AMissingSceneIsReportedOnceHoweverOftenItIsAskedFor)
{
    for (int i = 0; i < 3; ++i)
    {
        scenes().loadScene("Test_StillToCome", LoadSceneMode::Additive);
        scenes().loadSceneAsync("Test_StillToCome", LoadSceneMode::Single);
        // Long enough for the asynchronous request to run its course, so each round asks afresh
        // instead of joining a pending load.
        frames(SceneManager::kPrepareFrames + 1);
    }
    scenes().loadScene("Test_AlsoToCome");
    frames(1);
    const std::vector<std::string> errors = log.errors();
    // Six requests for one name, in both modes and through both calls, give one line; the other
    // name gives its own. A single-mode request for a missing scene must also leave the base
    // loaded.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("'Test_StillToCome'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("'Test_AlsoToCome'"), std::string::npos) << errors[1];
    EXPECT_EQ(scenes().activeScene()->name(), "Test_Base") << "nothing was loaded";
}

// The notice belongs to the run: a new run that asks for the scene says so again, once.
TEST_F(SceneManagerTest, ANewRunReportsAMissingSceneOnceAgain)
{
    scenes().loadScene("Test_StillToCome");
    restartEngine();
    for (int i = 0; i < 2; ++i)
        scenes().loadScene("Test_StillToCome");
    frames(1);
    const std::vector<std::string> errors = log.errors();
    // The capture spans both runs: errors[0] comes from before the restart, and the two requests
    // after it add only errors[1].
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("'Test_StillToCome'"), std::string::npos) << errors[1];
}

// The request is turned down with an error and the scene stays, so there is always an active scene
// to work with.
TEST_F(SceneManagerTest, UnloadingTheOnlySceneIsRefused)
{
    scenes().unloadSceneAsync("Test_Base");
    frames(1);
    EXPECT_EQ(scenes().sceneCount(), 1u);
    EXPECT_TRUE(log.contains("only loaded scene", LogLevel::Error));
}

TEST_F(SceneManagerTest, FindingByNameAndPathAndInstantiatingATemplate)
{
    EXPECT_NE(GameObject::find("Button"), nullptr);
    // A path must name every level: this one leaves out SafeAreaPanel and so finds nothing,
    // although the bare name Button does.
    EXPECT_EQ(GameObject::find("Canvas/Button"), nullptr);
    GameObject* panel = GameObject::find("SafeAreaPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->findChild("Button")->path(), "Canvas/SafeAreaPanel/Button");
    panel->setActive(false);
    EXPECT_EQ(GameObject::find("Button"), nullptr); // inactive objects are not found by name
    EXPECT_NE(panel->findChild("Button"), nullptr); // but by path from their parent

    GameObject* coin = Resources::instantiate("Prefabs/Coin", GameObject::find("Canvas"));
    ASSERT_NE(coin, nullptr);
    // The clone is named after the last part of the template's path, with "(Clone)" added.
    EXPECT_EQ(coin->name(), "Coin(Clone)");
    EXPECT_EQ(coin->parent()->name(), "Canvas");
    EXPECT_NE(coin->getComponent<Marker>(), nullptr);
    EXPECT_NE(coin->findChild("Shine"), nullptr);
    EXPECT_EQ(Resources::instantiate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(log.contains("no template at Prefabs/Missing", LogLevel::Error));
}

TEST_F(SceneManagerTest, SiblingOrderAndReparenting)
{
    GameObject* canvas = GameObject::find("Canvas");
    GameObject& second = canvas->createChild("Second");
    GameObject& third = canvas->createChild("Third");
    // The children were SafeAreaPanel, Second, Third; moving Third to the front makes them Third,
    // SafeAreaPanel, Second, which puts Second at index 2.
    third.setSiblingIndex(0);
    EXPECT_EQ(canvas->child(0), &third);
    EXPECT_EQ(second.siblingIndex(), 2);
    second.transform().setLocalPosition({10, 0, 0});
    canvas->transform().setLocalPosition({5, 5, 0});
    // The second argument keeps the world position while the parent goes away: Canvas at (5, 5, 0)
    // plus the local (10, 0, 0) gives (15, 5, 0).
    second.setParent(nullptr, true);
    EXPECT_EQ(second.parent(), nullptr);
    EXPECT_EQ(second.transform().position(), (Vec3{15, 5, 0}));
    canvas->setParent(&second); // fine: Canvas is not an ancestor of Second any more
    EXPECT_EQ(canvas->parent(), &second);
    // child(0) is Third, which now lies below Second by way of Canvas. Accepting it would close a
    // loop in the tree, so the call is refused with an error.
    second.setParent(canvas->child(0));
    EXPECT_TRUE(log.contains("own descendant", LogLevel::Error));
}
