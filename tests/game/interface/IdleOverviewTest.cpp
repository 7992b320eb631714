// The production overview as the player opens it from the HUD's production button in "Scene_A1":
// the totals, the bottleneck colour, each floor's share and the button that activates every ready
// manager. Stage values are pinned so that the figures are known: floors 1, 1 and 2 per second,
// elevator and base far above them.
#include "engine/ui/Button.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IDailyQuestManager.h"
#include "game/interface/IdleOverviewPanelController.h"
#include "game/simulation/ICardManager.h"
#include "tests/game/interface/HudFixture.h"
#include "tests/game/interface/ScreenshotChecks.h"

namespace
{
using interfacetest::HudFixture;
using T = IdleBaseTypes::IdleTypeIds;

const std::string kPanel = "IdleOverviewCanvas/SafeAreaPanel/IdleOverviewPanel";
// Built from kPanel, so it must stay below it: strings at namespace scope are initialised in the
// order they are defined. The closing slash lets a row's name be appended directly.
const std::string kTotals = kPanel + "/FloorIdlePanel/IdleTotalPanel/";

// Triples the floors and leaves the other stages at 1, so the factor shows up in the floors'
// figure alone.
class FloorCards : public ICardManager
{
public:
    IdleNumber getFactor(IdleBaseTypes::IdleType kind) const override
    {
        return IdleNumber(kind == IdleBaseTypes::IdleType::Floor ? 3.0 : 1.0);
    }
};
class TenfoldBoost : public IBoostManager
{
public:
    int getBoostsFactor() const override { return 10; }
};
// Names the activation of managers as the one running quest task, for the test that reads the
// quest counter.
class ManagerQuest : public IDailyQuestManager
{
public:
    std::vector<int> allActiveRandomQuestTasks() const override
    {
        return {IDailyQuestManager::SPECIAL_ACTIVATE_MANAGER_BOOST};
    }
};

class IdleOverviewTest : public HudFixture
{
protected:
    ~IdleOverviewTest() override
    {
        Service<ICardManager>::uninstall(cards);
        Service<IBoostManager>::uninstall(boost);
        Service<IDailyQuestManager>::uninstall(daily);
    }

    /// Floors 1 to 3 unlocked with managers; floor n earns `perFloor[n - 1]` per second.
    void pinFloors(const std::vector<double>& perFloor)
    {
        // Floor 1 needs no purchase. All floors are bought before any is pinned, each with two
        // seconds for its unlock animation.
        for (int n = 2; n <= static_cast<int>(perFloor.size()); ++n)
        {
            buyFloor(n);
            gameSeconds(2.0);
        }
        for (int n = 1; n <= static_cast<int>(perFloor.size()); ++n)
        {
            FloorIdle& f = floor(n);
            f.hireManagerAndReturnIndex(IdleNumber(0.0));
            // W x C / (M + C / R) = W with C 1, M 0.5 and R 2.
            f.OverrideIdleValue(T::AMOUNT_MONEY_MOVERS, IdleNumber(perFloor[n - 1]));
            // A round takes M + C / R = 0.5 + 1 / 2 = 1, so a floor with W = 2 earns 2 x 1 / 1 = 2
            // per second. Changing one of these three values breaks that equality.
            f.OverrideIdleValue(T::CAPACITY, IdleNumber(1.0));
            f.OverrideIdleValue(T::MOVE_TIME, IdleNumber(0.5));
            f.OverrideIdleValue(T::EARN_TIME, IdleNumber(2.0));
            // Comes after the four overrides, so that the production worked out for the new level
            // uses them all.
            ++idle().floorIdleProps(f.thisIdle)->idleLevel; // the cached production follows the level
        }
        hireManagers(false, true, true);
        // Elevator C / ((2n + 2) / M + 2C / L) = 1000 / (8 / 1000 + 2000 / 1e6) = 1e5 per second;
        // base W x C / ((2.5 M + C / L) x 2) = 1000 / ((0.0025 + 0.001) x 2), about 1.4e5.
        IdleBase& lift = *engine::GameObject::find(IdleManager::kElevatorObject)->getComponent<IdleBase>();
        // With n = 3 floors the trip takes 0.008 + 0.002 = 0.01, which gives the 1e5. Both this
        // stage and the base stay far above the floors' 4 per second, so the floors remain the
        // bottleneck.
        lift.OverrideIdleValue(T::CAPACITY, IdleNumber(1000.0));
        lift.OverrideIdleValue(T::MOVE_TIME, IdleNumber(1000.0));
        lift.OverrideIdleValue(T::LOAD_SPEED, IdleNumber(1e6));
        IdleBase& base = *engine::GameObject::find(IdleManager::kBaseObject)->getComponent<IdleBase>();
        base.OverrideIdleValue(T::AMOUNT_MONEY_MOVERS, IdleNumber(1.0));
        base.OverrideIdleValue(T::CAPACITY, IdleNumber(1000.0));
        base.OverrideIdleValue(T::MOVE_TIME, IdleNumber(0.001));
        base.OverrideIdleValue(T::LOAD_SPEED, IdleNumber(1e6));
        frames(2);
    }
    void openOverview()
    {
        // Lets the click debounce of an earlier tap, such as a floor purchase, run out; otherwise
        // the tap on the overview button could be swallowed.
        gameSeconds(0.6);
        ASSERT_TRUE(tap("Game_UI/Bottom/IdleOverviewButton").clicked());
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded(IdleOverviewPanelController::kSceneName));
    }
    // Usable only once openOverview has loaded the panel, as the object found is dereferenced
    // straight away.
    IdleOverviewPanelController& dialog()
    {
        return *engine::GameObject::find(kPanel)->getComponent<IdleOverviewPanelController>();
    }
    // Counts from 0, so card(0) belongs to floor 1. Locked floors have cards too, which are
    // present but inactive.
    engine::GameObject& card(size_t i)
    {
        return *engine::GameObject::find(kPanel + "/FloorIdlePanel/Scroll View/Viewport/PanelGrid")->child(i);
    }
    std::string percent(size_t i)
    {
        engine::GameObject* t = card(i).findChild("IdleValuePanel/IdlePercent");
        return t->getComponent<engine::Text>()->text();
    }
    bool red(const std::string& name)
    {
        return engine::GameObject::find(kTotals + name)->getComponent<engine::Text>()->color() ==
               IdleOverviewPanelController::kBottleneckColor;
    }

    FloorCards cards;
    TenfoldBoost boost;
    ManagerQuest daily;
};

TEST_F(IdleOverviewTest, TheTotalIsFiveTimesTheStoredIdleCashAndTheFloorsShareTheirSum)
{
    openBusiness();
    pinFloors({1.0, 1.0, 2.0});
    openOverview();
    frames(2);
    // Floors 1 + 1 + 2 = 4 per second, the slowest stage: idle cash 4 / 5 = 0.8; total 5 x 0.8 = 4.
    EXPECT_EQ(text(kTotals + "TotalValue"), "4/s");
    EXPECT_EQ(text(kTotals + "FloorValue"), "4/s");
    EXPECT_TRUE(red("FloorValue"));
    EXPECT_FALSE(red("BaseValue"));
    // Shares of the sum 4: 1 / 4, 1 / 4 and 2 / 4.
    EXPECT_EQ(percent(0), "25.00%");
    EXPECT_EQ(percent(1), "25.00%");
    EXPECT_EQ(percent(2), "50.00%");
    EXPECT_TRUE(card(2).activeSelf());
    // Index 3 is floor 4, the first one that pinFloors did not buy.
    EXPECT_FALSE(card(3).activeSelf()) << "a locked floor's card is hidden";
}

TEST_F(IdleOverviewTest, TheDrawnOverviewShowsTheFiguresInTheirRowsAndCardsAndTheBottleneckInRed)
{
    openBusiness();
    pinFloors({1.0, 1.0, 2.0});
    openOverview();
    frames(2);
    const interfacetest::Screenshot screen =
        interfacetest::takeScreenshot(*engine, dataDir.path(), "idle_overview.png");
    EXPECT_EQ(screen.overlaps(), "");
    EXPECT_GT(screen.fill(kPanel), 0.5) << "the panel, under its cards and rows";
    EXPECT_TRUE(screen.shows(kTotals + "TotalValue", "4/s"));
    EXPECT_TRUE(screen.shows(kTotals + "TotalValueLabel", "Total"));
    // The floors are the bottleneck: their figure is drawn red, the base's is not.
    EXPECT_GT(screen.pixels(kTotals + "FloorValue", IdleOverviewPanelController::kBottleneckColor), 20);
    // Not a single red pixel may lie in the base's row, while the floors' row needs more than a
    // handful to prove that its digits are drawn in red.
    EXPECT_EQ(screen.pixels(kTotals + "BaseValue", IdleOverviewPanelController::kBottleneckColor), 0);
    const char* shares[] = {"25.00%", "25.00%", "50.00%"};
    for (size_t i = 0; i < 3; ++i)
    {
        // The picture is asked by path, so the card found by index supplies its own name.
        const std::string cardPath = kPanel + "/FloorIdlePanel/Scroll View/Viewport/PanelGrid/" + card(i).name();
        EXPECT_GT(screen.fill(cardPath), 0.6) << cardPath;
        EXPECT_TRUE(screen.shows(cardPath + "/IdleValuePanel/IdlePercent", shares[i])) << cardPath;
    }
    const std::string activate = kPanel + "/ActivateManagerPanel/ActivateButton";
    EXPECT_GT(screen.fill(activate), 0.9);
    EXPECT_TRUE(screen.shows(activate, "Activate all"));
}

TEST_F(IdleOverviewTest, CardFactorsAndBoostsRaiseTheTotalsButNotTheShares)
{
    // Both are in place before the business opens, so no production figure is worked out without
    // them.
    Service<ICardManager>::install(cards);
    Service<IBoostManager>::install(boost);
    openBusiness();
    pinFloors({1.0, 1.0, 2.0});
    openOverview();
    frames(5);
    // Floors 4 x card factor 3 x boost 10 = 120 per second.
    EXPECT_EQ(text(kTotals + "FloorValue"), "120/s");
    // The factor 30 applies to each floor alike and cancels out of a share: 30 / 120 is still a
    // quarter, 60 / 120 a half.
    EXPECT_EQ(percent(0), "25.00%");
    EXPECT_EQ(percent(1), "25.00%");
    EXPECT_EQ(percent(2), "50.00%");
}

// No manager is hired here, so the floors' sum is zero and a share would be 0 / 0; the card has to
// show a plain zero instead.
TEST_F(IdleOverviewTest, FloorsWithoutProductionShowZeroPercent)
{
    openBusiness();
    openOverview();
    frames(2);
    EXPECT_EQ(percent(0), "0.00%");
    EXPECT_TRUE(card(0).findChild("NoManagerAssignedText")->activeSelf());
    EXPECT_FALSE(card(0).findChild("ManagerPanel")->activeSelf());
}

TEST_F(IdleOverviewTest, TheSmallestTotalsTurnRedTiesIncluded)
{
    openBusiness();
    openOverview();
    dialog().started = false; // the live figures colour nothing while the rows are checked
    struct Row
    {
        double base, elevator, floors;
        bool baseRed, elevatorRed, floorsRed;
    };
    // One row for each way the minimum can fall: every stage alone, every pair tied, and all three
    // equal.
    const Row rows[] = {{1, 2, 3, true, false, false}, {2, 1, 3, false, true, false}, {3, 2, 1, false, false, true},
                        {1, 1, 3, true, true, false},  {3, 1, 1, false, true, true},  {1, 3, 1, true, false, true},
                        {2, 2, 2, true, true, true}};
    for (const Row& r : rows)
    {
        // Back to white before each row, so that red left by the row before is not taken for this
        // row's result.
        for (const char* name : {"BaseValue", "ElevatorValue", "FloorValue"})
            engine::GameObject::find(kTotals + name)->getComponent<engine::Text>()->setColor(engine::Color::white());
        dialog().setLowestProductionColor(IdleNumber(r.base), IdleNumber(r.elevator), IdleNumber(r.floors));
        EXPECT_EQ(red("BaseValue"), r.baseRed) << r.base << " " << r.elevator << " " << r.floors;
        EXPECT_EQ(red("ElevatorValue"), r.elevatorRed) << r.base << " " << r.elevator << " " << r.floors;
        EXPECT_EQ(red("FloorValue"), r.floorsRed) << r.base << " " << r.elevator << " " << r.floors;
    }
}

TEST_F(IdleOverviewTest, ActivateButtonActivatesTheReadyManagersAndCountsThemThenRests)
{
    Service<IDailyQuestManager>::install(daily);
    openBusiness();
    hireManagers();
    ManagerObject& cooling = *idle().baseIdle.getManager();
    // The durations are set before the activation. The effect ends after 30 seconds, and the clock
    // then stands at 60, well inside the 600 of the cool-down, so this manager is neither active
    // nor ready.
    cooling.effectTime = 30.f;
    cooling.coolDownTime = 600.f;
    cooling.activateManager();
    clock->advance(60.0);
    ASSERT_TRUE(cooling.isCoolingDown());
    // The counter is static and outlives a test, so it is zeroed here, after the base manager's
    // own activation and before the tap.
    IdleQuestCounters::setActivatedManagerCounter(0);
    openOverview();
    frames(2);
    engine::Button& activate =
        *engine::GameObject::find(kPanel + "/ActivateManagerPanel/ActivateButton")->getComponent<engine::Button>();
    EXPECT_TRUE(activate.interactable());
    ASSERT_TRUE(tap(kPanel + "/ActivateManagerPanel/ActivateButton").clicked());
    EXPECT_TRUE(idle().elevatorIdle.getManager()->isActive());
    EXPECT_TRUE(idle().HellIdles[0].getManager()->isActive());
    EXPECT_TRUE(cooling.isCoolingDown());
    // Elevator and floor 1 were ready and count; the cooling base manager does not.
    EXPECT_EQ(IdleQuestCounters::getActivtedManagerCounter(), 2);
    // Two managers are now active and one is cooling, so none is left to activate.
    EXPECT_FALSE(activate.interactable());
    // The list holds the cooling manager as well, hence three entries against two activations.
    EXPECT_EQ(dialog().managerList.size(), 3u);
}
} // namespace
