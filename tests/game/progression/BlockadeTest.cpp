// Blockades as the player meets them: a business with five floors unlocked shows the overlay over
// floor 6; it is paid, counted down on the device clock, shortened by videos and ended by time,
// boss money or a basher; the floor can be bought only afterwards.
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/progression/BlockadeController.h"
#include "game/simulation/BlockadeRules.h"
#include "game/simulation/BusinessBuilding.h"
#include "game/simulation/FloorController.h"
#include "game/simulation/IExternGUIButtonController.h"
#include "game/simulation/ScopedTutorialsOff.h"
#include "platform/sdk/RewardedVideoAds.h"
#include "support/CaseName.h"
#include "support/CasePrinter.h"
#include "tests/game/progression/ProgressionSceneFixture.h"

#include <gtest/gtest.h>

namespace
{
using Ads = platform::RewardedVideoAds;

const std::string kContent = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent";
const std::string kOverlay = kContent + "/Blockade";
const std::string kFloor6Unlock =
    kContent + "/HellFloorgrid/Floor -6/FloorLockedSymbol/UnlockPanel/UnlockWithCashButton";

// Floor rules ask the installed IShopItemsManager for the remover, so answering yes here is enough
// to switch every blockade off. It is installed only inside the test that needs it; anywhere else
// it would hide the overlay under test.
class RemoverOwned : public IShopItemsManager
{
public:
    bool getBlockadeRemover() const override { return true; }
};

// Records each hint instead of showing it, so a test can compare the whole list and notice a hint
// asked twice as well as a missing one.
class HudHints : public IExternGUIButtonController
{
public:
    void activateBlockadeBasherInformationPanel(const std::string& text) override { hints.push_back(text); }
    std::vector<std::string> hints;
};

class BlockadeTest : public ProgressionSceneFixture
{
protected:
    void SetUp() override
    {
        installFakes();
        openWithFiveFloors(kScene);
    }
    // Runs at the start of SetUp and once more after the restart in openWithFiveFloors. The base
    // fakes go in first and the recording HUD after them, so that hud is the one left in place.
    void installFakes() override
    {
        ProgressionSceneFixture::installFakes();
        Service<IExternGUIButtonController>::install(hud);
    }
    /// The business with floors 1 to 5 bought, opened anew, so that floor 6 is the next to unlock.
    void openWithFiveFloors(const std::string& scene)
    {
        // The business is opened twice. The first pass only gives loaded idle data to mark floors
        // 1 to 5 (indices 0 to 4) as unlocked and saves it; the second reads that save, which is
        // when the blockade for floor 6 starts by itself. The restart with false has to keep the
        // saved data, or the floors would be locked again.
        engine->scenes().loadScene(scene);
        frames(engine::SceneManager::kPrepareFrames + 2);
        for (size_t i = 0; i < 5; ++i)
            idle().HellIdles[i].unlocked = true;
        Service<ISaveLoadManager>::get().Save(false, false);
        engine->quit();
        restartEngine(false);
        prepareEngine();
        installFakes();
        engine->scenes().loadScene(scene);
        frames(engine::SceneManager::kPrepareFrames + 4);
        gameSeconds(0.6);
    }
    GameSceneManager& sceneState() { return *GameSceneManager::find(); }
    /// The blockade record in the game save.
    nlohmann::json savedRecord(const std::string& sceneId = "A1") { return savedSceneInfo(sceneId); }
    void pay()
    {
        // Cash is set to exactly the price of floor 6, so a test can expect 0 afterwards. The
        // frames let the overlay notice the money, since its button is not interactable while cash
        // is short. A failed ASSERT leaves only this helper, not the calling test.
        setCash(2.4e8);
        frames(2);
        ASSERT_TRUE(tap(kOverlay + "/Stage1/UnblockButton").clicked());
        ASSERT_EQ(sceneState().getBlockadeStage(), 2);
    }
    /// Moves the device clock on and runs a frame.
    void wait(double seconds)
    {
        // The countdown compares its start stamp with the device clock, so moving that clock is
        // enough and no game time has to be played. The frames let the overlay redraw its texts or
        // end the blockade.
        clock->advance(seconds);
        frames(2);
    }
    void waitForAd()
    {
        engine->runRealSeconds(Ads::kInitializeSeconds + Ads::kLoadSeconds + 0.1);
        ASSERT_TRUE(RewardedVideoInterface::getInstance().isAdAvailable());
        frames(2);
    }
    nlohmann::json savedShop()
    {
        // Reads the shop back from disk, not from memory, to prove that a change was really
        // written. If decryption fails, the parse is told not to throw and gives a discarded
        // value, so the failure shows up where the caller looks for a key.
        std::ifstream in(dataDir.path() / "ShopItems.dat", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        platform::CryptoResult plain = SecureVrax::getInstance().DecryptString(text.str());
        return nlohmann::json::parse(plain ? plain.value : std::string(), nullptr, false);
    }
    std::string countdown() { return text(kOverlay + "/Stage2/CountdownBar/BlockadeTimeText"); }

    HudHints hud;
};

TEST_F(BlockadeTest, FloorSixWaitsForItsPaymentWithTheCountdownToCome)
{
    ASSERT_TRUE(shown(kOverlay));
    // Floors below ground carry negative numbers: the sixth floor is -6, while its entry in
    // HellIdles has index 5.
    EXPECT_EQ(sceneState().blockadeThisIdle, -6);
    EXPECT_EQ(sceneState().getBlockadeStage(), 1);
    EXPECT_EQ(savedRecord()["BlockadeStage"], 1) << "a started blockade is saved";
    EXPECT_TRUE(shown(kOverlay + "/Stage1"));
    EXPECT_FALSE(shown(kOverlay + "/Stage2"));
    EXPECT_EQ(text(kOverlay + "/Stage1/CashText"), "240M"); // 2.4e8
    EXPECT_EQ(text(kOverlay + "/Stage1/BlockadeTime"), "1h:00m:00.0s");
    EXPECT_EQ(text(kOverlay + "/Text"), "The New York police blocks this floor.");
    EXPECT_FALSE(interactable(kOverlay + "/Stage1/UnblockButton")) << "short of cash";
}

TEST_F(BlockadeTest, BothBarrierTimeSkillsShortenTheCountdown)
{
    // The factors multiply, they do not add: 1.2 x 1.15 = 1.38. The text cuts the tenths off
    // instead of rounding them: 2608.69 s is 43 minutes and 28.69 s, shown as 28.6.
    skills.factors = {{SkillItemType::BarrierTime__20__33_50, 1.2}, {SkillItemType::BarrierTime__15__28_50, 1.15}};
    frames(2);
    // 3600 / (1.2 x 1.15) = 2608.69 s
    EXPECT_EQ(text(kOverlay + "/Stage1/BlockadeTime"), "0h:43m:28.6s");
}

TEST_F(BlockadeTest, PayingStartsTheCountdownAndTheBarFills)
{
    pay();
    EXPECT_DOUBLE_EQ(cash(), 0.0);
    EXPECT_EQ(savedRecord()["BlockadeStage"], 2);
    wait(600.0);
    EXPECT_TRUE(shown(kOverlay + "/Stage2"));
    EXPECT_EQ(countdown(), "0h:50m:00.0s");
    auto* bar = engine::GameObject::find(kOverlay + "/Stage2/CountdownBar")->getComponent<engine::Image>();
    // The bar shows the share of time gone, not of time left: 600 of 3600 s is one sixth.
    EXPECT_NEAR(bar->fillAmount(), 1.0 / 6.0, 1e-4);
    EXPECT_EQ(text(kOverlay + "/Stage2/BossMoneyButton/BossMoneyText"), "50"); // 3000 s = 50 minutes
}

TEST_F(BlockadeTest, AVideoTakesAnHourOff)
{
    waitForAd();
    pay();
    wait(600.0);
    EXPECT_EQ(text(kOverlay + "/Stage2/VideoButton/TimeReduceText"), "-60m");
    gameSeconds(0.6);
    ASSERT_TRUE(tap(kOverlay + "/Stage2/VideoButton").clicked());
    // The ad plays in real time, so the engine runs for its full length and a little more before
    // the hour is taken off. Checking at once after the tap would still find stage 2.
    engine->runRealSeconds(Ads::kDefaultAdSeconds + 0.5);
    frames(2);
    EXPECT_EQ(sceneState().blockadeVideosWatched, 1);
    EXPECT_EQ(sceneState().getBlockadeStage(), 3) << "600 s waited and 3600 s off: over";
    EXPECT_FALSE(shown(kOverlay));
    // Comparing the whole list also proves that the one video was reported once.
    EXPECT_EQ(tracking.ads, std::vector<VideoRequestors>{VideoRequestors::Blockade});
}

// One row of the price table. The price is kept as the text on the button and is turned into a
// number again for the amount that must leave the balance, so label and charge are tested against
// the same value.
struct BossMoneyCase
{
    double secondsLeft;
    const char* price;
};

std::string testName(const BossMoneyCase& c)
{
    return testsupport::numberName(c.secondsLeft) + "Seconds";
}

// GoogleTest finds this by the type of its argument, so it must stay in the same namespace as
// BossMoneyCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const BossMoneyCase& c, std::ostream* out)
{
    testsupport::printCase(out, testName(c), {{"seconds left", c.secondsLeft}, {"price", c.price}});
}

// BlockadeTest is already a test fixture, so only the parameter interface is added to it. The case
// is available through GetParam in the test body.
class BlockadeBossMoney : public BlockadeTest, public ::testing::WithParamInterface<BossMoneyCase>
{
};

TEST_P(BlockadeBossMoney, TheMinutesLeftRoundedHalfToEvenEndIt)
{
    pay();
    // Turns time left into time waited: for 90 s left the clock moves 3510 s on, and 90 / 60 = 1.5
    // minutes gives a price of 2.
    wait(3600.0 - GetParam().secondsLeft);
    EXPECT_EQ(text(kOverlay + "/Stage2/BossMoneyButton/BossMoneyText"), GetParam().price);
    const int before = GameManager::getBossMoney();
    // The price was read before this pause and is charged after it, so both agree only while game
    // time leaves the countdown alone. With 89.4 s left the same rounding would give 1, not 2.
    gameSeconds(0.6);
    ASSERT_TRUE(tap(kOverlay + "/Stage2/BossMoneyButton").clicked());
    EXPECT_EQ(GameManager::getBossMoney(), before - std::stoi(GetParam().price));
    EXPECT_EQ(sceneState().getBlockadeStage(), 3);
    EXPECT_EQ(savedRecord()["BlockadeStage"], 3);
}

// 1.5 minutes round to 2, 0.5 to 0 (a free unblock), 2.5 to 2.
INSTANTIATE_TEST_SUITE_P(Left, BlockadeBossMoney,
                         ::testing::Values(BossMoneyCase{90.0, "2"}, BossMoneyCase{30.0, "0"},
                                           BossMoneyCase{150.0, "2"}),
                         [](const auto& c) { return testName(c.param); });

TEST_F(BlockadeTest, TwoHoursAwayEndItOnTheFirstFrameAndOfferTheWelcomePack)
{
    pay();
    // Makes sure the welcome pack seen later comes from the time away and was not open already.
    ASSERT_FALSE(shown("Game_UI/WelcomePack"));
    reopen(7200.0);
    // The scene state is looked up anew, because reopening the game builds the scene again and a
    // pointer taken before it would be stale.
    EXPECT_EQ(GameSceneManager::find()->getBlockadeStage(), 3);
    EXPECT_EQ(savedRecord()["BlockadeStage"], 3);
    EXPECT_FALSE(shown(kOverlay));
    EXPECT_TRUE(shown("Game_UI/WelcomePack"));
    ASSERT_EQ(tracking.progress.size(), 1u);
    EXPECT_EQ(tracking.progress[0], std::make_tuple(GameProgress::RemovedBlockade, std::string("A1"), 1));
}

TEST_F(BlockadeTest, TheBlockedFloorCannotBeBoughtUntilTheBlockadeEnds)
{
    // Far more than any price here, so lack of money cannot be the reason why the floor stays
    // locked.
    setCash(1e30);
    const engine::TapResult result = tap(kFloor6Unlock);
    EXPECT_FALSE(result.clicked()) << "the overlay takes the tap: " << result.hitPath;
    auto& grid = *engine::GameObject::find("HellFloorgrid")->getComponent<FloorController>();
    // The purchase handler is called directly to get past the overlay: the handler must refuse by
    // itself too. The pause before it rules out that the refusal is just the debounce of the tap
    // above.
    gameSeconds(0.6);
    grid.OnUnlockWithCashClicked();
    EXPECT_EQ(grid.getNumUnlockedFloors(), 5);
    EXPECT_DOUBLE_EQ(cash(), 1e30);

    shop().blockadeBashers = 1;
    gameSeconds(0.6);
    // The basher button belongs to stage 2, so the blockade has to be paid first; a basher
    // replaces the waiting, not the payment.
    ASSERT_TRUE(tap(kOverlay + "/Stage1/UnblockButton").clicked());
    frames(2);
    EXPECT_EQ(text(kOverlay + "/Stage2/BlockadeBasherButton/Amount"), "1");
    ASSERT_TRUE(tap(kOverlay + "/Stage2/BlockadeBasherButton").clicked());
    EXPECT_EQ(shop().blockadeBashers, 0);
    EXPECT_EQ(savedShop()["blockadeBashers"], 0) << "a spent basher is saved at once";
    EXPECT_EQ(sceneState().getBlockadeStage(), 3);
    gameSeconds(0.6);
    EXPECT_TRUE(tap(kFloor6Unlock).clicked());
    EXPECT_TRUE(idle().HellIdles[5].unlocked);
}

TEST_F(BlockadeTest, WithoutABasherTheHudHintIsAsked)
{
    pay();
    Service<IExternGUIButtonController>::install(hud); // in place of the HUD's own hint panel
    ASSERT_TRUE(tap(kOverlay + "/Stage2/BlockadeBasherButton").clicked());
    EXPECT_EQ(hud.hints, std::vector<std::string>{"Finish daily quests to earn blockade bashers."});
    // The tap without a basher must leave the countdown running, not end it.
    EXPECT_EQ(sceneState().getBlockadeStage(), 2);
}

TEST_F(BlockadeTest, AStartStampInTheFutureRestartsTheCountdown)
{
    pay();
    // The stamp lies an hour ahead, so plain subtraction would give -3600 s elapsed and two hours
    // left. The expected text is one full hour, counted from now.
    sceneState().blockadeStartTimeTicks = engine::DeviceClock::now() + engine::DeviceClock::ticksFromSeconds(3600.0);
    frames(2);
    EXPECT_EQ(countdown(), "1h:00m:00.0s");
    EXPECT_EQ(sceneState().getBlockadeStage(), 2) << "not ended for free";
}

TEST_F(BlockadeTest, AReloadPutsTheOverlayBackWithItsStageAndTime)
{
    pay();
    wait(600.0);
    // No time passes while the game is closed, so the 3000 s left before the reload must be there
    // after it.
    reopen(0.0);
    ASSERT_TRUE(shown(kOverlay));
    EXPECT_EQ(GameSceneManager::find()->getBlockadeStage(), 2);
    EXPECT_EQ(countdown(), "0h:50m:00.0s");
}

TEST_F(BlockadeTest, TheOverlayLiesOverFloorSix)
{
    pay();
    wait(600.0);
    // The player scrolls down to floor 6.
    auto* scroll = engine::GameObject::find("Canvas/ScrollView")->getComponent<engine::ScrollRect>();
    const float below = BusinessBuilding::floorTop(6) - 700.f;
    // A normalized position of 1 is the top and 0 the bottom. The way to scroll is the content
    // height less 1920, so below = 0 gives 1 and below equal to that whole way gives 0. Taking 700
    // off the floor's top leaves it 700 units under the upper edge of the view.
    scroll->setVerticalNormalizedPosition(1.f - below / (BusinessBuilding::contentHeight() - 1920.f));
    frames(3);
    engine::test::PngPixels shot(screenshot("blockade_over_floor_6.png"));
    ASSERT_TRUE(shot.loaded());
    auto* floor = engine::GameObject::find(kContent + "/HellFloorgrid/Floor -6")->getComponent<engine::RectTransform>();
    auto* overlay = engine::GameObject::find(kOverlay)->getComponent<engine::RectTransform>();
    const engine::Vec2 floorCentre = floor->worldQuad().at(0.5f, 0.5f);
    const engine::Vec2 overlayCentre = overlay->worldQuad().at(0.5f, 0.5f);
    // The screenshot is only checked for having loaded. The position is tested on the centres of
    // both world quads, which may differ by one unit.
    EXPECT_NEAR(overlayCentre.x, floorCentre.x, 1.f);
    EXPECT_NEAR(overlayCentre.y, floorCentre.y, 1.f);
}

TEST_F(BlockadeTest, TheFourthCityPaysFiveTimes)
{
    // SetUp has already opened the first city; this goes through the same save and restart again
    // for the other scene.
    openWithFiveFloors("Scene_A4");
    EXPECT_EQ(text(kOverlay + "/Stage1/CashText"), "1.2B"); // 2.4e8 x 5
    EXPECT_EQ(text(kOverlay + "/Text"), "The Las Vegas police blocks this floor.");
}

class BlockadeFigures : public testsupport::EngineFixture
{
protected:
    /// The business scenes are played as a player whose tutorial is over finds them.
    ScopedTutorialsOff tutorialsOff;
};

// Walks all floors from 1 to 30 to catch extra blockades as well as missing ones. Floor 1 fits the
// step of five but must stay free. The number counts blockades from the top: floor 26 gives (26 -
// 1) / 5 = 5. The remover is installed last, since the checks before it need it absent.
TEST_F(BlockadeFigures, EveryFifthFloorFromTheSixthIsBlockedUnlessTheRemoverIsOwned)
{
    for (int floor = -1; floor >= -30; --floor)
    {
        const bool blocked = floor == -6 || floor == -11 || floor == -16 || floor == -21 || floor == -26;
        EXPECT_EQ(BlockadeRules::FloorNeedsBlockade(floor), blocked) << floor;
    }
    EXPECT_EQ(BlockadeRules::getBlockadeNumber(-26), 5);
    RemoverOwned remover;
    Service<IShopItemsManager>::install(remover);
    for (int floor : {-6, -11, -26})
        EXPECT_FALSE(BlockadeRules::FloorNeedsBlockade(floor)) << floor;
}

TEST(BlockadeTexts, TimeTexts)
{
    EXPECT_EQ(BlockadeController::TimeSpanToString(86400.0), "1d:0h:00m");
    EXPECT_EQ(BlockadeController::TimeSpanToString(3600.0), "1h:00m:00.0s");
    // From one day on, the seconds are dropped: 93784.5 s is 1 day, 2 hours, 3 minutes and 4.5 s.
    // Below a day, tenths are cut off, so 59.99 shows 59.9 and never 60.0.
    EXPECT_EQ(BlockadeController::TimeSpanToString(93784.5), "1d:2h:03m");
    EXPECT_EQ(BlockadeController::TimeSpanToString(59.99), "0h:00m:59.9s");
}
} // namespace
