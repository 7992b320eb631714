// The manager dialogs as the player uses them: tap a stage's manager slot, hire, assign, unassign
// and sell, and read the cash, the lists, the idle cash and the scene save.
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/RewardedVideoInterface.h"
#include "game/progression/RecruitManagerPanelController.h"
#include "game/progression/SellManagerPanelController.h"
#include "game/simulation/FloorController.h"
#include "platform/sdk/RewardedVideoAds.h"
#include "tests/game/progression/ProgressionSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
using Ads = platform::RewardedVideoAds;
using Effect = ManagerObject::Effect;

// Drives the recruit and sell dialogs of an open business through real taps, then compares cash,
// manager lists, slot indexes and the written save. openSlot loads the dialog scene; hire, dialog,
// listed and showTabOf work only while it is loaded, and closeDialog unloads it. The floors share
// one manager list, so the index in a slot or a tab is a position in that list and -1 means an
// empty slot. Taps are spaced by 0.6 game seconds. SellTest starts with three floor managers hired
// and the dialog still open.
const std::string kHouse = "Canvas/ScrollView/ScrollContents/House";
const std::string kGrid = kHouse + "/Hell/HellContent/HellFloorgrid";
const std::string kDialog = "RecruitCanvas/SafeAreaPanel/RecruitManagerPanel";
const std::string kSell = "RecruitCanvas/SafeAreaPanel/SellManagerPanel/Window";

class ManagerDialogTest : public ProgressionSceneFixture
{
protected:
    void SetUp() override { openBusiness(); }

    std::string floorSlot(int n) { return kGrid + "/Floor -" + std::to_string(n) + "/Manager"; }
    // Taps a stage's slot and runs four frames for the dialog scene to load. The assertions end
    // only this helper, so a test runs on after one fails.
    void openSlot(const std::string& path)
    {
        engine::TapResult result = tap(path);
        ASSERT_TRUE(result.clicked()) << path << " hit " << result.hitPath;
        frames(4);
        ASSERT_TRUE(sceneLoaded(RecruitManagerPanelController::kSceneName));
    }
    void closeDialog()
    {
        // The wait comes first because the caller has usually just tapped something; the one at
        // the end clears the way for the caller's next tap.
        gameSeconds(0.6);
        ASSERT_TRUE(tap(kDialog + "/TitlePanel/ExitButton").clicked());
        frames(4);
        ASSERT_FALSE(sceneLoaded(RecruitManagerPanelController::kSceneName));
        gameSeconds(0.6);
    }
    // Checks only that the tap reached the button. A hire refused for lack of cash counts as
    // clicked too, so callers must check cash and list themselves.
    void hire(int times)
    {
        for (int i = 0; i < times; ++i)
        {
            gameSeconds(0.6);
            ASSERT_TRUE(tap(kDialog + "/HireManagerPanel/HireButton").clicked());
        }
    }
    // Dereferences the lookup at once, so the dialog scene must be loaded when this is called.
    RecruitManagerPanelController& dialog()
    {
        return *engine::GameObject::find(kDialog)->getComponent<RecruitManagerPanelController>();
    }
    /// The shown tab's panel p, as the player taps it.
    std::string listed(Effect tab, int p)
    {
        // The last branch serves two effects: a floor's EarnSpeedIncrease and the
        // LoadSpeedIncrease of the other stages share one view.
        const char* view = tab == Effect::UpgradeCostDecrease ? "ScrollViewCostDecrease"
                           : tab == Effect::MoveSpeedIncrease ? "ScrollViewMoveSpeed"
                           : tab == Effect::CapacityIncrease  ? "ScrollViewCapacity"
                                                              : "ScrollViewLoadSpeed";
        engine::GameObject* grid =
            engine::GameObject::find(kDialog + "/UnassignedManagerPanel/" + view + "/Viewport/PanelGrid");
        // p counts from 0 and matches the position in panelIndexes. Without a grid the placeholder
        // path makes the following tap fail instead of dereferencing null here.
        return grid ? grid->child(static_cast<size_t>(p))->path() : std::string("<no grid>");
    }
    /// Every listed index over all tabs of the open dialog, as its tabs show them.
    std::vector<int> listedOverAllTabs(bool floorTabs)
    {
        std::vector<int> all;
        for (Effect tab :
             {Effect::UpgradeCostDecrease, floorTabs ? Effect::EarnSpeedIncrease : Effect::LoadSpeedIncrease,
              Effect::MoveSpeedIncrease, Effect::CapacityIncrease})
        {
            // Makes each tab the shown one before reading it, which leaves the capacity tab
            // active. A test that then taps a panel has to call showTabOf again.
            dialog().OnEffectButtonClicked(tab);
            const std::vector<int>& list = dialog().panelIndexes(tab);
            // Ascending when read backwards means descending indexes, and a later hire has the
            // higher index. An empty tab passes.
            EXPECT_TRUE(std::is_sorted(list.rbegin(), list.rend())) << "newest first";
            all.insert(all.end(), list.begin(), list.end());
        }
        // Sorted so that tests can compare without knowing which effect each hire brought.
        // Duplicates are kept, so a manager listed under two tabs would show up twice.
        std::sort(all.begin(), all.end());
        return all;
    }
    // Read through floor 1, but it holds the managers of the other floors as well. Hiring and
    // selling change the list, so look an element up again afterwards.
    std::vector<ManagerObject>& floorManagers() { return floor(1).getIdleManagerIdle()->GetManagerList(); }
    /// The manager list index shown in the first panel of the tab of manager `index`.
    void showTabOf(int index)
    {
        // The tab is taken from the manager's own record because the tests do not fix which effect
        // a hire brings.
        dialog().OnEffectButtonClicked(floorManagers()[static_cast<size_t>(index)].effectType);
    }
};

TEST_F(ManagerDialogTest, TheFloorSlotOpensItsDialogWithThePriceOfTheNextManager)
{
    openSlot(floorSlot(1));
    gameSeconds(0.4);
    EXPECT_EQ(text(kDialog + "/TitlePanel/Text"), "Floor 1 Manager");
    EXPECT_EQ(text(kDialog + "/HireManagerPanel/Price"), "100");
    EXPECT_FALSE(shown(kDialog + "/AssignedManagerPanel/ManagerPanel")) << "no manager yet";
    EXPECT_FALSE(shown(kDialog + "/UnassignedManagerPanel/ManagerBoosts/Capacity")) << "no capacity tab on a floor";
}

TEST_F(ManagerDialogTest, TheManagerCostSkillDividesThePrice)
{
    // Set before the slot is tapped, so that the price label already includes the factor.
    skills.factors = {{SkillItemType::ManagerCost__15_0__28_5, 1.15}};
    setCash(1000);
    openSlot(floorSlot(1));
    gameSeconds(0.4);
    // The label is rounded, the charge is not: 100 / 1.15 is 86.9565, shown as 87, while the cash
    // falls to 913.0435.
    EXPECT_EQ(text(kDialog + "/HireManagerPanel/Price"), "87");
    hire(1);
    EXPECT_NEAR(cash(), 913.04, 0.005); // 1000 - 100 / 1.15 (86.96)
    // The manager keeps the price really paid, not the undivided 100.
    EXPECT_NEAR(floorManagers()[0].priceOfManager.getValue(), 86.96, 0.005);
}

TEST_F(ManagerDialogTest, ThreeFloorHiresCost100_200_400AndTheFirstIsAssigned)
{
    setCash(1000);
    openSlot(floorSlot(1));
    hire(3);
    // 1000 - 100 - 200 - 400. The price doubles with each hire, so the save below holds 800 for
    // the fourth.
    EXPECT_DOUBLE_EQ(cash(), 300.0);
    ASSERT_EQ(floorManagers().size(), 3u);
    EXPECT_EQ(floor(1).getIdleManagerIdle()->managerIndex, 0);
    EXPECT_DOUBLE_EQ(floorManagers()[1].priceOfManager.getValue(), 200.0);
    EXPECT_DOUBLE_EQ(floorManagers()[2].priceOfManager.getValue(), 400.0);
    EXPECT_EQ(dialog().getCurrentlyActiveEffect(), floorManagers()[2].effectType) << "the newest one's tab";
    EXPECT_EQ(dialog().panelIndexes(floorManagers()[2].effectType).front(), 2) << "newest first";
    EXPECT_TRUE(shown(kDialog + "/AssignedManagerPanel/ManagerPanel"));
    // Has to follow the checks of the active tab, since it switches tabs. Manager 0 sits in the
    // slot and is therefore not listed.
    EXPECT_EQ(listedOverAllTabs(true), (std::vector<int>{1, 2}));

    // Read while the dialog is still open, so closing it cannot be what wrote the save.
    nlohmann::json save = sceneSave();
    EXPECT_EQ(save["savedFloorIdleManagerList"].size(), 3u) << "saved at once";
    EXPECT_EQ(save["savedHellIdles"][0]["managerIndex"], 0);
    EXPECT_EQ(save["savedFloorIdleBuyPrice"]["value"], 800.0);
}

TEST_F(ManagerDialogTest, ElevatorHiresCost100_500_2500)
{
    // Exactly 100 + 500 + 2500: here the price grows fivefold per hire, and the last one must go
    // through with nothing left over.
    setCash(3100);
    openSlot(kHouse + "/ElevatorManager");
    EXPECT_EQ(text(kDialog + "/TitlePanel/Text"), "Elevator Manager");
    hire(3);
    EXPECT_DOUBLE_EQ(cash(), 0.0);
    std::vector<ManagerObject>& managers = elevator().getIdleManagerIdle()->GetManagerList();
    ASSERT_EQ(managers.size(), 3u);
    EXPECT_DOUBLE_EQ(managers[1].priceOfManager.getValue(), 500.0);
    EXPECT_DOUBLE_EQ(managers[2].priceOfManager.getValue(), 2500.0);
    EXPECT_EQ(listedOverAllTabs(false), (std::vector<int>{1, 2}));
    EXPECT_TRUE(shown(kDialog + "/UnassignedManagerPanel/ManagerBoosts/Capacity"));
}

TEST_F(ManagerDialogTest, TheBaseSlotOpensTheBaseDialog)
{
    openSlot(kHouse + "/BaseManager");
    EXPECT_EQ(text(kDialog + "/TitlePanel/Text"), "Base Manager");
}

TEST_F(ManagerDialogTest, AHireShortOfCashTakesNothing)
{
    // One below the first price of 100.
    setCash(99);
    openSlot(floorSlot(1));
    gameSeconds(0.1);
    const engine::Button& button =
        *engine::GameObject::find(kDialog + "/HireManagerPanel/HireButton")->getComponent<engine::Button>();
    EXPECT_EQ(button.colors().normalColor, button.colors().disabledColor) << "greyed, yet clickable";
    hire(1);
    EXPECT_DOUBLE_EQ(cash(), 99.0);
    EXPECT_TRUE(floorManagers().empty());
    // A refused hire must not raise the price either.
    EXPECT_EQ(sceneSave()["savedFloorIdleBuyPrice"]["value"], 100.0);
}

TEST_F(ManagerDialogTest, AnotherFloorsManagerIsNotListedAndAssigningSwaps)
{
    // Enough for the three hires (700) and for unlocking floor 2.
    setCash(1e6);
    openSlot(floorSlot(1));
    hire(3);
    closeDialog();
    // Floor 2 bought as the player does; its slot answers once it is unlocked.
    ASSERT_TRUE(tap(kGrid + "/Floor -2/FloorLockedSymbol/UnlockPanel/UnlockWithCashButton").clicked());
    gameSeconds(2.5);

    openSlot(floorSlot(2));
    EXPECT_EQ(text(kDialog + "/TitlePanel/Text"), "Floor 2 Manager");
    EXPECT_EQ(listedOverAllTabs(true), (std::vector<int>{1, 2})) << "floor 1's manager 0 is not offered";
    showTabOf(2);
    gameSeconds(0.6);
    // Panel 0 is manager 2 even if manager 1 shares its tab, because the newest comes first.
    ASSERT_TRUE(tap(listed(floorManagers()[2].effectType, 0) + "/AssignButton").clicked());
    EXPECT_EQ(floor(2).getIdleManagerIdle()->managerIndex, 2);
    closeDialog();

    openSlot(floorSlot(1));
    EXPECT_EQ(listedOverAllTabs(true), (std::vector<int>{1})) << "floor 2's manager is not listed on floor 1";
    showTabOf(1);
    gameSeconds(0.6);
    ASSERT_TRUE(tap(listed(floorManagers()[1].effectType, 0) + "/AssignButton").clicked());
    EXPECT_EQ(floor(1).getIdleManagerIdle()->managerIndex, 1);
    // Floor 1 gave up manager 0 for manager 1, and manager 2 is on floor 2, so only 0 is free.
    EXPECT_EQ(listedOverAllTabs(true), (std::vector<int>{0})) << "the one assigned before is listed again";

    gameSeconds(0.6);
    // The same button on the assigned panel takes the manager out of the slot; he stays in the
    // list and is offered again.
    ASSERT_TRUE(tap(kDialog + "/AssignedManagerPanel/ManagerPanel/AssignButton").clicked());
    EXPECT_EQ(floor(1).getIdleManagerIdle()->managerIndex, -1) << "unassigned";
    EXPECT_EQ(listedOverAllTabs(true), (std::vector<int>{0, 1}));
}

// Starts each test with manager 0 on floor 1, managers 1 and 2 free and no cash, so the cash read
// later is exactly what the sale brought in.
class SellTest : public ManagerDialogTest
{
protected:
    void SetUp() override
    {
        ManagerDialogTest::SetUp();
        setCash(700);
        openSlot(floorSlot(1));
        hire(3); // 100, 200, 400: cash 0
    }
    // Takes the index of an unassigned manager, as the assigned one is in no tab and has no listed
    // panel to tap.
    void openSellOf(int index)
    {
        showTabOf(index);
        const std::vector<int>& list = dialog().panelIndexes(floorManagers()[static_cast<size_t>(index)].effectType);
        int p = static_cast<int>(std::find(list.begin(), list.end(), index) - list.begin());
        gameSeconds(0.6);
        ASSERT_TRUE(tap(listed(floorManagers()[static_cast<size_t>(index)].effectType, p) + "/SellButton").clicked());
        frames(2);
        ASSERT_TRUE(shown(kSell));
        // The expected text is manager 2's price, so the helper fits only that index.
        EXPECT_EQ(text(kSell + "/ManagerPanel/MoneyBoughtAmount"), "400");
        gameSeconds(0.6);
    }
    void waitForAd()
    {
        // The ad runs on real seconds, not game seconds; the extra 0.1 carries it past the end of
        // loading.
        engine->runRealSeconds(Ads::kInitializeSeconds + Ads::kLoadSeconds + 0.1);
        ASSERT_TRUE(RewardedVideoInterface::getInstance().isAdAvailable());
        frames(2);
    }
};

TEST_F(SellTest, HalfThePriceAtOnce)
{
    openSellOf(2);
    ASSERT_TRUE(tap(kSell + "/SellButton50Percent").clicked());
    // Half of manager 2's 400, on top of 0.
    EXPECT_DOUBLE_EQ(cash(), 200.0);
    EXPECT_EQ(floorManagers().size(), 2u);
    EXPECT_FALSE(shown(kSell));
    EXPECT_EQ(sceneSave()["savedFloorIdleManagerList"].size(), 2u) << "saved at once";
}

TEST_F(SellTest, TheFullPriceAfterAWatchedVideo)
{
    waitForAd();
    openSellOf(2);
    EXPECT_EQ(text(kSell + "/SellButton100Percent/Text"), "Watch Ad and sell for 100%");
    ASSERT_TRUE(tap(kSell + "/SellButton100Percent").clicked());
    EXPECT_EQ(text(kSell + "/SellButton100Percent/Text"), "PLAYING");
    // Runs past the end of the ad; the frames after it let the game act on the result.
    engine->runRealSeconds(Ads::kDefaultAdSeconds + 0.5);
    frames(3);
    EXPECT_DOUBLE_EQ(cash(), 400.0);
    EXPECT_FALSE(shown(kSell));
    EXPECT_EQ(tracking.ads, std::vector<VideoRequestors>{VideoRequestors::SellManager});
}

TEST_F(SellTest, WithRemoveAdsTheFullPriceComesAtOnce)
{
    waitForAd();
    shop().removeAds = true;
    openSellOf(2);
    ASSERT_TRUE(tap(kSell + "/SellButton100Percent").clicked());
    // Paid without any real time being run, so no video had to finish first.
    EXPECT_DOUBLE_EQ(cash(), 400.0);
    EXPECT_EQ(tracking.ads, std::vector<VideoRequestors>{VideoRequestors::SellManager}) << "the ads event is sent";
}

TEST_F(SellTest, AFailedVideoOnlyClosesThePanel)
{
    waitForAd();
    openSellOf(2);
    // Must be scripted before the tap that starts the show.
    Ads::instance().scriptNextShow(Ads::ShowScript::fail(3));
    ASSERT_TRUE(tap(kSell + "/SellButton100Percent").clicked());
    engine->runRealSeconds(1.0);
    frames(3);
    EXPECT_DOUBLE_EQ(cash(), 0.0);
    EXPECT_EQ(floorManagers().size(), 3u);
    EXPECT_FALSE(shown(kSell));
    // The recorder keeps only completed requests, so empty means that no watched video was
    // reported.
    EXPECT_TRUE(tracking.ads.empty());
    EXPECT_TRUE(log.contains("Called sendFailedRequestToServer", engine::LogLevel::Error));
}

TEST_F(SellTest, SellingTheAssignedManagerEmptiesTheSlotRecomputesIdleCashAndShiftsLaterIndexes)
{
    // The locked floor 2 holds manager 2 (it earns nothing); elevator and base get one each, so
    // floor 1's manager is what the idle cash rests on.
    ASSERT_NE(floor(2).getIdleManagerIdle(), nullptr);
    floor(2).getIdleManagerIdle()->managerIndex = 2;
    elevator().hireManagerAndReturnIndex(IdleNumber(0.0));
    base().hireManagerAndReturnIndex(IdleNumber(0.0));
    // The index and the two hires above were set without the dialog, so the idle cash has to be
    // recomputed by hand.
    idle().setIdleCashAfterHiringManager();
    const double before = idle().getCurrentIdleCash().getValue();
    // Without a positive value here, the zero expected after the sale would prove nothing.
    ASSERT_GT(before, 0.0);

    gameSeconds(0.6);
    ASSERT_TRUE(tap(kDialog + "/AssignedManagerPanel/ManagerPanel/SellButton").clicked());
    frames(2);
    gameSeconds(0.6);
    ASSERT_TRUE(tap(kSell + "/SellButton50Percent").clicked());
    // Manager 0 cost 100, so half is 50.
    EXPECT_DOUBLE_EQ(cash(), 50.0);
    EXPECT_EQ(floor(1).getIdleManagerIdle()->managerIndex, -1);
    // Removing index 0 moves the rest down by one: floor 2's manager goes from 2 to 1 and the free
    // one from 1 to 0. A slot left at 2 would point past the end of the list.
    EXPECT_EQ(floor(2).getIdleManagerIdle()->managerIndex, 1) << "every floor's later index moves down";
    EXPECT_EQ(idle().getCurrentIdleCash().getValue(), 0.0) << "no floor with a manager earns idle cash";
    gameSeconds(0.4);
    EXPECT_FALSE(shown(kDialog + "/AssignedManagerPanel/ManagerPanel"));
    EXPECT_EQ(listedOverAllTabs(true), (std::vector<int>{0})) << "manager 1 (was 2) is floor 2's";
}
} // namespace

namespace
{
TEST_F(ManagerDialogTest, TheDialogShowsTheAssignedManagerAndTheListOfTheNewestOnesTab)
{
    setCash(1000);
    openSlot(floorSlot(1));
    hire(3);
    gameSeconds(0.6);
    engine::test::PngPixels shot(screenshot("recruit_manager_dialog.png"));
    ASSERT_TRUE(shot.loaded());
    // The manager panels' colour shows in the assigned panel's place and in the list below the tabs.
    auto panelColour = [](engine::Color c) {
        return engine::test::near(c, engine::Color{0.85f, 0.8f, 0.7f, 1.f}, 0.05f);
    };
    const float w = static_cast<float>(shot.width()), h = static_cast<float>(shot.height());
    // The regions are fractions of the picture's size, and a single matching pixel is enough.
    EXPECT_GT(shot.count(w * 0.2f, h * 0.75f, w * 0.8f, h * 0.85f, panelColour), 0) << "the assigned panel";
    EXPECT_GT(shot.count(w * 0.2f, h * 0.35f, w * 0.8f, h * 0.55f, panelColour), 0) << "a listed panel";
}
} // namespace
