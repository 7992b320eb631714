// Unlocking floors as the player does: tapping a floor's unlock buttons in the built business
// scene, waiting game seconds, reading the records, the saves, the opened scenes and "NFUL".
#include "BuildingFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/CasePrinter.h"

namespace
{

// Tests count floors from 1 downwards, while the grid and the announcements use the negative
// number: floor 2 is -2. Records, floor objects and panel paths take the positive one.
class FloorGridTest : public BuildingFixture
{
};

TEST_F(FloorGridTest, AFreshSceneShowsTheFirstFloorAndThePanelOfTheSecond)
{
    open(1);
    EXPECT_TRUE(floorObject(1).activeSelf());
    EXPECT_TRUE(floorObject(2).activeSelf());
    // Just the next floor to buy is shown below the unlocked ones, so everything from floor 3 down
    // stays hidden.
    for (int n = 3; n <= BusinessBuilding::kFloorCount; ++n)
        EXPECT_FALSE(floorObject(n).activeSelf()) << n;
    EXPECT_TRUE(floorObject(1).findChild("Worker")->activeSelf());
    EXPECT_FALSE(floorObject(1).findChild("FloorLockedSymbol")->activeSelf());
    EXPECT_FALSE(floorObject(2).findChild("Worker")->activeSelf());
    EXPECT_FALSE(floorObject(2).findChild("MoneyBucket")->activeSelf());
    EXPECT_TRUE(floorObject(2).findChild("FloorLockedSymbol/UnlockPanel")->activeInHierarchy());
    EXPECT_TRUE(floorObject(1).findChild("ElevatorNumberPlate")->activeSelf());
    EXPECT_FALSE(floorObject(2).findChild("ElevatorNumberPlate")->activeSelf());
    EXPECT_EQ(floorObject(1).findChild("ElevatorNumberPlate/Text")->getComponent<engine::Text>()->text(), "1");
    EXPECT_EQ(grid().getNumUnlockedFloors(), 1);
    EXPECT_EQ(grid().getThisIdleOfFloorToBeUnlocked(), -2);
    // The panel shows the cash price of floor 2 (1000 in city 1) and, with no idle cash, the
    // highest boss-money price.
    auto label = [&](const char* button)
    { return engine::GameObject::find(panelButtonPath(2, button) + "/Text")->getComponent<engine::Text>()->text(); };
    EXPECT_EQ(label(FloorController::kCashButton), IdleNumber(1000.0).ToString());
    EXPECT_EQ(label(FloorController::kSuperCashButton), "10000");
}

// A purchase has two stages. Payment, the unlocked mark and the save happen within the tap, so
// quitting during the animation cannot lose the floor; the announcement and the next panel follow
// when the animation ends.
TEST_F(FloorGridTest, BuyingFloorTwoPaysMarksAndSavesAtOnceAndAnnouncesItAfterTheAnimation)
{
    open(1);
    setCash(5000);
    // Compared as a difference, since opening the scene may have saved already.
    int savesBefore = saves.saves;
    ASSERT_TRUE(bed.input().tap(panelButtonPath(2, FloorController::kCashButton)).clicked());

    EXPECT_DOUBLE_EQ(cash(), 4000);
    EXPECT_TRUE(record(2).unlocked);
    EXPECT_EQ(saves.saves, savesBefore + 1);
    EXPECT_EQ(announcedCount(-2), 0);
    // The HUD is locked for the length of the animation and must be released at its end, which is
    // checked below.
    EXPECT_FALSE(hud.interactable());

    gameSeconds(FloorBuilder::kBuySeconds * 0.5);
    EXPECT_EQ(announcedCount(-2), 0);
    // Half a duration and a full one add up to 1.5 times the animation, safely past its end.
    gameSeconds(FloorBuilder::kBuySeconds);
    EXPECT_EQ(announcedCount(-2), 1);
    EXPECT_TRUE(hud.interactable());
    // The end of the animation must not charge the price a second time.
    EXPECT_DOUBLE_EQ(cash(), 4000);

    // The next floor has the panel now; floor 2 shows its plate and its workplace.
    EXPECT_EQ(grid().getThisIdleOfFloorToBeUnlocked(), -3);
    EXPECT_EQ(grid().getNumUnlockedFloors(), 2);
    EXPECT_TRUE(floorObject(3).activeSelf());
    EXPECT_FALSE(floorObject(4).activeSelf());
    EXPECT_TRUE(floorObject(2).findChild("Worker")->activeSelf());
    EXPECT_EQ(floorObject(2).findChild("ElevatorNumberPlate/Text")->getComponent<engine::Text>()->text(), "2");
    // Floor 2 is not a fifth floor, so no cash boost offer follows it.
    EXPECT_FALSE(sceneChanges.saw(FloorController::kCashBoostScene));
}

TEST_F(FloorGridTest, ASecondClickDuringTheAnimationDoesNotPayAgain)
{
    open(1);
    setCash(5000);
    // Fetched while the panel is still shown, to be clicked from code after the purchase has
    // hidden it.
    engine::Button* button =
        engine::GameObject::find(panelButtonPath(2, FloorController::kCashButton))->getComponent<engine::Button>();
    ASSERT_TRUE(bed.input().tap(panelButtonPath(2, FloorController::kCashButton)).clicked());
    gameSeconds(0.6); // past the click debounce, still inside the animation
    // The panel is hidden with the lock: a tap cannot reach it, and a click from code is refused.
    EXPECT_FALSE(bed.input().tap(panelButtonPath(2, FloorController::kCashButton)).clicked());
    // Invoking the event bypasses the input and its hit test, so the refusal has to come from the
    // click's own handling.
    button->onClick.invoke();
    EXPECT_DOUBLE_EQ(cash(), 4000);
    gameSeconds(FloorBuilder::kBuySeconds);
    // A second purchase started by that click would show up here as another announcement.
    EXPECT_EQ(announcedCount(-2), 1);
}

// One way to fall short: the button tapped, the funds held and the scene expected to open. The
// scene's name also serves as the test's name, so it must be unique among the cases and a valid
// identifier.
struct ShortFunds
{
    const char* button;
    double cash;
    int bossMoney;
    const char* scene;
};

// GoogleTest finds this overload by the argument's type and uses it to print the parameter when it
// reports a case.
void PrintTo(const ShortFunds& c, std::ostream* out)
{
    testsupport::printCase(out, c.scene, {{"button", c.button}, {"cash", c.cash}, {"boss money", c.bossMoney}});
}

class FloorGridShortFundsTest : public BuildingFixture, public ::testing::WithParamInterface<ShortFunds>
{
};

TEST_P(FloorGridShortFundsTest, TooLittleOpensTheNotEnoughSceneAndChangesNothing)
{
    const ShortFunds& c = GetParam();
    open(1);
    setCash(c.cash);
    // This adds to the balance instead of setting it, so the equality further down relies on the
    // test starting with no boss money.
    GameManager::addBossMoney(IdleNumber(c.bossMoney));
    int savesBefore = saves.saves;
    ASSERT_TRUE(bed.input().tap(panelButtonPath(2, c.button)).clicked());
    // Waits longer than a purchase would take, so that a late announcement or unlock would be
    // caught as well.
    gameSeconds(FloorBuilder::kBuySeconds + 0.5);

    // Comparing the whole list also rules out any further scene opened along the way.
    EXPECT_EQ(sceneChanges.loaded, std::vector<std::string>{c.scene});
    EXPECT_DOUBLE_EQ(cash(), c.cash);
    EXPECT_EQ(GameManager::getBossMoney(), c.bossMoney);
    EXPECT_FALSE(record(2).unlocked);
    EXPECT_EQ(saves.saves, savesBefore);
    EXPECT_EQ(announcedCount(-2), 0);
    EXPECT_TRUE(floorObject(2).findChild("FloorLockedSymbol")->activeSelf());
    EXPECT_EQ(grid().getThisIdleOfFloorToBeUnlocked(), -2);
}

// Both cases lie one below the price: 999 against 1000 in cash and 9999 against 10000 in boss
// money. A check that let an almost sufficient balance through would fail here.
INSTANTIATE_TEST_SUITE_P(Buttons, FloorGridShortFundsTest,
                         ::testing::Values(ShortFunds{FloorController::kCashButton, 999, 0, "NotEnoughMoney"},
                                           ShortFunds{FloorController::kSuperCashButton, 0, 9999,
                                                      "NotEnoughBossMoney"}),
                         [](const auto& c) { return std::string(c.param.scene); });

TEST_F(FloorGridTest, BossMoneyBuysTheFloorAtItsPremiumPrice)
{
    open(1);
    setCash(0);
    GameManager::addBossMoney(IdleNumber(12000));
    ASSERT_TRUE(bed.input().tap(panelButtonPath(2, FloorController::kSuperCashButton)).clicked());
    EXPECT_EQ(GameManager::getBossMoney(), 2000); // no idle cash: the highest price, 10000
    EXPECT_TRUE(record(2).unlocked);
    gameSeconds(FloorBuilder::kBuySeconds + 0.3);
    EXPECT_EQ(announcedCount(-2), 1);
}

TEST_F(FloorGridTest, TheEventSceneHasNoPremiumButtonButTheCashButtonWorks)
{
    // Set before open(), so that the panel is built for an event scene, where the premium button
    // does not exist at all instead of being hidden.
    sceneManager.eventScene = true;
    open(1);
    EXPECT_EQ(engine::GameObject::find(panelButtonPath(2, FloorController::kSuperCashButton)), nullptr);
    // Exactly the price of floor 2, so this also shows that a balance equal to the price is
    // enough.
    setCash(1000);
    ASSERT_TRUE(bed.input().tap(panelButtonPath(2, FloorController::kCashButton)).clicked());
    EXPECT_TRUE(record(2).unlocked);
}

// The floor that is bought and whether the cash boost offer must follow.
struct CashBoostCase
{
    int bought;
    bool offered;
};

// Shared by the printer and the suite's name generator. GoogleTest accepts just letters, digits
// and underscores here, as in "Floor5".
std::string testName(const CashBoostCase& c)
{
    return "Floor" + std::to_string(c.bought);
}

void PrintTo(const CashBoostCase& c, std::ostream* out)
{
    testsupport::printCase(out, testName(c), {{"floors bought", c.bought}, {"offered", c.offered}});
}

class FloorGridCashBoostTest : public BuildingFixture, public ::testing::WithParamInterface<CashBoostCase>
{
};

TEST_P(FloorGridCashBoostTest, EveryFifthFloorOpensTheCashBoostOfferAfterItsAnimation)
{
    const CashBoostCase& c = GetParam();
    // Unlocks everything above the floor in question, so that this floor is the one carrying the
    // panel.
    open(c.bought - 1);
    setCash(1e15);
    // Deep floors lie outside the visible part of the scroll view, where a tap would not reach
    // their button.
    scrollToFloor(c.bought);
    ASSERT_TRUE(bed.input().tap(panelButtonPath(c.bought, FloorController::kCashButton)).clicked());
    // Checked straight after the tap, as the offer must wait for the animation instead of covering
    // it.
    EXPECT_FALSE(sceneChanges.saw(FloorController::kCashBoostScene));
    gameSeconds(FloorBuilder::kBuySeconds + 0.3);
    EXPECT_EQ(announcedCount(-c.bought), 1);
    EXPECT_EQ(sceneChanges.saw(FloorController::kCashBoostScene), c.offered);
}

// Floors 5 and 10 show that the offer repeats; floor 6 shows that it depends on the multiple of
// five and not on having reached the fifth floor.
INSTANTIATE_TEST_SUITE_P(Floors, FloorGridCashBoostTest,
                         ::testing::Values(CashBoostCase{5, true}, CashBoostCase{6, false}, CashBoostCase{10, true}),
                         [](const auto& c) { return testName(c.param); });

// Listeners learn of the floors through these announcements, so a repeat would count a floor
// twice. The 3 s afterwards would reveal a late one.
TEST_F(FloorGridTest, SceneStartAnnouncesEveryUnlockedFloorOnce)
{
    open(3);
    EXPECT_EQ(announcedCount(-1), 1);
    EXPECT_EQ(announcedCount(-2), 1);
    EXPECT_EQ(announcedCount(-3), 1);
    EXPECT_EQ(announced.size(), 3u);
    EXPECT_TRUE(hud.interactable());
    gameSeconds(3.0);
    EXPECT_EQ(announced.size(), 3u);
    EXPECT_EQ(grid().getThisIdleOfFloorToBeUnlocked(), -4);
    EXPECT_TRUE(floorObject(4).activeSelf());
    EXPECT_FALSE(floorObject(5).activeSelf());
}

TEST_F(FloorGridTest, BuyingFloorsOneAfterAnotherWalksDownTheGrid)
{
    open(1);
    setCash(1e12);
    for (int n = 2; n <= 4; ++n)
        buyWithCash(n);
    for (int n = 2; n <= 4; ++n)
        EXPECT_TRUE(record(n).unlocked) << n;
    // The exact list checks the order too: -1 comes from the scene's start and the others from the
    // purchases, in the order they were made.
    EXPECT_EQ(announced, (std::vector<int>{-1, -2, -3, -4}));
    EXPECT_EQ(grid().getNumUnlockedFloors(), 4);
    EXPECT_EQ(grid().getLastUnlockedFloorIdle()->thisIdle, -4);
    EXPECT_EQ(grid().getThisIdleOfFloorToBeUnlocked(), -5);
}

TEST_F(FloorGridTest, TheBucketTotalCountsTheUnlockedFloorsOnly)
{
    // Four baskets are filled with 10, 20, 30 and 40, but three floors are opened: 10 + 20 + 30 =
    // 60. Counting the locked floor as well would give 100.
    for (int n = 1; n <= 4; ++n)
        record(n).basketMoney = IdleNumber(n * 10.0);
    open(3);
    EXPECT_DOUBLE_EQ(grid().getMoneyOfAllBuckets().getValue(), 60.0);
}

// With nothing left to buy, the grid answers with index -1, a null floor and a price of 0. Callers
// must test for this before they use the floor, and must not read the price of 0 as a free one.
TEST_F(FloorGridTest, WithEveryFloorUnlockedNoPanelIsLeft)
{
    open(BusinessBuilding::kFloorCount);
    EXPECT_EQ(grid().getFloorToBeUnlockedIndex(), -1);
    EXPECT_EQ(grid().getFloorToUnlock(), nullptr);
    EXPECT_EQ(grid().getNumUnlockedFloors(), BusinessBuilding::kFloorCount);
    EXPECT_DOUBLE_EQ(grid().getUnlockCash().getValue(), 0.0);
    EXPECT_EQ(static_cast<int>(announced.size()), BusinessBuilding::kFloorCount);
}

TEST_F(FloorGridTest, TheUnlockEffectsThrowDebrisThatFadesAway)
{
    open(1);
    setCash(5000);
    ASSERT_TRUE(bed.input().tap(panelButtonPath(2, FloorController::kCashButton)).clicked());
    // Looks shortly after the effects begin, while the pieces still exist.
    gameSeconds(FloorBuilder::kBuyEffectsAt + 0.1);
    engine::GameObject* contents = engine::GameObject::find("ScrollContents");
    auto count = [&](const std::string& name)
    {
        int n = 0;
        // Destroyed objects can still be listed among the children, so they are left out of the
        // count. Names are compared whole, which is why the strings below include "(Clone)".
        for (const auto& child : contents->children())
            n += child->name() == name && !child->isDestroyed() ? 1 : 0;
        return n;
    };
    std::string debris = "FloorDebris(Clone)";
    std::string poof = "FloorPoof(Clone)";
    EXPECT_EQ(count(debris), 10);
    EXPECT_EQ(count(poof), 5);
    // By now the pieces must have removed themselves; otherwise they would pile up under the
    // scroll contents with each floor bought.
    gameSeconds(2.5);
    EXPECT_EQ(count(debris), 0);
    EXPECT_EQ(count(poof), 0);
}

} // namespace
