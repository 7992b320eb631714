/*
 * Opens dialog scenes over the base scene and closes them by back key, exit button or OK button,
 * as a player would. After each step the tests compare the list of loaded scenes and the active
 * scene, both of which must fall back to the scene beneath. The later tests do the same for the
 * message dialog, whose scene can be loaded while its panel is still hidden, and one of them reads
 * pixels from a written image to prove what is drawn.
 */
#include "NavigationFixture.h"

#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/MessageSceneController.h"
#include "support/ui/UiTestBed.h"

namespace navtest
{
namespace
{
using Names = std::vector<std::string>;

class PanelControllerTest : public NavigationFixture
{
};

TEST_F(PanelControllerTest, TheBackKeyClosesTheDialogAndTheBaseIsActiveAgain)
{
    open(kSettings);
    pressBack();
    EXPECT_EQ(loadedScenes(), (Names{kBase}));
    EXPECT_EQ(activeScene(), kBase);
}

TEST_F(PanelControllerTest, OneBackPressClosesOnlyTheTopDialogAndASecondWithinHalfASecondNothing)
{
    open(kSettings);
    open(kShop);
    pressBack();
    EXPECT_EQ(loadedScenes(), (Names{kBase, kSettings}));
    EXPECT_EQ(activeScene(), kSettings);

    // pressBack runs just three frames, so this press comes well within half a second of game time
    // after the close above.
    pressBack();
    EXPECT_EQ(loadedScenes(), (Names{kBase, kSettings})) << "refused by the click debounce";
    // TestPanel counts a click before passing it on to its base class, so the count rises even
    // when the close is refused. That tells a refused press from one that never reached the panel.
    TestPanel* settings =
        engine->scenes().sceneByName(kSettings)->find(dialogPath(kSettings))->getComponent<TestPanel>();
    EXPECT_EQ(settings->exitClicks, 2) << "the panel saw both presses";

    // Game time has to pass before the third press, or the debounce would refuse it like the
    // second.
    gameSeconds(0.5);
    pressBack();
    EXPECT_EQ(loadedScenes(), (Names{kBase}));
    EXPECT_EQ(activeScene(), kBase);
}

TEST_F(PanelControllerTest, TappingTheExitButtonClosesTheDialog)
{
    open(kSettings);
    EXPECT_TRUE(tap(dialogPath(kSettings, "ExitButton")).clicked());
    EXPECT_EQ(loadedScenes(), (Names{kBase}));
}

TEST_F(PanelControllerTest, APanelFindsScriptsAndItsGameManager)
{
    open(kSettings);
    TestPanel* panel = engine->scenes().sceneByName(kSettings)->find(dialogPath(kSettings))->getComponent<TestPanel>();
    EXPECT_EQ(panel->_gameManager.get(), GameManager::find());
    EXPECT_EQ(panel->_SceneChangeManager.get(), &scm());
    EXPECT_EQ(panel->exitButton.get(), panel->getExitButton());
    // Needed beside the comparison above, which would also hold if both sides were null.
    EXPECT_NE(panel->exitButton.get(), nullptr);
}

// The message dialog.

constexpr const char* kMessagePanel = "MessageCanvas/SafeAreaPanel/MessagePanel";

// Returns null when the message scene is not loaded as well as when the path leads nowhere, so
// callers check the result before using it.
engine::GameObject* messageObject(const std::string& below)
{
    engine::Scene* scene = engine::SceneManager::instance().sceneByName(MessageSceneController::messageSceneName);
    return scene ? scene->find(below) : nullptr;
}

TEST_F(PanelControllerTest, AMessageIsShownWhileItsSceneIsLoadedAndOkClosesIt)
{
    EXPECT_FALSE(MessageSceneController::isPanelOpen());
    MessageSceneController::startMessageScene(*GameManager::find(), "Not enough cash");
    frames(1);
    EXPECT_FALSE(MessageSceneController::isPanelOpen()) << "still loading";
    // Together with the single frame above this makes kPrepareFrames + 3, the same wait that open
    // uses.
    frames(engine::SceneManager::kPrepareFrames + 2);
    ASSERT_TRUE(MessageSceneController::isPanelOpen());
    EXPECT_EQ(activeScene(), MessageSceneController::messageSceneName);
    engine::GameObject* text = messageObject(std::string(kMessagePanel) + "/MessageText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getComponent<engine::Text>()->text(), "Not enough cash");
    EXPECT_TRUE(text->activeInHierarchy());

    EXPECT_TRUE(tap(std::string(kMessagePanel) + "/OKButton").clicked());
    EXPECT_FALSE(MessageSceneController::isPanelOpen());
    EXPECT_EQ(loadedScenes(), (Names{kBase}));
}

TEST_F(PanelControllerTest, AMessageSceneOpenedWithoutATextStaysHidden)
{
    // Loading the scene by name skips startMessageScene, so no text is handed over. isPanelOpen
    // still says true because it follows the scene, while the safe area below stays inactive and
    // its button cannot be tapped.
    open(MessageSceneController::messageSceneName);
    EXPECT_TRUE(MessageSceneController::isPanelOpen());
    engine::GameObject* safeArea = messageObject("MessageCanvas/SafeAreaPanel");
    ASSERT_NE(safeArea, nullptr);
    EXPECT_FALSE(safeArea->activeSelf());
    EXPECT_EQ(input->tap(std::string(kMessagePanel) + "/OKButton").status, engine::TapStatus::NotFound);
}

TEST_F(PanelControllerTest, TheMessagePanelIsDrawnOnlyOnceItHasItsText)
{
    // The default screen is 540 x 960: half the design's units. A point inside the 920 x 760
    // panel at the centre, above its text and clear of the OK button.
    const engine::Vec2 panelPoint{50.f, 660.f};
    // In pixels the panel is 460 x 380 around (270, 480), so it reaches from x 40 to 500 and from
    // y 290 to 670. The point (50, 660) is thus 10 pixels inside a corner.
    const engine::Color panelColour{0.93f, 0.9f, 0.82f, 1.f};
    auto shot = [this](const std::string& name)
    {
        std::filesystem::path file = dataDir.path() / name;
        // EXPECT is used because ASSERT needs a function returning void, and this lambda returns
        // the image. A file that could not be read is caught by the loaded() checks of the
        // callers.
        EXPECT_TRUE(static_cast<bool>(engine->module<engine::Renderer>()->writePng(file)));
        return std::make_unique<engine::test::PngPixels>(file);
    };

    open(MessageSceneController::messageSceneName);
    auto hidden = shot("hidden.png");
    ASSERT_TRUE(hidden->loaded());
    EXPECT_FALSE(engine::test::near(hidden->at(panelPoint.x, panelPoint.y), panelColour));
    // The silent message scene is closed first, so the second picture comes from a scene opened
    // with a text.
    scm().UnloadScene();
    frames(2);

    MessageSceneController::startMessageScene(scm(), "Saved");
    frames(engine::SceneManager::kPrepareFrames + 3);
    auto shown = shot("shown.png");
    ASSERT_TRUE(shown->loaded());
    EXPECT_TRUE(engine::test::near(shown->at(panelPoint.x, panelPoint.y), panelColour));
    // The OK button, 380 x 150 units at 260 below the centre, is drawn over the panel.
    EXPECT_FALSE(engine::test::near(shown->at(190.f, 325.f), panelColour));
    // In pixels the button covers x 175 to 365 and y 312.5 to 387.5, with y counted upwards. So
    // (190, 325) lies inside it and (190, 400) is 12.5 above its upper edge.
    EXPECT_TRUE(engine::test::near(shown->at(190.f, 400.f), panelColour)) << "just above the button";
}

TEST_F(PanelControllerTest, TheBackKeyClosesTheMessageOverADialog)
{
    open(kSettings);
    MessageSceneController::startMessageScene(*GameManager::find(), "Saved");
    frames(engine::SceneManager::kPrepareFrames + 3);
    ASSERT_TRUE(MessageSceneController::isPanelOpen());
    // One press must close the message alone; the settings dialog beneath stays loaded and becomes
    // active again.
    pressBack();
    EXPECT_FALSE(MessageSceneController::isPanelOpen());
    EXPECT_EQ(loadedScenes(), (Names{kBase, kSettings}));
    EXPECT_EQ(activeScene(), kSettings);
}

} // namespace
} // namespace navtest
