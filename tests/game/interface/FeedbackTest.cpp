// The rating request "FeedbackScene": opened by buying "Floor -7" of a business while unanswered,
// its three answers, and the answer kept in the game save across a restart.
#include "game/foundation/IEventTrackingBase.h"
#include "game/interface/FeedbackPanelController.h"
#include "game/progression/ProgressionFixture.h"
#include "game/shop/ShopItemsManager.h"
#include "game/simulation/FloorController.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

#include "RecordingOpener.h"
#include "ScreenshotChecks.h"

#include <gtest/gtest.h>

namespace
{
constexpr const char* kPanel = "FeedbackCanvas/FeedbackPanel/";
const std::string kGrid = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid";

// Stands in for the tracking service and keeps the answers in the order they were sent, so a test
// can compare the whole sequence, including that nothing was sent twice.
class RecordingAnswers : public IEventTrackingBase
{
public:
    void startRateGameEventRequest(const std::string& rateValue) override { answers.push_back(rateValue); }
    std::vector<std::string> answers;
};

class FeedbackTest : public ProgressionFixture
{
protected:
    void SetUp() override
    {
        // The rating test expects an address put together from the base URL and the store id set
        // here; the Discord test expects the invite URL unchanged.
        platform::Settings::current().setString(platform::SettingKey::kStoreBaseUrl, "https://store.example/");
        platform::Settings::current().setString(platform::SettingKey::kStoreId, "com.maker.ravelwick");
        platform::Settings::current().setString(platform::SettingKey::kDiscordInviteUrl, "https://chat.example/x");
        install();
    }
    ~FeedbackTest() override
    {
        // The services refer to the members `opener` and `tracking`, so they are uninstalled here,
        // while both still exist. Without an engine there is nothing left to take out.
        if (engine)
            uninstall();
    }
    void install()
    {
        Service<ILinkOpener>::install(opener);
        Service<IEventTrackingBase>::install(tracking);
    }
    void uninstall()
    {
        Service<ILinkOpener>::uninstall(opener);
        Service<IEventTrackingBase>::uninstall(tracking);
    }
    /// Buys floors 2 to 7 of the open business with cash given for them, each after the last one's animation.
    void buyFloorsUpTo7()
    {
        // A failed ASSERT in this helper ends the helper only; the calling test goes on with its
        // own checks.
        FloorController& grid = *engine::GameObject::find("HellFloorgrid")->getComponent<FloorController>();
        const std::string business = engine->scenes().sceneAt(0)->name();
        ShopItemsManager::state().blockadeRemover = true; // floor 6 without its blockade
        // Starts behind the floors already open: a business with one floor buys 2 to 7, and one
        // that has seven buys nothing.
        for (int floor = grid.getNumUnlockedFloors() + 1; floor <= 7; ++floor)
        {
            SCOPED_TRACE(floor);
            // One more than the price is added, so the purchase does not depend on the cash earned
            // so far.
            game().addCashMoney(IdleNumber(grid.getUnlockCash().getValue() + 1.0));
            ASSERT_TRUE(
                tap(kGrid + "/Floor -" + std::to_string(floor) + "/FloorLockedSymbol/UnlockPanel/UnlockWithCashButton")
                    .clicked());
            gameSeconds(2.5);
            settleScenes();
            // Up to floor 6 the request must stay closed. After floor 7 the helper leaves the
            // screens as they are, because whether the request opened is for the caller to check.
            if (floor < 7)
            {
                ASSERT_FALSE(sceneLoaded(FeedbackPanelController::kSceneName));
                // An offer lying over the business would take the next floor's tap. At most three
                // scenes are closed, so one that refuses to close fails the check below instead of
                // looping forever.
                for (int i = 0; i < 3 && activeScene() != business; ++i)
                {
                    SceneChangeManager::find()->UnloadScene(); // the cash-boost offer of floor 5
                    settleScenes();
                }
                ASSERT_EQ(activeScene(), business);
            }
        }
    }
    void openRequest()
    {
        // Opens the request over the business directly, which spares the tests of its buttons the
        // purchase of seven floors.
        SceneChangeManager::find()->LoadSceneAdditive(FeedbackPanelController::kSceneName);
        settleScenes();
        ASSERT_TRUE(sceneLoaded(FeedbackPanelController::kSceneName));
    }

    RecordingOpener opener;
    RecordingAnswers tracking;
};

TEST_F(FeedbackTest, RatingOpensTheStorePageStoresTheAnswerClosesAndSendsIt)
{
    openBusiness();
    openRequest();
    ASSERT_TRUE(tap(std::string(kPanel) + "RateButton").clicked());
    settleScenes();
    EXPECT_EQ(opener.opened,
              std::vector<std::string>{"https://store.example/store/apps/details?id=com.maker.ravelwick"});
    // One tap has to do four things: open the store page, store the answer, close the scene and
    // send the answer once.
    EXPECT_EQ(FeedbackPanelController::getRatedGameString(), "rated");
    EXPECT_FALSE(sceneLoaded(FeedbackPanelController::kSceneName));
    EXPECT_EQ(tracking.answers, std::vector<std::string>{"rated"});
}

TEST_F(FeedbackTest, TheDrawnRequestShowsTheQuestionAndTheThreeAnswersInTheirRectangles)
{
    openBusiness();
    openRequest();
    const interfacetest::Screenshot screen = interfacetest::takeScreenshot(*engine, dataDir.path(), "feedback.png");
    EXPECT_EQ(screen.overlaps(), "");
    const std::string panel(kPanel);
    EXPECT_EQ(screen.textIn(panel + "QuestionText"), "Do you like Ravelwick? Rate us in the store!");
    const std::pair<const char*, const char*> answers[] = {
        {"RateButton", "Rate"}, {"DiscordButton", "Discord"}, {"CloseButton", "X"}};
    for (const auto& [button, label] : answers)
    {
        // More than 90% of each button's rectangle must be filled, so a button that is laid out
        // but not drawn fails even if its label can be read.
        EXPECT_GT(screen.fill(panel + button), 0.9) << button;
        EXPECT_EQ(screen.textIn(panel + button), label);
    }
}

TEST_F(FeedbackTest, DiscordStaysOpenUnansweredAndCloseDeclines)
{
    openBusiness();
    openRequest();
    ASSERT_TRUE(tap(std::string(kPanel) + "DiscordButton").clicked());
    settleScenes();
    // Joining Discord is sent to the tracking but does not count as an answer: the scene stays
    // open and the stored answer stays unset. Closing afterwards therefore still stores
    // "declined", and the tracking holds both entries in that order.
    EXPECT_TRUE(sceneLoaded(FeedbackPanelController::kSceneName));
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://chat.example/x"});
    EXPECT_EQ(FeedbackPanelController::getRatedGameString(), "");
    ASSERT_TRUE(tap(std::string(kPanel) + "CloseButton").clicked());
    settleScenes();
    EXPECT_FALSE(sceneLoaded(FeedbackPanelController::kSceneName));
    EXPECT_EQ(FeedbackPanelController::getRatedGameString(), "declined");
    EXPECT_EQ(tracking.answers, (std::vector<std::string>{"JoinDiscord", "declined"}));
}

TEST_F(FeedbackTest, Floor7AsksUntilAnsweredAlsoAfterARestart)
{
    openBusiness();
    buyFloorsUpTo7();
    ASSERT_TRUE(sceneLoaded(FeedbackPanelController::kSceneName)) << "floor 7 bought while unanswered";
    ASSERT_TRUE(tap(std::string(kPanel) + "CloseButton").clicked());
    settleScenes();

    // The services are taken out before the engine quits and put back once the new engine is
    // prepared, ahead of the first scene that may look them up.
    uninstall();
    engine->quit();
    restartEngine(false);
    prepareEngine();
    install();
    engine->scenes().loadScene("Scene_B1");
    frames(engine::SceneManager::kPrepareFrames + 2);
    gameSeconds(1.0);
    ASSERT_EQ(activeScene(), "Scene_B1");
    // Read through the restarted engine before any button of the request is tapped, so the value
    // can only come from what the first run saved.
    EXPECT_EQ(FeedbackPanelController::getRatedGameString(), "declined") << "kept in the game save";
    // The same purchases that opened the request before the restart must now leave it closed,
    // since an answer is stored.
    buyFloorsUpTo7();
    EXPECT_FALSE(sceneLoaded(FeedbackPanelController::kSceneName));
}
} // namespace
