// Prestige as the player buys it: from the business to the map, its scenes overview and a business
// card's prestige button; the dialog shows price and factors, and a purchase restarts the business
// with the next factor.
#include "game/progression/Prestige.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/progression/PrestigePanelController.h"
#include "support/CasePrinter.h"
#include "tests/game/progression/ProgressionSceneFixture.h"

#include <gtest/gtest.h>

namespace
{
// Opens the prestige dialog and checks its texts, its price and whether its button can be pressed,
// then what a purchase leaves behind. openFromTheMap walks there by taps for A1, while openFor
// stores a counter and starts the dialog's routine directly for any business. The stored counter
// selects the current factor, the next factor and the price; skills divide that price, and the
// cash of the business's location decides whether the button is on. At the last counter nothing is
// offered and the price is 0.
const std::string kDialog = "PrestigeCanvas/SafeAreaPanel/PrestigePanel";
const std::string kOverview = kDialog + "/PrestigeOverviewPanel";

class PrestigeTest : public ProgressionSceneFixture
{
protected:
    void SetUp() override { openBusiness(); }

    /// Taps the path, checks that the tap landed there, and waits past the click debounce.
    void tapHere(const std::string& path)
    {
        engine::TapResult result = tap(path);
        ASSERT_TRUE(result.clicked()) << path << " hit " << result.hitPath;
        ASSERT_EQ(result.hitPath, path);
        // Enough frames for a scene change, so the same helper serves taps that load a scene and
        // taps that only open a panel.
        frames(engine::SceneManager::kPrepareFrames + 3);
        gameSeconds(0.6);
    }
    /// The map symbol, the map's overview button, then A1's card's prestige button.
    void openFromTheMap()
    {
        tapHere("Game_UI/Bottom/MapSymbol");
        tapHere("ScenesOverviewButton/Button");
        tapHere("ScenesOverviewPanel/SafeAreaPanel/Panel/Scroll View/Viewport/PanelGrid/Card0/PrestigeButton");
        ASSERT_TRUE(sceneLoaded(PrestigePanelController::kSceneName));
    }
    /// Opens the dialog for another business, as the scenes overview does, with its stored counter.
    void openFor(const std::string& sceneId, int counter)
    {
        // Stored before the scene loads, because the dialog takes its factors and price from this
        // counter.
        game().getSceneInfo(sceneId, true)->PrestigeCounter = counter;
        SceneChangeManager* scenes = SceneChangeManager::find();
        scenes->startRoutine(scenes->LoadSceneAndStartDialog<void, std::string>("PrestigeScene", sceneId));
        frames(4);
    }
    // Dereferences the lookup at once, so the prestige scene must be loaded.
    PrestigePanelController& dialog()
    {
        return *engine::GameObject::find(kDialog)->getComponent<PrestigePanelController>();
    }
};

TEST_F(PrestigeTest, TheOverviewOffersTheFirstPrestigeOfA1AtItsTablePrice)
{
    openFromTheMap();
    EXPECT_DOUBLE_EQ(dialog().getCashToUnlock().getValue(), 2.33e22);
    EXPECT_EQ(text(kOverview + "/Value"), "23.3ac"); // 23.3 x 1000^7
    // Counter 0 stands at factor 1, and the first prestige would raise it to 4.
    EXPECT_EQ(text(kOverview + "/Faktor1"), "1x");
    EXPECT_EQ(text(kOverview + "/Faktor2"), "4x");
    EXPECT_EQ(text(kOverview + "/TitlePanel/Text"), "Prestige Corner Store") << "the name the map gives A1";
}

TEST_F(PrestigeTest, BothPrestigeCostSkillsDivideThePrice)
{
    skills.factors = {{SkillItemType::PrestigeCost__19_50__33, 1.195}, {SkillItemType::PrestigeCost__10__28, 1.10}};
    openFromTheMap();
    // 2.33e22 / (1.195 x 1.10) = 2.33e22 / 1.3145
    EXPECT_NEAR(dialog().getCashToUnlock().getValue(), 1.7725e22, 1e18);
}

TEST_F(PrestigeTest, ShortOfCashTheButtonIsOffAndATapChangesNothing)
{
    // Just short of the price of 2.33e22.
    setCash(2.3e22);
    openFromTheMap();
    gameSeconds(0.6);
    EXPECT_FALSE(interactable(kDialog + "/PrestigeButton"));
    // Sent as raw input without asking for a click, since a disabled button is not expected to
    // give one.
    input->tap(kDialog + "/PrestigeButton");
    frames(5);
    EXPECT_TRUE(sceneLoaded(PrestigePanelController::kSceneName));
    EXPECT_DOUBLE_EQ(cash(), 2.3e22);
    EXPECT_FALSE(SecurePlayerPrefs::HasKey("IncrementPrestige"));
    EXPECT_TRUE(tracking.progress.empty());
}

TEST_F(PrestigeTest, BuyingRestartsTheBusinessAtTheNextCounterWithAFreshSave)
{
    // A level other than 0, so that the 0 read from the save afterwards can only come from a
    // restart.
    floor(1).getIdleManagerIdle()->idleLevel = 9;
    setCash(3e22);
    openFromTheMap();
    gameSeconds(0.6);
    ASSERT_TRUE(interactable(kDialog + "/PrestigeButton"));
    ASSERT_TRUE(tap(kDialog + "/PrestigeButton").clicked());
    // Covers closing the dialog and loading the business scene again.
    frames(engine::SceneManager::kPrepareFrames + 4);

    // Doubles near 3e22 lie about 4.2e6 apart, so 1e7 allows about two steps of rounding.
    EXPECT_NEAR(cash(), 6.7e21, 1e7); // 3e22 - 2.33e22
    EXPECT_FALSE(sceneLoaded(PrestigePanelController::kSceneName));
    ASSERT_TRUE(sceneLoaded("Scene_A1"));
    EXPECT_EQ(GameSceneManager::find()->GetPrestigeCounter("A1"), 1);
    // The key must be gone after the restart.
    EXPECT_FALSE(SecurePlayerPrefs::HasKey("IncrementPrestige"));
    EXPECT_EQ(sceneSave()["savedHellIdles"][0]["idleLevel"], 0) << "the scene save was made anew";
    EXPECT_DOUBLE_EQ(floor(1).getExpectedCurrentValue(IdleBase::IdleTypeIds::CAPACITY).getValue(), 80.0); // 20 x 4
    ASSERT_EQ(tracking.progress.size(), 1u);
    EXPECT_EQ(tracking.progress[0], std::make_tuple(GameProgress::Prestige, std::string("A1"), 1));
}

// One row of the dialog table: a business and its stored counter, then the texts and price
// expected for them. next holds either a factor or the text shown at the end of the list.
struct DialogCase
{
    const char* sceneId;
    int counter;
    const char* current;
    const char* next;
    double price; // 0: nothing is offered
    const char* header;
};

// GoogleTest finds this by its name and argument type and uses it to print a failing row.
void PrintTo(const DialogCase& c, std::ostream* out)
{
    testsupport::printCase(
        out, c.sceneId,
        {{"counter", c.counter}, {"current", c.current}, {"next", c.next}, {"price", c.price}, {"header", c.header}});
}

class PrestigeDialogTable : public PrestigeTest, public ::testing::WithParamInterface<DialogCase>
{
};

TEST_P(PrestigeDialogTable, ShowsTheFactorsAndPriceOfTheCounter)
{
    const DialogCase& c = GetParam();
    // Practically unlimited cash in the business's own location, so only the table can switch the
    // button off.
    game().setCashMoney(GameManager::getLocation(c.sceneId), IdleNumber(1e300));
    openFor(c.sceneId, c.counter);
    gameSeconds(0.6);
    EXPECT_EQ(text(kOverview + "/Faktor1"), c.current);
    EXPECT_EQ(text(kOverview + "/Faktor2"), c.next);
    EXPECT_EQ(text(kOverview + "/TitlePanel/Text"), c.header);
    EXPECT_DOUBLE_EQ(dialog().getCashToUnlock().getValue(), c.price);
    // The button has to agree with the offer: both are off exactly when the price is 0.
    EXPECT_EQ(dialog().isOffered(), c.price > 0);
    EXPECT_EQ(interactable(kDialog + "/PrestigeButton"), c.price > 0);
    if (c.price == 0)
    {
        EXPECT_EQ(text(kOverview + "/Value"), "");
    }
}

// A3, E2 and F2 stand at their last factor, so there is no next one; B4 and B1 still have one.
// Tests are named by scene id, and GoogleTest needs unique names, so a second row for the same
// business needs another naming rule.
INSTANTIATE_TEST_SUITE_P(Counters, PrestigeDialogTable,
                         ::testing::Values(DialogCase{"A3", 5, "60x", "Max Prestige", 0, "Prestige"},
                                           DialogCase{"B4", 4, "63x", "80x", 3.3e88, "Prestige"},
                                           DialogCase{"E2", 4, "190x", "Max Prestige", 0, "Prestige Jazz Club"},
                                           DialogCase{"F2", 4, "140x", "Max Prestige", 0, "Prestige"},
                                           DialogCase{"B1", 2, "28x", "42x", 1.32e73, "Prestige Laundromat"}),
                         [](const auto& c) { return std::string(c.param.sceneId); });

TEST(PrestigeTables, ACounterPastTheListTakesItsLastFactor)
{
    const std::vector<float> e2{10, 17, 38, 85, 190};
    // Five entries have indexes 0 to 4, so 5 falls back to the last one, 190. An empty list has no
    // last entry and gives no value.
    EXPECT_EQ(Prestige::factorAt(e2, 5), 190.f);
    EXPECT_EQ(Prestige::factorAt(e2, 0), 10.f);
    EXPECT_EQ(Prestige::factorAt({}, 0), std::nullopt);
}
} // namespace
