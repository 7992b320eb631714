// The level-up dialog in the real business scene, as the player uses it: tap a stage's level
// button, read the dialog, tap the buy-amount buttons and the upgrade button, read cash, levels and
// the scene save.
#include "engine/core/Component.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/SecureVrax.h"
#include "game/foundation/TutorialSettings.h"
#include "game/rewards/AnimateRewardsScript.h"
#include "support/ui/UiTestBed.h"
#include "tests/game/simulation/BusinessSceneFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
const std::string kGrid = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid";
// Unlike kGrid, this and kBar end in a slash, so the name of a part is appended directly.
const std::string kDialog = "PanelCanvas/SafeAreaPanel/LevelPopupPanel/";
// Built from kDialog and therefore defined after it: constants in one source file are initialised
// from top to bottom.
const std::string kBar = kDialog + "UpgradeFactorPanel/BuyAmountBar/";

/// What the HUD's real boss-money counter shows of a purchase: the most icons seen at once in the
/// dialog and on the HUD's top bar while it runs, and the boss money the icons brought in.
struct FlightSeen
{
    int inDialog = 0;
    int onHud = 0;
    double received = 0.0;
};

class LevelPopupTest : public BusinessSceneFixture
{
protected:
    void SetUp() override { openBusiness(); }

    void setCash(double amount)
    {
        // Emptied first, so that the payment leaves exactly this amount whatever was there before.
        game().setCashMoney(GameManager::Location::Location1, IdleNumber(0.0));
        game().addCashMoney(IdleNumber(amount)); // broadcast, as a payout would be
    }
    /// Taps the path after the click debounce, then lets the dialog's header refresh.
    engine::TapResult tapLater(const std::string& path)
    {
        // One call takes 1.3 s of game time, 0.7 s of it after the tap; tests that time something
        // from the tap have to count that in.
        gameSeconds(0.6);
        engine::TapResult result = tap(path);
        gameSeconds(0.7);
        return result;
    }
    void openFloorDialog(int floor = 1)
    {
        // Floors are numbered downwards in the scene: floor 1 is "Floor -1".
        ASSERT_TRUE(tapLater(kGrid + "/Floor -" + std::to_string(floor) + "/LevelButton").clicked());
        ASSERT_TRUE(sceneLoaded("LevelScene"));
    }
    // Lines count from 1. The part is "IdleCurrentStat" for the present value or "IdleUpgradeStat"
    // for the gain of the chosen number of levels.
    std::string stat(int line, const char* part)
    {
        return text(kDialog + "IdleStatsPanel/IdleStat" + std::to_string(line) + "/IdleStatNumberPanel/" + part);
    }
    bool greyed()
    {
        engine::GameObject* object = engine::GameObject::find(kDialog + "UpgradeFactorPanel/UpgradeButton");
        auto* button = object ? object->getComponent<engine::Button>() : nullptr;
        // Greyed means drawn in the disabled colour while still taking taps. A button that is
        // really switched off, or missing, gives false.
        return button && button->interactable() && button->colors().normalColor == button->colors().disabledColor;
    }
    bool active(const std::string& path)
    {
        // A path that leads nowhere counts as inactive, so a check for false needs its path spelt
        // right.
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->activeSelf();
    }
    float barFill()
    {
        // Needs the dialog open: neither the object nor its image is checked for null.
        return engine::GameObject::find(kDialog + "NextBoostPanel/BoostBar")
            ->getComponent<engine::Image>()
            ->fillAmount();
    }
    static int flyersUnder(const char* path)
    {
        int count = 0;
        // Counts direct children only, so icons in the dialog and icons on the HUD are told apart
        // by the parent they hang under. A missing parent gives 0.
        if (engine::GameObject* parent = engine::GameObject::find(path))
            for (const auto& child : parent->children())
                count += child->name().starts_with("RewardFlyer") ? 1 : 0;
        return count;
    }
    AnimateRewardsScript& premiumCounter()
    {
        return *engine::GameObject::find("Game_UI/Top/SUPERCASH BACKGROUND")->getComponent<AnimateRewardsScript>();
    }
    /// Taps the upgrade button and watches the counter for three seconds.
    FlightSeen upgradeAndWatch()
    {
        const double before = premiumCounter().receivedCash();
        FlightSeen seen;
        // The wait and the tap are done here and not by tapLater, whose 0.7 s after the tap would
        // pass unwatched.
        gameSeconds(0.6);
        if (!tap(kDialog + "UpgradeFactorPanel/UpgradeButton").clicked())
            ADD_FAILURE() << "the upgrade button took no tap";
        for (int i = 0; i < 30; ++i)
        {
            // The icons vanish when they arrive, so the highest count of the thirty looks is kept;
            // a single look at the end could find none.
            seen.inDialog = std::max(seen.inDialog, flyersUnder("PanelCanvas"));
            seen.onHud = std::max(seen.onHud, flyersUnder("Game_UI/Top"));
            gameSeconds(0.1);
        }
        seen.received = premiumCounter().receivedCash() - before;
        return seen;
    }
    nlohmann::json sceneSave()
    {
        std::ifstream in(dataDir.path() / "Scene_A1_save.dat", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The save is encrypted on disk, hence the binary read. With exceptions switched off, text
        // that is no JSON gives a discarded value instead of throwing.
        return nlohmann::json::parse(SecureVrax::getInstance().DecryptString(text.str()).value, nullptr, false);
    }
};

TEST_F(LevelPopupTest, TheFloorDialogShowsItsValuesPricesAndBuysMaxLevels)
{
    // Enough for three levels at 38.33 but not for five at 74.71, so x1 is affordable, x5 and x10
    // are greyed, and Max comes to x3.
    setCash(40);
    openFloorDialog();
    // Levels are stored from 0 and shown from 1.
    EXPECT_EQ(text(kDialog + "Text"), "Floor 1 Level 1");
    // Walking time 2 s, capacity 20, earn rate 5, one worker (the floor's start values).
    EXPECT_EQ(stat(1, "IdleCurrentStat"), "2");
    EXPECT_EQ(stat(2, "IdleCurrentStat"), "20");
    EXPECT_EQ(stat(3, "IdleCurrentStat"), "5");
    EXPECT_EQ(stat(4, "IdleCurrentStat"), "1");
    EXPECT_EQ(text(kDialog + "IdleStatsPanel/IdleStat2/IdleStatName"), "Money to add");

    struct Case
    {
        const char* button;
        const char* amount;
        double price;
        const char* shown;
        bool greyed;
    };
    // Prices of floor 1 from level 0: one level 11, five 74.71, ten 227.44 (shown with the number
    // type's one decimal above 10).
    for (Case c : {Case{"Factor1", "x1", 11, "11", false}, Case{"Factor5", "x5", 74.71, "74.7", true},
                   Case{"Factor10", "x10", 227.44, "227.4", true}})
    {
        ASSERT_TRUE(tapLater(kBar + c.button).clicked()) << c.button;
        EXPECT_EQ(text(kDialog + "UpgradeFactorPanel/FactorValue"), c.amount);
        EXPECT_EQ(text(kDialog + "UpgradeFactorPanel/CashNeededValue"), c.shown) << c.button;
        // Reads the price from the stage itself: the amount picked in the dialog also sets what
        // the stage charges.
        EXPECT_NEAR(floor(1).getLevelUpCost().getValue(), c.price, 0.005) << c.button;
        EXPECT_EQ(greyed(), c.greyed) << c.button;
        EXPECT_TRUE(active(kBar + c.button + "Background"));
        EXPECT_FALSE(active(kBar + "FactorMaxBackground"));
    }
    ASSERT_TRUE(tapLater(kBar + "FactorMax").clicked());
    EXPECT_EQ(text(kDialog + "UpgradeFactorPanel/FactorValue"), "x3");
    EXPECT_TRUE(active(kBar + "FactorMaxBackground"));
    EXPECT_FALSE(active(kBar + "Factor1Background"));
    EXPECT_EQ(text(kDialog + "UpgradeFactorPanel/CashNeededValue"), "38.3");
    EXPECT_NEAR(floor(1).getLevelUpCost().getValue(), 38.33, 0.005);
    using T = IdleBase::IdleTypeIds;
    // The value three levels up is 26.62, and less the present 20 that leaves the 6.62 which the
    // dialog shortens to 6.6.
    EXPECT_NEAR(floor(1).getIdleValue(T::CAPACITY, 3, true).getValue() - 20, 6.62, 0.005);
    EXPECT_EQ(stat(2, "IdleUpgradeStat"), "6.6") << "capacity gain of three levels";
    EXPECT_FALSE(greyed());

    ASSERT_TRUE(tapLater(kDialog + "UpgradeFactorPanel/UpgradeButton").clicked());
    EXPECT_EQ(floor(1).getIdleLevel(), 3);
    // 40 - 38.33 = 1.67.
    EXPECT_NEAR(cash(), 1.67, 0.005);
    EXPECT_EQ(sceneSave()["savedHellIdles"][0]["idleLevel"], 3) << "saved at once";
    EXPECT_EQ(text(kDialog + "Text"), "Floor 1 Level 4");
    // Max is stored as -1. The fallback of 0 keeps a missing key from passing for it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(floor(1).buyAmountKey(), 0), -1) << "the stage keeps Max";
}

TEST_F(LevelPopupTest, TooLittleCashShowsTheNoticeForThreeSecondsAndBuysNothing)
{
    // One short of the 11 that the first level costs.
    setCash(10);
    openFloorDialog();
    EXPECT_TRUE(greyed());
    ASSERT_TRUE(tapLater(kDialog + "UpgradeFactorPanel/UpgradeButton").clicked()) << "greyed but clickable";
    engine::GameObject* notice = engine::GameObject::find("PanelCanvas/LevelNotEnoughCash(Clone)");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(text("PanelCanvas/LevelNotEnoughCash(Clone)/Text"), "Not enough cash!");
    EXPECT_EQ(floor(1).getIdleLevel(), 0);
    EXPECT_EQ(cash(), 10);
    gameSeconds(1.8); // 2.5 s after the tap
    EXPECT_NE(engine::GameObject::find("PanelCanvas/LevelNotEnoughCash(Clone)"), nullptr);
    // 0.7 s in tapLater, then 1.8 s and 0.6 s make 3.1 s since the tap, just past the notice's
    // three seconds.
    gameSeconds(0.6);
    EXPECT_EQ(engine::GameObject::find("PanelCanvas/LevelNotEnoughCash(Clone)"), nullptr);
}

TEST_F(LevelPopupTest, BoostLevelsPayBossMoneyAndOnlyAReachedBoostLevelFliesIn)
{
    // The lowest step at which the icons fly; the next test shows that 22 is not enough.
    TutorialSettings::getInstance().SetInt("A1", 23);
    setCash(1e6);
    openFloorDialog();
    // The boost level is stored as 9 and shown as 10. Of the nine steps up to it, the level the
    // floor starts with already fills one.
    EXPECT_EQ(text(kDialog + "NextBoostPanel/NextBoostValue"), "10");
    EXPECT_FLOAT_EQ(barFill(), 1.f / 9.f);
    EXPECT_EQ(text(kDialog + "NextBoostPanel/AdditionalBossMoneyValue"), "+2");

    // The bar a player sees: the first ninth of it filled.
    const auto shot = dataDir.path() / "level-dialog.png";
    ASSERT_TRUE(engine->module<engine::Renderer>()->writePng(shot));
    // The picture is copied out of the test's data directory only if this variable is set,
    // replacing an earlier copy.
    if (const char* keep = std::getenv("RAVELWICK_KEEP_TEST_FILES"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / "level-dialog.png",
                                   std::filesystem::copy_options::overwrite_existing);
    engine::test::PngPixels pixels(shot);
    ASSERT_TRUE(pixels.loaded());
    // The bar spans x 205..415, y 680..700 of the 540 x 960 screen (the design halved).
    auto barColoured = [](engine::Color c) { return c.r > 0.8f && c.g > 0.55f && c.g < 0.8f && c.b < 0.3f; };
    // Rows 684 to 696 keep clear of the bar's upper and lower edges. Of 210 x 12 = 2520 pixels a
    // ninth is 280, and the tolerance of 0.03 allows about 75 either way.
    const int filled = pixels.count(205, 684, 415, 696, barColoured);
    EXPECT_NEAR(filled / (210.0 * 12.0), 1.0 / 9.0, 0.03);

    const int bossMoney = GameManager::getBossMoney();
    // Ten levels from 0 pass boost level 9 without ending on it, so the boss money is paid but no
    // icon flies.
    ASSERT_TRUE(tapLater(kBar + "Factor10").clicked());
    FlightSeen seen = upgradeAndWatch();
    EXPECT_EQ(floor(1).getIdleLevel(), 10);
    EXPECT_EQ(GameManager::getBossMoney(), bossMoney + 2) << "boost level 9 passed";
    EXPECT_EQ(seen.inDialog + seen.onHud, 0) << "level 10 is no boost level: nothing flies";
    EXPECT_EQ(seen.received, 0.0);

    // Set back behind the boost level, so that Max buys the four levels from 5 to 9 and ends
    // exactly on it.
    floor(1).getIdleManagerIdle()->idleLevel = 5;
    ASSERT_TRUE(tapLater(kBar + "FactorMax").clicked());
    seen = upgradeAndWatch();
    EXPECT_EQ(floor(1).getIdleLevel(), 9) << "Max stops at the next boost level";
    EXPECT_GT(seen.inDialog, 0) << "the icons start in the dialog, drawn over it";
    EXPECT_EQ(seen.onHud, 0) << "none under the HUD's top bar, behind the dialog";
    EXPECT_EQ(seen.received, 2.0) << "the counter shows the two boss money arrive";
    EXPECT_EQ(text(kDialog + "NextBoostPanel/NextBoostValue"), "25");
    // From 9 the next boost level is 24, shown as 25. That is 15 steps, the first of them filled.
    EXPECT_FLOAT_EQ(barFill(), 1.f / 15.f);
}

TEST_F(LevelPopupTest, WithTheTutorialNotFarEnoughNothingFliesIn)
{
    TutorialSettings::getInstance().SetInt("A1", 22);
    setCash(1e6);
    // The same purchase from 5 to 9 that made the icons fly at step 23, so the step alone makes
    // the difference.
    floor(1).getIdleManagerIdle()->idleLevel = 5;
    openFloorDialog();
    ASSERT_TRUE(tapLater(kBar + "FactorMax").clicked());
    const FlightSeen seen = upgradeAndWatch();
    EXPECT_EQ(floor(1).getIdleLevel(), 9);
    EXPECT_EQ(seen.inDialog + seen.onHud, 0);
    EXPECT_EQ(seen.received, 0.0);
}

TEST_F(LevelPopupTest, TheElevatorAndTheBaseOpenTheirOwnDialogs)
{
    ASSERT_TRUE(tapLater("Canvas/ScrollView/ScrollContents/House/Hell/HellContent/Elevator/LevelButton").clicked());
    ASSERT_TRUE(sceneLoaded("LevelScene"));
    EXPECT_EQ(text(kDialog + "NextBoostPanel/AdditionalBossMoneyValue"), "+15");
    EXPECT_EQ(text(kDialog + "IdleStatsPanel/IdleStat1/IdleStatName"), "Elevator speed");
    EXPECT_FALSE(active(kDialog + "IdleStatsPanel/IdleStat4")) << "the elevator shows three values";
    // Both stages use the same scene, so it has to be gone before the base is tapped; otherwise
    // the later check would find the elevator's dialog.
    ASSERT_TRUE(tapLater(kDialog + "ExitButton").clicked());
    gameSeconds(0.2);
    EXPECT_FALSE(sceneLoaded("LevelScene"));

    ASSERT_TRUE(tapLater("Canvas/ScrollView/ScrollContents/House/Sky/SkyScraper/Entrance/LevelButton").clicked());
    ASSERT_TRUE(sceneLoaded("LevelScene"));
    // The English texts of "Base" and "Level", then the base's level 0 counted from 1.
    EXPECT_EQ(text(kDialog + "Text"), "Base Level 1");
}

TEST_F(LevelPopupTest, EveryStagesLevelButtonShowsTheLevelItHas)
{
    const std::string house = "Canvas/ScrollView/ScrollContents/House/";
    const std::vector<std::string> buttons = {kGrid + "/Floor -1/LevelButton",
                                              house + "Hell/HellContent/Elevator/LevelButton",
                                              house + "Sky/SkyScraper/Entrance/LevelButton"};
    for (const std::string& button : buttons)
        EXPECT_EQ(text(button + "/Text"), "Level\n1") << button;
    // A three-digit level of a floor, then levels bought in the dialog on every stage.
    floor(1).getIdleManagerIdle()->idleLevel = 320;
    // The level was written directly, not bought, so the button gets time to refresh its text by
    // itself.
    gameSeconds(0.4);
    EXPECT_EQ(text(buttons[0] + "/Text"), "Level\n321");
    // Back to 0, so that five levels bought bring each of the three stages to the same "Level 6".
    floor(1).getIdleManagerIdle()->idleLevel = 0;
    setCash(1e9);
    for (const std::string& button : buttons)
    {
        ASSERT_TRUE(tapLater(button).clicked()) << button;
        ASSERT_TRUE(tapLater(kBar + "Factor5").clicked());
        ASSERT_TRUE(tapLater(kDialog + "UpgradeFactorPanel/UpgradeButton").clicked());
        // The dialog is closed in each round, so the next stage's button can be tapped.
        ASSERT_TRUE(tapLater(kDialog + "ExitButton").clicked());
        gameSeconds(0.4);
        EXPECT_EQ(text(button + "/Text"), "Level\n6") << button;
    }
}

TEST_F(LevelPopupTest, AtTheMaximumLevelNothingIsBought)
{
    // So much that a lack of cash cannot be what stops the purchase.
    setCash(1e300);
    // 799 is the highest stored level. It is set before the dialog opens, so the dialog shows it
    // from the start.
    floor(1).getIdleManagerIdle()->idleLevel = 799;
    openFloorDialog();
    EXPECT_EQ(text(kDialog + "UpgradeFactorPanel/FactorValue"), "Max");
    EXPECT_EQ(text(kDialog + "UpgradeFactorPanel/CashNeededValue"), "");
    EXPECT_EQ(stat(2, "IdleUpgradeStat"), "");
    EXPECT_TRUE(greyed());
    ASSERT_TRUE(tapLater(kDialog + "UpgradeFactorPanel/UpgradeButton").clicked());
    EXPECT_EQ(floor(1).getIdleLevel(), 799);
    // An exact comparison fits here, as nothing may be taken off at all.
    EXPECT_EQ(cash(), 1e300);
    // The tap stays without a notice: the button is greyed because of the level, not for lack of
    // cash.
    EXPECT_EQ(engine::GameObject::find("PanelCanvas/LevelNotEnoughCash(Clone)"), nullptr);
}
} // namespace
