/*
 * Drives the Don bonus from the waiting figure to the granted reward, then reads cash, boss money,
 * boost items, chests and stage factors. A test gets its Don either by letting the wait run out
 * and tapping the figure, or by storing a reward in PlayerPrefs and loading the dialog scene
 * directly; the dialog pays out what the prefs name. Two clocks matter: gameSeconds runs the game,
 * while clock->advance moves the device clock that the pause between two Dons is measured on.
 * Where exact cash sums count, the idle manager is swapped for one with a fixed rate.
 */
#include "ProgressionFixture.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/foundation/TutorialSettings.h"
#include "game/progression/DonBonus.h"
#include "game/progression/DonBonusController.h"
#include "game/progression/DonPanelController.h"
#include "game/progression/DonRewardChoice.h"
#include "platform/sdk/RewardedVideoAds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using Ads = platform::RewardedVideoAds;
// The figure is found by this path only while it is in the scene, so looking it up doubles as the
// test for its presence.
constexpr const char* kFigure = "Game_UI/DonBonus(Clone)";
constexpr const char* kDialog = "DonBonusCanvas/SafeAreaPanel/DonBonusPanel";

// "Window" becomes "DonBonusCanvas/SafeAreaPanel/DonBonusPanel/Window"; pass the part without a
// leading slash.
std::string dialogPart(const std::string& below)
{
    return std::string(kDialog) + "/" + below;
}

/// The city's idle cash per second fixed; the scene's saves stay the real building's.
class FixedIdleCash : public IIdleManager
{
public:
    // Reads perSecond at each call, so the rate stays put whatever the stages of the scene earn.
    IdleNumber getCurrentIdleCash() const override { return IdleNumber(perSecond); }
    // Both save calls dereference real without a check, so it has to be set before this object is
    // installed.
    std::string sceneSaveText() override { return real->sceneSaveText(); }
    void setSceneInfos(SceneInfo& record) override { real->setSceneInfos(record); }
    double perSecond = 0.0;
    // Borrowed from the fixture and not owned here; fixIdleCash sets it.
    IdleManager* real = nullptr;
};

class DonBonusTest : public ProgressionFixture
{
protected:
    // Changes the step for the running visit and does not call Save. A test that needs the step in
    // the next visit saves it first, as openAtStep38 does.
    void setStep(int step) { TutorialSettings::getInstance().SetInt(DonBonusController::kTutorialKey, step); }
    /// Opens the business for a visit that starts at tutorial step 38.
    void openAtStep38()
    {
        // The business is opened twice: the step is set and saved in the first visit, so that the
        // second one starts with it already reached. Setting it during a visit would bring a Don
        // at once instead of after the ninety seconds.
        openBusiness();
        setStep(DonBonusController::lastTutorialStepToReachBeforeShowingDon);
        TutorialSettings::getInstance().Save(true);
        reopen(0.0);
    }
    bool figureShown() const { return engine::GameObject::find(kFigure) != nullptr; }
    DonBonusController& controller() { return *DonBonusController::find(); }
    void waitForFigure()
    {
        // Looks once per game second, for at most 200 seconds, which leaves ample room for the
        // ninety-second wait.
        for (int i = 0; i < 200 && !figureShown(); ++i)
            gameSeconds(1.0);
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_TRUE(figureShown());
        frames(2);
    }
    /// Opens the dialog with the reward the figure stored, as the figure's tap does.
    void openDialogWith(const std::string& bonus, bool epic)
    {
        // Both prefs have to be written before the scene loads, as the dialog's window and payment
        // follow them. No figure is needed on this way, so a test can go through many rewards
        // without waiting for a Don.
        engine::PlayerPrefs::SetString(DonBonus::kBonusPref, bonus);
        engine::PlayerPrefs::SetInt(DonBonusController::kEpicDonPref, epic ? 1 : 0);
        SceneChangeManager::find()->LoadSceneAdditive(DonPanelController::kSceneName);
        settleScenes();
        ASSERT_TRUE(sceneLoaded(DonPanelController::kSceneName));
    }
    void takeBonus()
    {
        // Lets the click debounce pass, so that the tap on the freshly opened dialog counts.
        gameSeconds(0.6);
        // Callers switch on removeAds first. Without it the button starts a rewarded video, and
        // the grant depends on how that ends.
        ASSERT_TRUE(tap(dialogPart(DonPanelController::kBonusButtonObject)).clicked());
        settleScenes();
    }
    std::optional<BoostInfo> boostItem(const std::string& name)
    {
        // Hands back a copy of the first item with this name, so its values stay as they were at
        // the call; nullopt if there is none.
        for (const BoostInfo& b : Service<IBoostManager>::get().availableBoostsList())
            if (b.name == name)
                return b;
        return std::nullopt;
    }
    void fixIdleCash(double perSecond)
    {
        // The real manager is stored before the install, so a scene save that comes right after it
        // already has its target. The tests call this after openBusiness.
        fixed.perSecond = perSecond;
        fixed.real = &idle();
        Service<IIdleManager>::install(fixed);
    }
    ~DonBonusTest() override
    {
        if (engine)
            Service<IIdleManager>::uninstall(fixed);
    }

    FixedIdleCash fixed;
};

TEST_F(DonBonusTest, TheFirstDonOfAVisitFromStep38ComesAfterNinetySecondsOfGameTime)
{
    openAtStep38();
    gameSeconds(88.0); // with the 0.6 s of the opening: 88.6 s
    EXPECT_FALSE(figureShown());
    // 88.6 s + 1.6 s = 90.2 s, just past the limit, so the two checks enclose the ninety seconds
    // closely.
    gameSeconds(1.6);
    ASSERT_TRUE(figureShown());
    snapshot("don-figure");
}

TEST_F(DonBonusTest, BeforeStep38NoDonComesAndReachingItShowsOneAtOnce)
{
    openBusiness();
    setStep(37);
    // More than twice the ninety seconds, so only the step can be holding the Don back.
    gameSeconds(200.0);
    EXPECT_FALSE(figureShown());
    setStep(38);
    frames(3);
    EXPECT_TRUE(figureShown()) << "ready, and the visit's wait does not apply to a step reached during it";
}

TEST_F(DonBonusTest, TheNextDonComesTwoMinutesAfterTheLastEndedAlsoAfterARestart)
{
    openAtStep38();
    waitForFigure();
    ASSERT_TRUE(tap(kFigure).clicked());
    settleScenes();
    ASSERT_TRUE(sceneLoaded(DonPanelController::kSceneName));
    gameSeconds(0.6);
    pressBack(); // declines
    settleScenes();
    EXPECT_FALSE(sceneLoaded(DonPanelController::kSceneName));
    gameSeconds(2.0);
    EXPECT_FALSE(figureShown());

    // Shows that game seconds do not count towards the two minutes. 119 s on the device clock plus
    // the 2 s and 5 s of game time would make 126 s and bring the Don; it stays away until the
    // clock alone reaches 119 + 2 = 121 s.
    clock->advance(119.0);
    gameSeconds(5.0);
    EXPECT_FALSE(figureShown());
    clock->advance(2.0);
    frames(3);
    ASSERT_TRUE(figureShown());

    // A Don that times out starts the two minutes anew, just as a declined one does.
    gameSeconds(DonBonus::kIntroSeconds + 1.0); // left alone: timed out, the figure goes
    EXPECT_FALSE(figureShown());
    reopen(60.0);
    // Uses up the new visit's own ninety-second wait, so that only the pause since the last Don is
    // left. Its 60 s and the 61 s advanced below make 121 s.
    gameSeconds(95.0);
    EXPECT_FALSE(figureShown()) << "60 s since the last Don ended";
    clock->advance(61.0);
    frames(3);
    EXPECT_TRUE(figureShown());
}

// The limits are strict and asked in order. In the first case both stages are overloaded (1001 and
// 5000 against 100 x 10 = 1000) and the entrance wins; in the second the entrance money is exactly
// 1000, which is not above the limit, so the elevator's turn comes.
TEST_F(DonBonusTest, TheBottleneckPicksTheStageBoost)
{
    using P = DonRewardChoice::Production;
    const struct
    {
        P production;
        int expected;
    } cases[] = {
        // entrance money above 100 x the transport's capacity: the base car
        {{.entranceMoney = 1001, .transportCapacity = 10, .bucketMoney = 5000, .elevatorCapacity = 10}, 6},
        // bucket money above 100 x the elevator's capacity: the elevator
        {{.entranceMoney = 1000, .transportCapacity = 10, .bucketMoney = 1001, .elevatorCapacity = 10}, 5},
        // the base earns most and the floors reach 0.6 of the elevator: the floors
        {{.floors = 3, .elevator = 5, .base = 10}, 7},
        // the elevator earns most and the floors reach 0.6 of the base: the floors
        {{.floors = 3, .elevator = 10, .base = 5}, 7},
        // floors at 0.8 of the elevator: none
        {{.floors = 4, .elevator = 5, .base = 10}, 0},
        // the floors earn most: none
        {{.floors = 10, .elevator = 5, .base = 5}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DonRewardChoice::calculateProductionDifferences(c.production), c.expected);
}

TEST_F(DonBonusTest, TheFloorsAreTheBottleneckOnlyBelowSixtyFiveHundredthsOfTheOtherStage)
{
    using P = DonRewardChoice::Production;
    // The neighbouring doubles on either side of 0.65 pin the limit to the last bit. The stage
    // compared against earns 1, so no rounding blurs the ratio, and 0.65 itself already counts as
    // enough.
    const double below = std::nextafter(0.65, 0.0);
    const double above = std::nextafter(0.65, 1.0);
    const struct
    {
        const char* name;
        P production;
        int expected;
    } cases[] = {
        // The base earns most: the floors are measured against the elevator (1 per second).
        {"base leads, floors just below", {.floors = below, .elevator = 1, .base = 10}, 7},
        {"base leads, floors at 0.65", {.floors = 0.65, .elevator = 1, .base = 10}, 0},
        {"base leads, floors just above", {.floors = above, .elevator = 1, .base = 10}, 0},
        // The elevator earns most: the floors are measured against the base (1 per second).
        {"elevator leads, floors just below", {.floors = below, .elevator = 10, .base = 1}, 7},
        {"elevator leads, floors at 0.65", {.floors = 0.65, .elevator = 10, .base = 1}, 0},
        {"elevator leads, floors just above", {.floors = above, .elevator = 10, .base = 1}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DonRewardChoice::calculateProductionDifferences(c.production), c.expected) << c.name;
}

TEST_F(DonBonusTest, TheEpicRollAndTheFirstRewardDraw)
{
    openBusiness();
    // The rolls sit right at the limits: epic starts at 999, and with the club at 899.
    const struct
    {
        int roll;
        bool club;
        bool epic;
    } rolls[] = {{998, false, false}, {999, false, true}, {1000, false, true}, {898, true, false}, {899, true, true}};
    for (const auto& r : rolls)
    {
        shop().corvasoClubActive = r.club;
        // Fixes the value of the coming random draw, so the outcome depends only on the roll and
        // the club.
        engine->random().script({static_cast<double>(r.roll)});
        EXPECT_EQ(DonRewardChoice::isDonEpic(), r.epic) << r.roll << (r.club ? " with the club" : "");
    }
    shop().corvasoClubActive = false;

    setStep(38);
    frames(3);
    ASSERT_TRUE(figureShown());
    DonBonus* figure = DonBonus::findFigure();
    // Deleted after the figure has come up, so that a reward stored by then does not count as the
    // last one.
    engine::PlayerPrefs::DeleteKey(DonBonus::kLastBonusPref);
    // A draw that is not allowed is followed by another: both zeros are refused because no last
    // reward is stored, and the 3 is taken and becomes the last reward.
    engine->random().script({0, 0, 3}); // cash twice, then boss money
    figure->setNewDonBonus();
    EXPECT_EQ(engine::PlayerPrefs::GetString(DonBonus::kBonusPref), "BossMoney") << "no cash without a last reward";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DonBonus::kLastBonusPref), 3);
    // The 3 equals the reward just stored and is drawn again; the 1 gives the power-up.
    engine->random().script({3, 1});
    figure->setNewDonBonus();
    EXPECT_EQ(engine::PlayerPrefs::GetString(DonBonus::kBonusPref), "PowerUp") << "never the last one again";
}

TEST_F(DonBonusTest, TheGlowsCentreFollowsItsEffectPositionInHalfDesignUnits)
{
    openBusiness();
    setStep(38);
    frames(3);
    ASSERT_TRUE(figureShown());
    gameSeconds(1.0); // past the intro's growth: the figure at its full size
    engine::GameObject& glow = *engine::GameObject::find(std::string(kFigure) + "/Glow");
    const engine::Material& material = *glow.getComponent<engine::Image>()->material();
    auto& effect = *glow.findChild("EffectPosition")->getComponent<engine::RectTransform>();
    // The start value is kept because the checks measure how far the centre has moved, not where
    // it lies.
    const engine::Vec4 before = material.getVector("center");
    const struct
    {
        // move is added to the current position, while x and y count from the start. After both
        // moves the effect has shifted by (100 - 300, -40 + 0) = (-200, -40), half of which is
        // (-100, -20).
        engine::Vec2 move;
        float x;
        float y;
    } moves[] = {{{100.f, -40.f}, 50.f, -20.f}, {{-300.f, 0.f}, -100.f, -20.f}};
    for (const auto& m : moves)
    {
        effect.setAnchoredPosition(effect.anchoredPosition() + m.move);
        // The material takes over the new position in the next frame, not at the assignment.
        frames(1);
        const engine::Vec4 center = material.getVector("center");
        EXPECT_NEAR(center.x - before.x, m.x, 1e-3f);
        EXPECT_NEAR(center.y - before.y, m.y, 1e-3f);
    }
}

TEST_F(DonBonusTest, EachRewardGrantsItsNormalOrEpicAmount)
{
    openBusiness();
    shop().removeAds = true;
    fixIdleCash(1.5);
    // Taken before the first grant; the chest checks at the end compare with these counts.
    const ChestInfo chests = Service<IChestManager>::get().getChestInfo();

    const struct
    {
        const char* bonus;
        bool epic;
        double cash;
        int bossMoney;
    } payments[] = {
        {"Cash", false, 2700.0, 0}, // 1.5 /s x 900 s x 2
        {"Cash", true, 1350.0, 0},  // 1.5 /s x 900 s x 1
        {"BossMoney", false, 0.0, 25},
        {"BossMoney", true, 0.0, 50},
    };
    for (const auto& p : payments)
    {
        // Balances grow from row to row, so each row is checked by its difference.
        const double cashBefore = cash();
        const int bossBefore = GameManager::getBossMoney();
        openDialogWith(p.bonus, p.epic);
        const engine::Image* window = engine::GameObject::find(dialogPart("Window"))->getComponent<engine::Image>();
        EXPECT_EQ(window->sprite()->texturePath, p.epic ? "Sprites/DonBonus/GoldenWindow" : "Sprites/DonBonus/Window");
        takeBonus();
        EXPECT_DOUBLE_EQ(cash() - cashBefore, p.cash) << p.bonus << p.epic;
        EXPECT_EQ(GameManager::getBossMoney() - bossBefore, p.bossMoney) << p.bonus << p.epic;
        EXPECT_FALSE(sceneLoaded(DonPanelController::kSceneName));
    }

    const struct
    {
        const char* bonus;
        bool epic;
        const char* item;
        int factor;
        // The item names carry their values: 15mx4 multiplies by 4 for 15 minutes, which is 900 s.
        float seconds;
    } items[] = {{"PowerUp", false, "15mx4", 4, 900.f},
                 {"PowerUp", true, "15mx10", 10, 900.f},
                 {"PowerUp2", false, "20sx50", 50, 20.f},
                 {"PowerUp2", true, "20sx100", 100, 20.f}};
    for (const auto& i : items)
    {
        openDialogWith(i.bonus, i.epic);
        takeBonus();
        std::optional<BoostInfo> item = boostItem(i.item);
        ASSERT_TRUE(item) << i.item;
        EXPECT_EQ(item->amount, 1);
        EXPECT_EQ(item->factor, i.factor);
        EXPECT_EQ(item->durationInSeconds, i.seconds);
        // The grant puts one item in stock and does not start it.
        EXPECT_FALSE(item->isRunning());
    }

    openDialogWith("Chest", false);
    takeBonus();
    openDialogWith("Chest", true);
    takeBonus();
    EXPECT_EQ(Service<IChestManager>::get().getChestInfo().CommonChests, chests.CommonChests + 1);
    EXPECT_EQ(Service<IChestManager>::get().getChestInfo().RareChests, chests.RareChests + 1);
    // Every grant counts once, whatever its kind: four payments, four boost items and two chests.
    EXPECT_EQ(DonBonus::getDonBoostCounter(), 10);
}

TEST_F(DonBonusTest, CashPaysMoreIdleTimeWithTheTenthFloorOfA1OrAFurtherBusiness)
{
    openBusiness();
    shop().removeAds = true;
    fixIdleCash(1.5);
    // The tenth floor has the index -10. Unlocking it doubles the paid idle time from 900 s to
    // 1800 s.
    idle().floorIdleProps(-10)->unlocked = true;
    double before = cash();
    openDialogWith("Cash", false);
    EXPECT_EQ(text(dialogPart("BonusPanel/ContentText")), "5.4K");
    takeBonus();
    EXPECT_DOUBLE_EQ(cash() - before, 5400.0); // 1.5 /s x 1800 s x 2

    // Locked again, so the longer time can only come from the two further businesses: 7200 s
    // instead of the 900 s paid with neither.
    idle().floorIdleProps(-10)->unlocked = false;
    game().getSceneInfo("B1", true);
    game().getSceneInfo("F1", true);
    before = cash();
    openDialogWith("Cash", false);
    takeBonus();
    EXPECT_DOUBLE_EQ(cash() - before, 21600.0); // 1.5 /s x 7200 s x 2
}

TEST_F(DonBonusTest, StageBoostsMultiplyTheirStageForSixtySeconds)
{
    openBusiness();
    shop().removeAds = true;
    using T = IdleBaseTypes::IdleTypeIds;
    const struct
    {
        const char* bonus;
        bool epic;
        double floorFactor;
        double elevatorFactor;
    } boosts[] = {{"FloorBoost", false, 10.0, 1.0},
                  {"FloorBoost", true, 20.0, 1.0},
                  {"ElevatorBoost", false, 1.0, 1000.0},
                  {"ElevatorBoost", true, 1.0, 2000.0}};
    for (const auto& b : boosts)
    {
        openDialogWith(b.bonus, b.epic);
        takeBonus();
        EXPECT_EQ(floor(1).getDonFactorForIdleValue(T::EARN_TIME), b.floorFactor) << b.bonus << b.epic;
        EXPECT_EQ(elevator().getDonFactorForIdleValue(T::CAPACITY), b.elevatorFactor) << b.bonus << b.epic;
        // The floor boost touches the earning time only; walking keeps its factor of 1.
        EXPECT_EQ(floor(1).getDonFactorForIdleValue(T::MOVE_TIME), 1.0);
        gameSeconds(55.0);
        EXPECT_EQ(floor(1).getDonFactorForIdleValue(T::EARN_TIME), b.floorFactor);
        // 55 + 6 = 61 s, past the boost's minute. The loop needs it to be over here, since a boost
        // taken during a running one does not get a minute of its own.
        gameSeconds(6.0);
        EXPECT_EQ(floor(1).getDonFactorForIdleValue(T::EARN_TIME), 1.0);
        EXPECT_EQ(elevator().getDonFactorForIdleValue(T::CAPACITY), 1.0);
    }
}

TEST_F(DonBonusTest, ADoubleTapWithRemoveAdsGrantsOnceAndTheGameSaveHoldsIt)
{
    openAtStep38();
    shop().removeAds = true;
    waitForFigure();
    // Written after the figure has appeared, which stores its own offer, and before the tap that
    // opens the dialog.
    engine::PlayerPrefs::SetString(DonBonus::kBonusPref, "BossMoney"); // as if the figure had offered it
    ASSERT_TRUE(tap(kFigure).clicked());
    settleScenes();
    ASSERT_TRUE(sceneLoaded(DonPanelController::kSceneName));
    gameSeconds(0.6);
    EXPECT_FALSE(engine::GameObject::find(dialogPart("BonusButton/VideoIcon"))) << "no video with remove-ads";
    snapshot("don-dialog");
    const int before = GameManager::getBossMoney();
    const std::string path = dialogPart(DonPanelController::kBonusButtonObject);
    // Fetched before the tap, because the grant closes the dialog and the button could then no
    // longer be looked up.
    engine::Button* bonus = button(path);
    ASSERT_TRUE(input->tap(path).clicked());
    // Calls the handler directly, past the input and before settleScenes lets the dialog go, so
    // the grant itself has to refuse the repeat.
    bonus->onClick.invoke(); // the second tap of a double tap
    settleScenes();
    EXPECT_EQ(GameManager::getBossMoney(), before + 25);
    EXPECT_EQ(DonBonus::getDonBoostCounter(), 1);

    reopen(0.0);
    EXPECT_EQ(GameManager::getBossMoney(), before + 25) << "saved at the grant";
}

TEST_F(DonBonusTest, AFailedVideoGrantsNothingAndClosesTheDialog)
{
    openAtStep38();
    // The video's start-up and loading run on real seconds, so gameSeconds would not do; the 0.1 s
    // takes the wait just past their sum.
    engine->runRealSeconds(Ads::kInitializeSeconds + Ads::kLoadSeconds + 0.1);
    ASSERT_TRUE(RewardedVideoInterface::getInstance().isAdAvailable());
    waitForFigure();
    ASSERT_TRUE(tap(kFigure).clicked());
    settleScenes();
    ASSERT_TRUE(sceneLoaded(DonPanelController::kSceneName));
    // The figure draws its reward at random, so the checks below look at several kinds of reward,
    // and the name is printed if the dialog stays open. The grant counter also covers kinds that
    // are not read here, such as chests.
    const std::string bonus = engine::PlayerPrefs::GetString(DonBonus::kBonusPref);
    EXPECT_TRUE(engine::GameObject::find(dialogPart("BonusButton/VideoIcon")));
    const int bossBefore = GameManager::getBossMoney();
    const double cashBefore = cash();
    gameSeconds(0.6);
    ASSERT_TRUE(tap(dialogPart(DonPanelController::kBonusButtonObject)).clicked());
    ASSERT_TRUE(Ads::instance().isShowing());
    Ads::instance().close(); // closed before its end: no reward
    engine->runRealSeconds(0.2);
    settleScenes();
    EXPECT_FALSE(sceneLoaded(DonPanelController::kSceneName)) << bonus;
    EXPECT_EQ(GameManager::getBossMoney(), bossBefore);
    EXPECT_EQ(cash(), cashBefore);
    EXPECT_EQ(DonBonus::getDonBoostCounter(), 0);
    EXPECT_TRUE(Service<IBoostManager>::get().availableBoostsList().empty());
    EXPECT_FALSE(controller().floorBoostActive() || controller().elevatorBoostActive() ||
                 controller().baseCarBoostActive());
    gameSeconds(2.0);
    EXPECT_FALSE(figureShown()) << "the declined Don has gone";
}

} // namespace

namespace
{

TEST_F(DonBonusTest, AnUnreadableOrFutureLastDonStampCountsAsReady)
{
    // One stamp is not a number, the other lies an hour ahead. Taken at its word, the second would
    // hold the Don back for that hour and two minutes more.
    const std::string stamps[] = {"yesterday", std::to_string(now() + 3600 * engine::DeviceClock::kTicksPerSecond)};
    for (const std::string& stamp : stamps)
    {
        // Each stamp gets a fresh engine, and the pref is written before the business opens, so
        // the visit starts with it.
        restartEngine();
        prepareEngine();
        engine::PlayerPrefs::SetString(DonBonusController::kLastDonBonusPref, stamp);
        openAtStep38();
        // Just past the visit's ninety seconds, so only the stamp could still keep the figure
        // away.
        gameSeconds(91.0);
        EXPECT_TRUE(figureShown()) << stamp;
    }
}

TEST_F(DonBonusTest, ABoostTakenWhileAnotherRunsEndsWithTheRunningOne)
{
    openBusiness();
    shop().removeAds = true;
    using T = IdleBaseTypes::IdleTypeIds;
    openDialogWith("FloorBoost", false);
    takeBonus();
    // Half of the floor boost's minute is gone when the elevator boost is taken.
    gameSeconds(30.0);
    openDialogWith("ElevatorBoost", true);
    takeBonus();
    EXPECT_EQ(elevator().getDonFactorForIdleValue(T::CAPACITY), 2000.0);
    // The elevator boost has had only about 30 s by now. Had it restarted the timer, both factors
    // would still be raised.
    gameSeconds(30.0); // 60 s after the first
    EXPECT_EQ(floor(1).getDonFactorForIdleValue(T::EARN_TIME), 1.0);
    EXPECT_EQ(elevator().getDonFactorForIdleValue(T::CAPACITY), 1.0) << "one timer for every Don boost";
}

} // namespace
