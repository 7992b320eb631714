/*
 * Plays the start of the game from the intro to the loading of a business. Whether GameManager's
 * activeSceneId names a known business decides the route: with one the load begins at once,
 * without one the intro runs until its button is pressed. BeginAnimationTest uses a scene with the
 * presentation alone and sets the id by hand, while StartUpTest loads the full start scene, where
 * the id comes from the save. A PlayerPrefs key further decides whether the intro is the long one
 * with music or the short silent one.
 */
#include "game/foundation/BeginAnimation.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/StartScene.h"
#include "game/foundation/StartSceneLayout.h"
#include "game/simulation/ScopedTutorialsOff.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{
using engine::GameObject;

int businessBuilds = 0;
// Registered during static initialisation, so the name is known before a test asks for it.
engine::SceneRegistration regNoScripts("Test_StartWithoutSave", &StartScene::buildPresentation);

class BeginAnimationTest : public testsupport::EngineFixture
{
protected:
    /// The business scenes are played as a player whose tutorial is over finds them.
    ScopedTutorialsOff tutorialsOff;

    void SetUp() override
    {
        engine::AudioModule::installSilent(*engine);
        // The id is static and outlives a test. Left at "B2", it would make the next test load
        // that business at once and never show the intro's button.
        GameManager::statics().activeSceneId.clear();
        businessBuilds = 0;
    }
    void load()
    {
        engine->scenes().loadScene("Test_StartWithoutSave");
        frames(2); // built at the end of the first frame, started in the second
    }
    // Returns null once the start scene has given way to a business, so tests that dereference the
    // result do so only while the intro is still there.
    BeginAnimation* controller() const
    {
        GameObject* intro = GameObject::find("Canvas/Intro");
        return intro ? intro->getComponent<BeginAnimation>() : nullptr;
    }
    bool startButtonShown() const { return GameObject::find("Canvas/Intro/StartButton") != nullptr; }
    bool musicPlaying() const { return GameObject::find("Music")->getComponent<engine::AudioSource>()->isPlaying(); }
};

TEST(BeginAnimationLabels, TheLabelIsTheTruncatedPercentage)
{
    // The percentage is cut, not rounded: 0.457 gives 45, and 100 appears only at 1. The 0.29f
    // case guards the arithmetic: the float lies just below 0.29, so its product with 100 in
    // double would be cut to 28, while in float it rounds to 29.
    const std::pair<float, const char*> cases[] = {
        {0.f, "0 %"}, {0.29f, "29 %"}, {0.457f, "45 %"}, {0.999f, "99 %"}, {1.f, "100 %"}};
    for (auto [progress, label] : cases)
        EXPECT_EQ(BeginAnimation::progressLabel(progress), label) << progress;
}

TEST_F(BeginAnimationTest, OnlyBusinessesOfTheSceneOrderListAreLoaded)
{
    // An id has to be in the list itself; looking like one is not enough. C1 has the right form
    // and still falls back to A1, as do the empty id and names of other scenes.
    const std::pair<const char*, const char*> cases[] = {{"B2", "B2"},   {"F4", "F4"},       {"XYZ", "A1"}, {"", "A1"},
                                                         {"Game", "A1"}, {"CardList", "A1"}, {"C1", "A1"}};
    for (auto [wanted, loaded] : cases)
        EXPECT_EQ(BeginAnimation::sceneToLoad(wanted), loaded) << wanted;
}

TEST_F(BeginAnimationTest, WithoutAKnownSceneTheButtonShowsAfterTheIntroAndPressesItselfWhenTheMusicEnds)
{
    load(); // a first start: no "StartAnimation" yet, so the intro lasts 7 + 5 s and the music plays
    EXPECT_EQ(controller()->totalTime, 12);
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BeginAnimation::kStartAnimationKey), 1);
    // The 12 s intro is bracketed: at 11.4 s there is no button yet, at 12.4 s there is. Those
    // 12.4 s are then taken off the music's length below, and 0.1 s is added to get past its end.
    gameSeconds(11.4);
    EXPECT_FALSE(startButtonShown());
    gameSeconds(1.0);
    EXPECT_TRUE(startButtonShown());
    // Showing the button starts no load; stopWork turns true only when one begins, as the test
    // with a known scene checks.
    EXPECT_FALSE(controller()->stopWork);
    gameSeconds(StartSceneLayout::kMusicSeconds - 12.4 + 0.1); // the music ends: the button presses itself
    frames(engine::SceneManager::kPrepareFrames + 2);
    ASSERT_NE(engine->scenes().activeScene(), nullptr);
    EXPECT_EQ(engine->scenes().activeScene()->name(), "Scene_A1");
}

TEST_F(BeginAnimationTest, AReturningPlayersIntroIsShortAndSilent)
{
    // Has to be set before load(), because the controller picks the intro's length and the music
    // while those two frames run.
    engine::PlayerPrefs::SetInt(BeginAnimation::kStartAnimationKey, 1);
    load();
    EXPECT_EQ(controller()->totalTime, 7);
    EXPECT_FALSE(musicPlaying());
    gameSeconds(7.0);
    // The music has already stopped, so the button that shows is pressed at once.
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_EQ(engine->scenes().activeScene()->name(), "Scene_A1");
}

TEST_F(BeginAnimationTest, AKnownSceneLoadsAtOnceAndTheBarFollowsTheProgress)
{
    load();
    // Set after the controller has started on its intro, and still noticed within one frame, so
    // the id is looked at again while the intro runs.
    GameManager::statics().activeSceneId = "B2";
    frames(1);
    BeginAnimation* c = controller();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->stopWork);
    EXPECT_EQ(c->sceneId, "B2");
    EXPECT_TRUE(GameObject::find("Canvas/Intro/LoadingPanel/B2") != nullptr);
    EXPECT_FALSE(GameObject::find("Canvas/Intro")->getComponent<engine::Image>()->enabled())
        << "the loading picture covers the intro picture, which is not drawn (nor rasterised) under it";
    EXPECT_FALSE(startButtonShown());
    EXPECT_NE(GameObject::find("Canvas/LoadingBar"), nullptr);
}
} // namespace

namespace
{
class StartUpTest : public BeginAnimationTest
{
protected:
    void startTheGame()
    {
        engine->scenes().loadScene("StartScene");
        frames(2);
    }
    // True only between the request and the end of the load: a scene that was never asked for has
    // no entry, and a finished one counts as loaded.
    bool loading(const std::string& scene) const
    {
        engine::Scene* s = engine->scenes().sceneByName(scene);
        return s && !s->isLoaded();
    }
};

TEST_F(StartUpTest, AFirstStartCreatesTheSaveAndLoadsA1WithTheMusicPlaying)
{
    // With a save there is no intro to wait out: A1 is already loading after these two frames, and
    // no button appears.
    startTheGame();
    EXPECT_TRUE(loading("Scene_A1"));
    EXPECT_TRUE(musicPlaying()) << "the intro music keeps playing during the first load";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BeginAnimation::kStartAnimationKey), 1);
    EXPECT_FALSE(startButtonShown());
    frames(engine::SceneManager::kPrepareFrames + 1);
    EXPECT_EQ(engine->scenes().activeScene()->name(), "Scene_A1");
}

TEST_F(StartUpTest, AReturningPlayerGoesStraightBackToTheLastBusiness)
{
    startTheGame();
    frames(engine::SceneManager::kPrepareFrames + 1);
    engine->scenes().loadScene("Scene_B2"); // the player moves on to B2 and leaves the game there
    frames(2);
    restartEngine();
    // The static id survives the engine's restart and would hide a save that fails to name B2. The
    // new engine also needs its silent audio installed again.
    GameManager::statics().activeSceneId.clear();
    engine::AudioModule::installSilent(*engine);
    engine->scenes().loadScene("StartScene");
    frames(1); // the scene is built: the save names B2 as its objects wake
    EXPECT_EQ(GameManager::statics().activeSceneId, "B2");
    frames(1); // the controller's start, before its first frame
    EXPECT_TRUE(loading("Scene_B2"));
    EXPECT_FALSE(startButtonShown());
    EXPECT_FALSE(musicPlaying());
    EXPECT_NE(GameObject::find("Canvas/Intro/LoadingPanel/B2"), nullptr);
}

TEST_F(StartUpTest, TheBarAndItsLabelFollowTheLoadProgress)
{
    load();
    // This variable hides the fixture's load(), which therefore has to be called before it. No
    // business id is set, so the controller starts no load of its own and the bar follows only
    // this hand-driven operation.
    auto load = std::make_shared<engine::AsyncOperation>();
    controller()->startRoutine(controller()->followLoad(load));
    auto* fill = engine->scenes().activeScene()->find("Canvas/LoadingBar/Foreground")->getComponent<engine::Image>();
    auto* label = engine->scenes().activeScene()->find("Canvas/LoadingBar/Text")->getComponent<engine::Text>();
    for (auto [progress, text] : {std::pair{0.457f, "45 %"}, std::pair{0.999f, "99 %"}})
    {
        load->setProgress(progress);
        frames(1);
        EXPECT_EQ(fill->fillAmount(), progress);
        EXPECT_EQ(label->text(), text);
    }
}
} // namespace
