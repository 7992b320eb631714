// The skill tree as the player reaches it from a business: the map's skill-tree button, the unlock
// dialog of the world map, the screen over the map with its cards, upgrades, bought points and
// resets; cash, boss money, the stored idle cash and the skill-tree file are read back.
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/foundation/SecureVrax.h"
#include "game/progression/SkillKinds.h"
#include "game/progression/SkillTreeManager.h"
#include "game/progression/SkillTreePanelController.h"
#include "game/progression/SkilltreeCard.h"
#include "game/progression/SkilltreeContent.h"
#include "support/ui/UiTestBed.h"
#include "tests/game/interface/MapFixture.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace
{
using Colors = SkilltreeInfo::SkillColors;
using Kind = SkillItemType;
using City = GameManager::Location;
const std::string kButton = "Background Bottom/Bottom/SkilltreeButton";
const std::string kWorldMapOffer = "Canvas/WORLDMAP/Scroll View/Viewport/Content/WorldMapPanel/UnlockSkilltreePanel";
// This prefix and the ones ending in a slash below are completed by appending a child's path.
// Looking up the object itself needs the slash cut off, as the badge test does for the screen.
const std::string kTreeDialog = "Canvas/SkilltreeDialog/";
const std::string kScreen = "SkilltreeCanvas/SafeAreaPanel/SkilltreeScreen/";
const std::string kSkills = kScreen + "ZoomPanel/Skills/";
const std::string kMissing = kScreen + "NotEnoughSkillpoints/Panel/";
const std::string kReset = kScreen + "ResetPanel/Scroll View/Viewport/Content/";
const std::string kMessage = "MessageCanvas/SafeAreaPanel/MessagePanel/MessageText";

class SkillTreeScreenTest : public MapFixture
{
protected:
    void SetUp() override { openBusiness(); }

    SkillTreeManager& tree() { return *SkillTreeManager::Instance(); }
    // The 0.6 s before the tap keeps it clear of the previous click's debounce, and the 0.1 s
    // after it lets the click take effect before a check reads the result. A reset steps on during
    // both waits, so tests that watch one have to count them in.
    engine::TapResult tapLater(const std::string& path)
    {
        gameSeconds(0.6);
        engine::TapResult result = tap(path);
        gameSeconds(0.1);
        return result;
    }
    /// Unlocks the tree and opens the screen from the map (the business's map symbol first).
    void openScreen()
    {
        // A failed ASSERT in this helper leaves only the helper, and the calling test goes on.
        // Points, levels and planted records have to be set before this call when the screen is
        // meant to show them from the start.
        tree().setLocked(false);
        if (!sceneLoaded(MapController::kSceneName))
            openMap();
        ASSERT_TRUE(tapLater(kButton).clicked());
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded("Skilltree"));
    }
    /// Gives a card of the tree a level before the screen opens (the screen takes the tree's levels).
    void setLevel(const std::string& card, int level)
    {
        // The record is copied, changed and handed back under its own name. The return right after
        // the replacement keeps the loop from stepping on through a dictionary that has just
        // changed. The tree must already hold the card, hence fillTree() first; otherwise the
        // helper fails the test.
        for (const auto& [name, record] : tree().GetSkillsDict())
            if (name == card)
            {
                SkilltreeInfo changed = record;
                changed.level = level;
                tree().CheckInfoAndSetListsAndSavedLevelAndReplaceInSkillDict(name, changed, true);
                return;
            }
        FAIL() << card << " is not in the tree";
    }
    /// Opens the screen once, so that the tree holds every card, and closes it again.
    void fillTree()
    {
        openScreen();
        ASSERT_TRUE(tapLater(kScreen + "Top/CloseButton").clicked());
        frames(3);
        ASSERT_FALSE(sceneLoaded("Skilltree"));
    }
    // The card must be in the tree, because the record is dereferenced without a null check. The
    // tests call this only after the screen has been opened once.
    int level(const std::string& card) { return tree().getSkillInfo(card)->level; }
    // A path that finds nothing counts as inactive. An expected true therefore also proves that
    // the object exists, while an expected false passes for a mistyped path too.
    bool active(const std::string& path)
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->activeInHierarchy();
    }
    nlohmann::json file(const std::string& name) { return savedFile(name); }
    // The picture goes into the test's data folder, and a copy is kept only when the environment
    // variable names a folder. That folder must exist, since copy_file creates none and throws
    // instead.
    void screenshot(const std::string& name)
    {
        const auto shot = dataDir.path() / name;
        ASSERT_TRUE(engine->module<engine::Renderer>()->writePng(shot));
        if (const char* keep = std::getenv("RAVELWICK_KEEP_TEST_FILES"))
            std::filesystem::copy_file(shot, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(SkillTreeScreenTest, TheLockedTreeIsSoldForNewYorkCashInTheUnlockDialog)
{
    // 1e18 is below the price of 2.88e18, which the dialog writes as 2.88ab, so the first attempt
    // has to be refused.
    game().setCashMoney(City::Location1, IdleNumber(1e18));
    openMap();
    ASSERT_TRUE(tapLater(kButton).clicked());
    ASSERT_TRUE(active(kWorldMapOffer)) << "locked, the button shows the world map's offer";
    ASSERT_TRUE(tapLater(kWorldMapOffer).clicked());
    ASSERT_TRUE(active(kTreeDialog + "unlockPanel"));
    EXPECT_EQ(text(kTreeDialog + "unlockPanel/money_needed"), "2.88ab");
    EXPECT_TRUE(active(kTreeDialog + "unlockPanel/TEXT_not_enough_money"));
    EXPECT_FALSE(active(kTreeDialog + "unlockPanel/TEXT_enough_money"));

    ASSERT_TRUE(tapLater(kTreeDialog + "unlockPanel/UnlockButton").clicked());
    EXPECT_TRUE(active(kTreeDialog + "unlockNotAvailableYetPanel"));
    EXPECT_FALSE(active(kTreeDialog + "unlockPanel"));
    // The tap has already let 0.1 s pass, so this check falls at about 2.6 s and the next one, 0.6
    // s later, at about 3.2 s, on either side of the 3 s limit.
    gameSeconds(2.5);
    EXPECT_TRUE(active(kTreeDialog + "unlockNotAvailableYetPanel")) << "the notice stands 3 s";
    gameSeconds(0.6);
    EXPECT_TRUE(active(kTreeDialog + "unlockPanel"));
    EXPECT_TRUE(tree().isLocked());
    EXPECT_EQ(game().getCashMoney(City::Location1).getValue(), 1e18);

    game().addCashMoney(IdleNumber(2e18));
    EXPECT_TRUE(active(kTreeDialog + "unlockPanel/TEXT_enough_money")) << "a change of cash shows at once";
    ASSERT_TRUE(tapLater(kTreeDialog + "unlockPanel/UnlockButton").clicked());
    EXPECT_FALSE(active("Canvas/SkilltreeDialog"));
    EXPECT_FALSE(tree().isLocked());
    // Doubles between 2.3e18 and 4.6e18 lie 512 apart, so the difference cannot be expected to be
    // exact; 1e3 allows for that rounding.
    EXPECT_NEAR(game().getCashMoney(City::Location1).getValue(), 1.2e17, 1e3); // 3e18 - 2.88e18
    EXPECT_EQ(file("Skilltree.dat")["isLocked"], false) << "saved at once";

    ASSERT_TRUE(tapLater("Canvas/WORLDMAP/CloseButton").clicked()) << "the world map lies over the map's bar";
    ASSERT_TRUE(tapLater(kButton).clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_TRUE(sceneLoaded("Skilltree")) << "unlocked, the button opens the screen";
}

TEST_F(SkillTreeScreenTest, TheFirstCardNeedsTenPointsThatCashOrBossMoneyCanBuy)
{
    openScreen();
    EXPECT_EQ(text(kScreen + "Bottom/ButtonCost/Cost"), "10");
    EXPECT_EQ(text(kScreen + "Bottom/SelectedCard/Text"), "Level 0");
    EXPECT_NE(text(kScreen + "Bottom/Information01").find("Corner Store"), std::string::npos) << "A1 by the map's name";
    EXPECT_EQ(text(kScreen + "Bottom/Information02"), "Next level: +40.00%");
    EXPECT_EQ(text(kScreen + "Top/RedSkillpoints/Text"), "0");

    ASSERT_TRUE(tapLater(kScreen + "Bottom/ButtonCost").clicked());
    ASSERT_TRUE(active(kScreen + "NotEnoughSkillpoints"));
    EXPECT_EQ(text(kMissing + "TextAmount"), "10");
    // Ten points from none: 8.47e15 x (1.7^10 - 1) / 0.7 = 2.42725e18; 200 boss money each.
    EXPECT_EQ(text(kMissing + "BuyButtonCash/Text"), "2.4ab");
    // The button's text is shortened to 2.4ab, so the full price is checked here. Dividing by the
    // expected value turns 1e-5 into a relative tolerance, which an absolute one could not
    // sensibly be at 1e18.
    EXPECT_NEAR(tree().getCashMoneyNeededToBuy(10, Colors::Red).getValue() / 2.42725e18, 1.0, 1e-5);
    EXPECT_EQ(text(kMissing + "BuyButtonBossmoney/Text"), "2K");
    EXPECT_EQ(tree().getBossMoneyNeededToBuy(10, Colors::Red).getValue(), 2000);

    // The player owns 20 boss money against a price of 2000. This refusal leaves the panel open
    // and shows a message, whereas a refused cash purchase closes the panel.
    ASSERT_TRUE(tapLater(kMissing + "BuyButtonBossmoney").clicked());
    gameSeconds(0.3);
    EXPECT_TRUE(active(kScreen + "NotEnoughSkillpoints")) << "too little boss money: the panel stays";
    EXPECT_TRUE(sceneLoaded("MessageScene"));
    EXPECT_EQ(text(kMessage), "Not enough boss money! Needed: 2K Available: 20");
    EXPECT_EQ(tree().getSkillpoints(Colors::Red), 0);
}

TEST_F(SkillTreeScreenTest, TwelvePointsRaiseTheFirstCardToLevelOneAndLeaveTwo)
{
    // Level 1 costs 10 points, which leaves 2. Level 2 costs only 1 more, so the card must still
    // show that an upgrade is possible.
    tree().setSkillpoints(Colors::Red, 12);
    openScreen();
    ASSERT_TRUE(tapLater(kScreen + "Bottom/ButtonCost").clicked());
    EXPECT_EQ(level("01Card01"), 1);
    EXPECT_EQ(tree().getSkillpoints(Colors::Red), 2);
    EXPECT_EQ(text(kSkills + "01Card01/Text"), "Level 1");
    EXPECT_EQ(text(kScreen + "Top/RedSkillpoints/Text"), "2");
    EXPECT_TRUE(active(kSkills + "01Card01/UpgradePossible"));
    EXPECT_TRUE(active(kScreen + "ConfirmUpgrade"));
    // The factor comes from a float, and 1.4f widened to double is about 1.39999998. An exact
    // comparison with the double 1.4 would fail.
    EXPECT_EQ(tree().getSkillFactor(Kind::Scene__40__82_50).getValue(), double(1.4f))
        << "A1 was the last business open";
    ASSERT_TRUE(tapLater(kScreen + "ConfirmUpgrade").clicked());
    EXPECT_FALSE(active(kScreen + "ConfirmUpgrade"));
    screenshot("skilltree-level1.png");

    ASSERT_TRUE(tapLater(kScreen + "Top/CloseButton").clicked());
    frames(3);
    // An upgrade is looked for in the file only after the screen has closed, unlike bought points,
    // which are expected there at once. Index 0 relies on the first card also being the first
    // saved record.
    EXPECT_EQ(file("Skilltree.dat")["skilltreeInfos"][0]["level"], 1) << "saved when the screen closes";
    EXPECT_EQ(file("Skilltree.dat")["redSkillpoints"], 2);
}

TEST(SkilltreeContentTest, TheCardsHoldEveryKindWithACurveAndOnlyRedCardsNameABusiness)
{
    const std::vector<SkilltreeCardContent>& cards = skilltreeCardContent();
    ASSERT_FALSE(cards.empty());
    EXPECT_STREQ(cards.front().name, "01Card01");
    EXPECT_EQ(cards.front().kind, Kind::Scene__40__82_50);
    EXPECT_EQ(cards.front().color, Colors::Red);
    EXPECT_STREQ(cards.front().sceneId, "A1");
    std::set<Kind> kinds;
    std::set<std::string> names, businesses;
    for (const SkilltreeCardContent& card : cards)
    {
        kinds.insert(card.kind);
        EXPECT_TRUE(names.insert(card.name).second) << card.name << " twice";
        const bool perBusiness = card.kind == Kind::Scene__40__82_50;
        // The comparison works both ways: a card of the per-business kind must name a business,
        // and a card of another kind must leave the name empty.
        EXPECT_EQ(std::string(card.sceneId).empty(), !perBusiness) << card.name;
        if (perBusiness)
        {
            EXPECT_EQ(card.color, Colors::Red) << card.name;
            EXPECT_TRUE(businesses.insert(card.sceneId).second) << card.sceneId << " twice";
        }
    }
    EXPECT_EQ(businesses.size(), 20u);
    // A set counts a value as 0 or 1, so this demands that a kind is on some card exactly when it
    // has a curve. A new curve without a card fails, and so does a card whose kind has no curve.
    for (Kind kind : SkillKinds::all())
        EXPECT_EQ(kinds.count(kind) == 1, SkillKinds::curve(kind).has_value()) << SkillKinds::name(kind);
    // Lanes follow each other: one run per colour.
    for (size_t i = 1; i < cards.size(); ++i)
        EXPECT_GE(static_cast<int>(cards[i].color), static_cast<int>(cards[i - 1].color)) << cards[i].name;
}

TEST_F(SkillTreeScreenTest, EveryLevelHasItsBadgeAndEveryCardItsDescription)
{
    openScreen();
    auto* screen =
        engine::GameObject::find(kScreen.substr(0, kScreen.size() - 1))->getComponent<SkillTreePanelController>();
    EXPECT_EQ(screen->prestigeSprites.size(), 11u) << "levels 0 to 10";
    // rfind with position 0 can match only at the very start, so this checks that the description
    // does not begin with that text; the same words further in would pass.
    for (SkilltreeCard* card : screen->cards())
        EXPECT_EQ(card->info.getDescription("A1").rfind("(Please", 0), std::string::npos) << card->gameObject().name();
}

TEST_F(SkillTreeScreenTest, OpeningTheScreenAlignsTheTreeWithTheCardsItShows)
{
    // Two records are planted before the screen exists: one under a real card's name but with
    // another kind and colour, and one under a name no card has. Opening the screen has to correct
    // the first and drop the second.
    tree().CheckInfoAndSetListsAndSavedLevelAndAddToSkillDict(
        "01Card01", SkilltreeInfo(Kind::ManagerCost__15_0__28_5, Colors::Blue, "", 4), false);
    tree().CheckInfoAndSetListsAndSavedLevelAndAddToSkillDict(
        "GoneCard", SkilltreeInfo(Kind::ManagerCost__15_0__28_5, Colors::Blue, "", 2), false);
    openScreen();
    EXPECT_FALSE(tree().hasSkillInfo("GoneCard")) << "a card the screen does not have";
    // Both planted records were of this kind, with levels 4 and 2. A factor of 1.0 shows that
    // neither still counts, so the replaced record was also taken out of its old kind's total.
    EXPECT_EQ(tree().getSkillFactor(Kind::ManagerCost__15_0__28_5).getValue(), 1.0);
    const SkilltreeInfo* first = tree().getSkillInfo("01Card01");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SkillItem, Kind::Scene__40__82_50) << "the screen's card replaces a record of another kind";
    EXPECT_EQ(first->level, 4) << "and keeps its level";
    EXPECT_EQ(text(kSkills + "01Card01/Text"), "Level 4");
    // One record for each card on the screen; a leftover GoneCard would make it 66.
    EXPECT_EQ(tree().GetSkillsDict().size(), 65u);
    EXPECT_TRUE(tree().hasSkills());
}

TEST_F(SkillTreeScreenTest, ALaterCardOfALaneStaysLockedUntilTheCardBeforeItHasALevel)
{
    // 50 points are far more than the 10 a first level costs, so the refusal below can only come
    // from the lock and not from a lack of points.
    tree().setSkillpoints(Colors::Red, 50);
    openScreen();
    EXPECT_TRUE(active(kSkills + "01Card02/LockLocked"));
    EXPECT_TRUE(active(kSkills + "02Card01/LockUnlocked")) << "the first card of every lane is open";
    ASSERT_TRUE(tapLater(kSkills + "01Card02").clicked());
    ASSERT_TRUE(tapLater(kScreen + "Bottom/ButtonCost").clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    EXPECT_EQ(text(kMessage), "Locked");
    EXPECT_EQ(level("01Card02"), 0);
}

TEST_F(SkillTreeScreenTest, ARedCardRescalesTheStoredIdleCashOfItsBusinessUpAndItsResetBackDown)
{
    fillTree();
    // With Scene_A2 loaded, A1 is not the running business, so the amount written and read below
    // is the one stored in A1's record.
    engine->scenes().loadScene("Scene_A2");
    frames(engine::SceneManager::kPrepareFrames + 2);
    gameSeconds(0.6);
    game().getSceneInfo("A1", true)->IdleCash = IdleNumber(100.0);
    GameManager::addBossMoney(IdleNumber(180.0)); // 200 in all
    tree().setSkillpoints(Colors::Red, 10);
    openScreen();
    ASSERT_TRUE(tapLater(kScreen + "Bottom/ButtonCost").clicked());
    // The float factor gives about 139.9999976 rather than 140, well within the tolerance. The
    // reset later divides by the same factor, which brings the amount back to 100.
    EXPECT_NEAR(game().getIdleCashForSceneId("A1").getValue(), 140.0, 1e-4) << "100 x 1.4";
    ASSERT_TRUE(tapLater(kScreen + "ConfirmUpgrade").clicked());

    ASSERT_TRUE(tapLater(kScreen + "Top/Reset").clicked());
    ASSERT_TRUE(active(kScreen + "ResetPanel"));
    EXPECT_EQ(text(kReset + "NewYorkPanel/NYSkillpoint/Number"), "10");
    EXPECT_FALSE(
        engine::GameObject::find(kReset + "AllCitiesPanel/BuyButton")->getComponent<engine::Button>()->interactable())
        << "the other lanes have nothing spent";
    // Resetting a single lane costs 100 boss money, taken at the tap: 200 becomes 100, while the
    // level itself falls in a later step.
    ASSERT_TRUE(tapLater(kReset + "NewYorkPanel/BuyButton").clicked());
    EXPECT_EQ(GameManager::getBossMoney(), 100);
    gameSeconds(0.5);
    EXPECT_EQ(level("01Card01"), 0);
    EXPECT_EQ(tree().getSkillpoints(Colors::Red), 10);
    EXPECT_NEAR(game().getIdleCashForSceneId("A1").getValue(), 100.0, 1e-4) << "back to what it was";
}

TEST_F(SkillTreeScreenTest, ALaneResetRefundsItsLevelsOneStepAtATimeFromTheDeepestCard)
{
    fillTree();
    setLevel("01Card01", 3);
    setLevel("01Card02", 2);
    // The 20 the player starts with plus 80 pays for exactly one lane reset. If a later step
    // charged again, the balance could not match the 0 checked at the end.
    GameManager::addBossMoney(IdleNumber(80.0)); // 100
    openScreen();
    ASSERT_TRUE(tapLater(kScreen + "Top/Reset").clicked());
    EXPECT_EQ(text(kReset + "NewYorkPanel/NYSkillpoint/Number"), "24"); // 10 + 1 + 2 and 10 + 1
    ASSERT_TRUE(tapLater(kReset + "NewYorkPanel/BuyButton").clicked());
    EXPECT_EQ(GameManager::getBossMoney(), 0);
    std::vector<std::pair<int, int>> seen{{level("01Card01"), level("01Card02")}};
    std::vector<double> stepTimes;
    // Advancing a single frame at a time lets each intermediate pair of levels be seen. Only
    // changes are recorded, along with the game time at which they appeared.
    for (int i = 0; i < 200; ++i)
    {
        frames(1);
        std::pair<int, int> now{level("01Card01"), level("01Card02")};
        if (now != seen.back())
        {
            seen.push_back(now);
            stepTimes.push_back(engine->time().time);
        }
    }
    const std::vector<std::pair<int, int>> expected{{3, 2}, {3, 1}, {3, 0}, {2, 0}, {1, 0}, {0, 0}};
    // The tap's frames may have run the first step already.
    ASSERT_GE(seen.size(), 5u);
    // Comparing from the back lines up the two ends, so a missing first state does no harm: a run
    // seen from {3, 1} to {0, 0} has five entries and matches the last five expected.
    EXPECT_TRUE(std::equal(seen.rbegin(), seen.rend(), expected.rbegin()));
    // Steps must stay more than 0.075 s apart. Refunding several levels in one frame would also
    // skip states and break the sequence above.
    for (size_t i = 1; i < stepTimes.size(); ++i)
        EXPECT_GT(stepTimes[i] - stepTimes[i - 1], 0.075);
    EXPECT_EQ(tree().getSkillpoints(Colors::Red), 24);
    EXPECT_EQ(GameManager::getBossMoney(), 0) << "paid once";
    EXPECT_FALSE(tree().resetRunning()) << "the step that found nothing ended it";
    EXPECT_EQ(file("Skilltree.dat")["redSkillpoints"], 24) << "an ended reset is saved at once";
}

TEST_F(SkillTreeScreenTest, AnAllLanesResetDrainsOrangeBlueRedPurpleForFourHundred)
{
    fillTree();
    for (const char* card : {"01Card01", "02Card01", "03Card01", "04Card01"})
        setLevel(card, 1);
    // With the 20 at the start this makes 500, and the reset of the four lanes takes a flat 400,
    // leaving 100.
    GameManager::addBossMoney(IdleNumber(480.0)); // 500
    openScreen();
    ASSERT_TRUE(tapLater(kScreen + "Top/Reset").clicked());
    ASSERT_TRUE(
        engine::GameObject::find(kReset + "AllCitiesPanel/BuyButton")->getComponent<engine::Button>()->interactable());
    ASSERT_TRUE(tapLater(kReset + "AllCitiesPanel/BuyButton").clicked());
    EXPECT_EQ(GameManager::getBossMoney(), 100);
    std::vector<std::string> drained;
    for (int i = 0; i < 300 && drained.size() < 4; ++i)
    {
        frames(1);
        // The cards are polled in name order, so two lanes emptied in the same frame would be
        // listed that way. The expected order, 03 before 02 before 01, can appear only if the
        // lanes really empty in separate frames.
        for (const char* card : {"01Card01", "02Card01", "03Card01", "04Card01"})
            if (level(card) == 0 && std::find(drained.begin(), drained.end(), card) == drained.end())
                drained.push_back(card);
    }
    EXPECT_EQ(drained, (std::vector<std::string>{"03Card01", "02Card01", "01Card01", "04Card01"}));
    for (Colors color : SkillTreeManager::kColors)
        EXPECT_EQ(tree().getSkillpoints(color), 10);
}

TEST_F(SkillTreeScreenTest, ClosingTheScreenEndsARunningResetWithEveryPointRefunded)
{
    fillTree();
    // Ten levels at more than 0.075 s a step outlast the 0.1 s that follows the reset tap, so the
    // screen is closed while levels remain to be refunded.
    setLevel("01Card01", 10);
    GameManager::addBossMoney(IdleNumber(80.0));
    openScreen();
    ASSERT_TRUE(tapLater(kScreen + "Top/Reset").clicked());
    ASSERT_TRUE(tapLater(kReset + "NewYorkPanel/BuyButton").clicked());
    EXPECT_GT(level("01Card01"), 0) << "still stepping";
    // A plain tap is used because the 0.6 s wait of tapLater would let the reset run on by several
    // more steps before the screen closes.
    ASSERT_TRUE(tap(kScreen + "Top/CloseButton").clicked());
    frames(3);
    ASSERT_FALSE(sceneLoaded("Skilltree"));
    EXPECT_EQ(level("01Card01"), 0);
    // 68 is the full price of levels 1 to 10, of which the first three take 10 + 1 + 2. Closing
    // must therefore refund the remaining steps in one go and not just stop the reset.
    EXPECT_EQ(tree().getSkillpoints(Colors::Red), 68);
    EXPECT_EQ(file("Skilltree.dat")["redSkillpoints"], 68);
}

TEST_F(SkillTreeScreenTest, BluePointsBoughtInNewYorkArePaidInChicagoAndLeaveNewYorksCashShown)
{
    // Only Chicago gets enough cash. New York keeps its 10, so a purchase charged to the current
    // city would be refused.
    game().setCashMoney(City::Location2, IdleNumber(3e18));
    openScreen();
    ASSERT_TRUE(tapLater(kSkills + "02Card01").clicked());
    ASSERT_TRUE(tapLater(kScreen + "Bottom/ButtonCost").clicked());
    ASSERT_TRUE(active(kScreen + "NotEnoughSkillpoints"));
    EXPECT_EQ(text(kMissing + "CASH/CashText"), "3ab") << "Chicago's cash";
    ASSERT_TRUE(tapLater(kMissing + "BuyButtonCash").clicked());
    EXPECT_FALSE(active(kScreen + "NotEnoughSkillpoints"));
    EXPECT_EQ(tree().getSkillpoints(Colors::Blue), 10);
    // The price in this line is rounded to six digits, which can be off by some 1e12 to 1e13; the
    // tolerance of 1e14 covers that.
    EXPECT_NEAR(game().getCashMoney(City::Location2).getValue(), 3e18 - 2.42725e18, 1e14);
    EXPECT_EQ(cash(), 10) << "the current cash is still New York's";
    gameSeconds(0.5);
    EXPECT_EQ(text("Canvas/Top/Money/Text"), "10") << "the map shows New York's cash";
    EXPECT_EQ(file("Skilltree.dat")["blueSkillpoints"], 10) << "bought points are saved at once";

    ASSERT_TRUE(tapLater(kScreen + "Bottom/ButtonCost").clicked());
    EXPECT_EQ(level("02Card01"), 1);
    ASSERT_TRUE(tapLater(kScreen + "ConfirmUpgrade").clicked());
    // The upgrade used up the 10 points, so the next level's single point is missing and the panel
    // opens again. The price grows by 1.7 with each point bought: the eleventh costs 8.47e15 x
    // 1.7^10, about 1.7e18, while Chicago has only about 5.7e17 left.
    ASSERT_TRUE(tapLater(kScreen + "Bottom/ButtonCost").clicked());
    ASSERT_TRUE(tapLater(kMissing + "BuyButtonCash").clicked());
    gameSeconds(0.3);
    EXPECT_FALSE(active(kScreen + "NotEnoughSkillpoints")) << "too little cash: the panel closes";
    EXPECT_TRUE(sceneLoaded("MessageScene"));
}
} // namespace
