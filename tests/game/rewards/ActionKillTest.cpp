// A player's action that pays or charges, killed after each step of its commit: the game runs the
// action in a child process (the real business scene, taps by path) that is killed with SIGKILL
// after the n-th file written or renamed, for every n; a restart then finds the action's whole set
// of files from before or from after it, never a cost without its reward, a reward without its
// cost, or a reward twice.
#include "game/rewards/ActionKillFixture.h"

#include <gtest/gtest.h>

namespace
{
using namespace killtest;

// Runs once per KillFlow, including the Spends flows of ActionKillSpendsTest.cpp, which
// instantiate the same fixture. Two undisturbed runs give the reference strings "before" and
// "after", then the action is repeated from the same save with the kill one step later each time.
// States are compared as whole strings, so a flow's state text has to show both what is paid and
// what is gained, and has to come out the same in every run.
TEST_P(ActionKillTest, AKillAfterAnyCommitStepLeavesTheWholeActionBeforeOrAfter)
{
    const KillFlow& flow = GetParam();
    // The order matters: setup needs a running game, and the copy of the save is taken only after
    // it, because each run below starts from that copy.
    startGame();
    flow.setup(*this);
    keepSavedGame();
    bool killed = false;
    // Both references go through the same runFromSavedGame as the killed runs, so whatever a
    // restart itself changes is on both sides of the comparison. Step 0 lets the action finish;
    // the killed steps count from 1.
    const std::string before = runFromSavedGame(false, 0, killed);
    const std::string after = runFromSavedGame(true, 0, killed);
    // Without this guard a tap that did nothing would make both references equal, and every
    // comparison below would hold without proving anything.
    ASSERT_NE(before, after) << "the action changes what the player owns";
    std::vector<std::string> found;
    // The action's number of commit steps is not known beforehand, so the loop goes on until a run
    // outlives its step. With 4 steps, runs 1 to 4 are killed and run 5 completes, which leaves 4
    // states in found; kMostSteps only bounds the loop.
    for (int step = 1; step <= kMostSteps; ++step)
    {
        // The run sets killed anew, so it has to be read before the state is kept. The state of a
        // run that was not killed is dropped, as it belongs to no commit step.
        std::string state = runFromSavedGame(true, step, killed);
        if (!killed)
            break;
        found.push_back(std::move(state));
    }
    // An ASSERT rather than an EXPECT, since found.back() at the end must not be called on an
    // empty vector.
    ASSERT_FALSE(found.empty()) << "the action commits its files";
    // Turns true at the first state equal to "after" and stays so. The sequence before, before,
    // after, after passes; before, after, before fails at its third state.
    bool committed = false;
    for (size_t i = 0; i < found.size(); ++i)
    {
        SCOPED_TRACE("killed after commit step " + std::to_string(i + 1));
        EXPECT_TRUE(found[i] == before || found[i] == after)
            << found[i] << "\n  before: " << before << "\n  after:  " << after;
        // Must come before committed is updated, so that this state is judged by the earlier steps
        // alone.
        EXPECT_FALSE(committed && found[i] == before) << "a step after the commit found the action undone";
        committed = committed || found[i] == after;
    }
    // The loop alone would accept a list in which each state is "before"; this demands that the
    // last step finds the action done.
    EXPECT_EQ(found.back(), after) << "a kill during the wait for the disk leaves the action done";
}

// Each entry gives, in order, the name, the setup made once before the save is kept, the way to
// the point just before the action, the action itself, and the state text. Payments made on the
// way there are not part of the action.
std::vector<KillFlow> flows()
{
    using T = ActionKillTest;
    std::vector<KillFlow> list{
        {"OpeningAChest", [](T&) { Service<IChestManager>::get().addCommonChest(); },
         [](T& t) { t.openScreen("Game_UI/ChestInventory", ChestInventoryController::kSceneName); },
         [](T& t) { t.tapAndWait(std::string(kInventory) + "ChestPrefab", 1.3); }, [](T& t) { return t.wallet(); }},
        // Three rounds win a boost, a chest and instant cash (see the revolver's scene test).
        {"ASpinForBossMoneyCashedOut", [](T&) { T::setBossMoney(300); },
         [](T& t)
         {
             // Two rounds are played through, the third is shot and left with next(), so the
             // winnings are still open and the cash-out tap is left to the action.
             t.openRevolver();
             t.buy();
             t.playRound(100);
             t.playRound(350);
             t.shoot(100);
             t.next();
         },
         [](T& t) { t.tapScreen("CashOutButton"); }, [](T& t) { return t.wallet(); }, true},
        {"ASpinForATicket", [](T&) { Service<IShopItemsManager>::get().addRevolverTickets(1); },
         [](T& t)
         {
             // Goes only as far as the confirm panel; the tap on its ConfirmButton is the action.
             t.openRevolver();
             t.tapScreen("BuyButton1xTicket");
         },
         [](T& t) { t.tapScreen("ConfirmPanelTicket/ConfirmButton"); }, [](T& t) { return t.wallet(); }, true},
        // Three players invited: the first referral reward, a boost, and the count of rewards taken.
        {"CollectingAReferralReward",
         [](T& t)
         {
             // The user id and secret have to be there before the frames run, because the profile
             // is made during those frames and find() is dereferenced right after them.
             engine::PlayerPrefs::SetString("userid", "1234");
             SecurePlayerPrefs::SetString("secret", "s3cret");
             t.frames(3); // the profile is made
             PlayerProfileController& profile = *PlayerProfileController::find();
             // Written to the profile's files at once, so that the restarted runs find three
             // invited players too.
             profile.amountOfInvitedPlayers = 3;
             profile.saveToJsons();
         },
         [](T& t)
         {
             t.openScreen("Game_UI/SocialButton", "PlayerProfile");
             t.tapAndWait("PlayerProfileCanvas/FriendshipBoost/RewardsButton");
         },
         [](T& t) { t.tapAndWait("PlayerProfileCanvas/CollectRewardPanel/ReferFriendReward/CollectButton"); },
         [](T& t)
         {
             // The count of rewards taken stands beside the wallet: a boost given without the
             // count moving, which could be collected again, equals neither reference.
             return t.wallet() + ", referral rewards " +
                    std::to_string(PlayerProfileController::find()->amountOfRefferalRewardsCollected);
         }},
        {"LevelMaxOnFloor1",
         [](T& t)
         {
             t.game().setCashMoney(GameManager::Location::Location1, IdleNumber(1e6));
             engine::PlayerPrefs::SetInt(t.floor(1).buyAmountKey(), -1); // Max
         },
         [](T& t)
         {
             t.gameSeconds(0.6);
             // The house's objects carry negative numbers: "Floor -1" is the floor that the code
             // reaches as floor(1).
             t.openScreen("Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid/Floor -1/LevelButton",
                          "LevelScene");
         },
         [](T& t) { t.tapAndWait(kFloorDialog + "UpgradeButton"); },
         [](T& t)
         {
             // Level and cash are in one string, so levels without their price, or a price without
             // its levels, match neither reference.
             return t.wallet() + ", floor 1 level " + std::to_string(t.floor(1).getIdleLevel()) + ", cash " +
                    std::to_string(t.cash());
         }},
        {"UnlockingFloor2", [](T& t) { t.game().setCashMoney(GameManager::Location::Location1, IdleNumber(1e6)); },
         [](T& t) { t.gameSeconds(1.0); },
         [](T& t) { t.tapAndWait(kFloorGrid + "/Floor -2/FloorLockedSymbol/UnlockPanel/UnlockWithCashButton", 0.1); },
         [](T& t) { return t.wallet() + ", " + t.floors(); }},
        {"HiringAFloorManager",
         [](T& t) { t.game().setCashMoney(GameManager::Location::Location1, IdleNumber(1000.0)); },
         [](T& t)
         {
             t.gameSeconds(0.6);
             t.openScreen(kFloorGrid + "/Floor -1/Manager", "RecruitManagerScene");
         },
         [](T& t) { t.tapAndWait("RecruitCanvas/SafeAreaPanel/RecruitManagerPanel/HireManagerPanel/HireButton"); },
         [](T& t) { return t.wallet() + ", " + t.floors(); }},
        {"CollectingTheClub",
         [](T&)
         {
             ShopItemsData& shop = ShopItemsManager::state();
             shop.corvasoClubActive = true;
             // Despite its name the field holds a point in time, not a duration: the clock's ticks
             // less three days' worth, so the club was last collected three days ago.
             shop.timeSinceLastLoginCorvasoClub = engine::DeviceClock::now() - 3 * LocalDate::kTicksPerDay;
             Service<IShopItemsManager>::get().SaveShopItemsToJSON();
         },
         [](T& t) { t.openScreen("Game_UI/ClubButton", CorvasoClubPanelController::kSceneName); },
         [](T& t)
         {
             t.tapAndWait(std::string("CorvasoClubCanvas/SafeAreaPanel/CorvasoClubPanel/") +
                          CorvasoClubPanelController::kCollectButtonObject);
         },
         [](T& t) {
             // The stamp is compared along with the wallet, so a payout whose stamp stayed old,
             // and which could be taken again, is caught.
             return t.wallet() + ", club collected " +
                    std::to_string(ShopItemsManager::state().timeSinceLastLoginCorvasoClub);
         }},
        {"PayingTheBlockadeOfFloor6",
         [](T& t)
         {
             // The cash is set after the floors are unlocked, so the flow begins with exactly
             // 2.4e8 whatever the unlocking did to it.
             t.unlockFiveFloors();
             t.game().setCashMoney(GameManager::Location::Location1, IdleNumber(2.4e8));
         },
         [](T& t) { t.gameSeconds(0.6); }, [](T& t) { t.tapAndWait(kBlockade + "/Stage1/UnblockButton"); },
         [](T& t) { return t.wallet() + ", " + t.floors() + ", " + t.blockade(); }},
        {"EndingTheBlockadeWithABasher",
         [](T& t)
         {
             t.unlockFiveFloors();
             t.game().setCashMoney(GameManager::Location::Location1, IdleNumber(2.4e8));
             ShopItemsManager::state().blockadeBashers = 1;
             Service<IShopItemsManager>::get().SaveShopItemsToJSON();
         },
         [](T& t)
         {
             t.gameSeconds(0.6);
             // Stage 1 is paid for here, on the way; only the basher's tap on stage 2 is the
             // action.
             t.tapAndWait(kBlockade + "/Stage1/UnblockButton");
         },
         [](T& t) { t.tapAndWait(kBlockade + "/Stage2/BlockadeBasherButton"); },
         [](T& t) { return t.wallet() + ", " + t.floors() + ", " + t.blockade(); }},
        {"CollectingAStoryQuest", [](T& t) { t.setFloors(12); },
         [](T& t) { t.openScreen("Game_UI/QuestButton", QuestPanelController::kSceneName); },
         [](T& t) { t.tapAndWait(kStoryCollect, 0.1); },
         [](T& t)
         {
             return t.wallet() + ", story quest " +
                    std::to_string(QuestManager::storyQuestCounter(GameManager::Location::Location1)) +
                    ", first quest finished " +
                    std::to_string(engine::PlayerPrefs::GetInt(QuestManager::kFirstQuestFinishedKey));
         }},
        // Positions 1, 1, 0, 0 of the rarities left: a rare chest, an epic card set, a common
        // power-up and legendary instant cash (see the mystery gift's test).
        {"ClaimingTheMysteryGift",
         [](T& t)
         {
             // Seven finished days make the seventh gift claimable; its object is named 6, as the
             // rewards panel counts from 0.
             t.setFloors(7);
             DailyQuestManager::statics().daysWithAllQuestsFinished = 7;
         },
         [](T& t)
         {
             t.openScreen("Game_UI/QuestButton", QuestPanelController::kSceneName);
             t.gameSeconds(0.7);
         },
         [](T& t)
         {
             // Scripted directly before the tap so that no earlier draw uses up the four values,
             // and cleared after it so that later draws are not affected. Without fixed draws the
             // gifts would differ between runs and the strings could not be compared.
             t.engine->random().script({1, 1, 0, 0});
             t.tapAndWait(std::string(QuestPanelController::kPanelPath) + "/DailyQuests/BottomBar/RewardsPanel/6", 0.1);
             t.engine->random().clearScript();
         },
         [](T& t)
         {
             std::string days;
             for (int32_t day : DailyQuestManager::statics().daysCollected)
                 days += " " + std::to_string(day);
             return t.wallet() + ", gift days collected" + days;
         }},
        {"CollectingADailyQuest", [](T& t) { t.setFloors(7); },
         [](T& t)
         {
             IdleQuestCounters::getBoostCounterForProduction() = {5}; // the boost videos' task fulfilled
             t.openScreen("Game_UI/QuestButton", QuestPanelController::kSceneName);
             t.gameSeconds(0.7);
         },
         [](T& t)
         {
             // The place of the boost task among the active quests is looked up instead of
             // assumed. Positions count from 0 and the boxes from 1, so position 2 taps
             // ContentBox03.
             int position = 0;
             for (const Quest& quest : DailyQuestManager::statics().allActiveRandomQuests)
                 if (quest.questTask.taskType == TaskType::SPECIAL_BOOST_PRODUCTION)
                     position = quest.positionInActiveQuests;
             t.tapAndWait(std::string(QuestPanelController::kPanelPath) +
                              "/DailyQuests/Scroll View/Viewport/Content/ContentBox0" + std::to_string(position + 1) +
                              "/RunningQuest/CompleteButton",
                          0.1);
         },
         [](T& t)
         {
             return t.wallet() + ", daily quests fulfilled " +
                    std::to_string(DailyQuestManager::statics().questFulFilledLastDay);
         }},
        {"SellingAManagerForHalfItsPrice",
         [](T& t)
         {
             // Exactly the price of the three hires below: 100 + 200 + 400 = 700.
             t.game().setCashMoney(GameManager::Location::Location1, IdleNumber(700.0));
             t.gameSeconds(0.6);
             t.openScreen(kFloorGrid + "/Floor -1/Manager", "RecruitManagerScene");
             for (int hire = 0; hire < 3; ++hire) // 100, 200, 400
                 t.tapAndWait(kRecruit + "/HireManagerPanel/HireButton");
         },
         [](T& t)
         {
             // The screen is opened again because this run starts from the saved game, not from
             // the screen where setup hired.
             t.gameSeconds(0.6);
             t.openScreen(kFloorGrid + "/Floor -1/Manager", "RecruitManagerScene");
             t.tapAndWait(t.sellButtonOfNewest());
         },
         [](T& t) { t.tapAndWait("RecruitCanvas/SafeAreaPanel/SellManagerPanel/Window/SellButton50Percent"); },
         [](T& t) { return t.wallet() + ", " + t.floors(); }},
        // With remove-ads owned the Don's bonus comes at once, without a video.
        {"TakingTheDonsChest",
         [](T&)
         {
             ShopItemsManager::state().removeAds = true;
             Service<IShopItemsManager>::get().SaveShopItemsToJSON();
         },
         [](T& t)
         {
             // Fixes the bonus on offer, so that each run gives the same reward and the states
             // stay comparable.
             engine::PlayerPrefs::SetString(DonBonus::kBonusPref, "Chest");
             engine::PlayerPrefs::SetInt(DonBonusController::kEpicDonPref, 0);
             SceneChangeManager::find()->LoadSceneAdditive(DonPanelController::kSceneName);
             t.frames(engine::SceneManager::kPrepareFrames + 3);
             t.gameSeconds(0.6);
         },
         [](T& t) {
             t.tapAndWait(std::string("DonBonusCanvas/SafeAreaPanel/DonBonusPanel/") +
                          DonPanelController::kBonusButtonObject);
         },
         [](T& t) { return t.wallet() + ", Don's bonuses " + std::to_string(DonBonus::getDonBoostCounter()); }},
        {"OpeningACardSet", [](T&) { Service<IPosterCardSets>::get().addNewPosterCardSet(CardSetRarity::COMMON); },
         [](T& t)
         {
             t.openScreen("Game_UI/ChestInventory", ChestInventoryController::kSceneName);
             t.tapAndWait(std::string(kInventory) + "CardSetTab");
         },
         [](T& t) { t.tapAndWait(std::string(kInventory) + "CardPackPrefab", 1.3); },
         [](T& t) { return t.wallet() + ", poster cards " + t.fileDigest("PosterCards.dat"); }},
        {"APrestigeOfA1",
         [](T& t)
         {
             // Raises floor 1 above its starting level, so that the prestige's effect on it shows
             // in the state.
             t.floor(1).getIdleManagerIdle()->idleLevel = 9;
             t.game().setCashMoney(GameManager::Location::Location1, IdleNumber(3e22));
         },
         [](T& t)
         {
             // LoadSceneAndStartDialog gives a routine that has to be started and then needs
             // frames to advance; "A1" is handed on to the dialog.
             SceneChangeManager* scenes = SceneChangeManager::find();
             scenes->startRoutine(scenes->LoadSceneAndStartDialog<void, std::string>("PrestigeScene", "A1"));
             t.frames(engine::SceneManager::kPrepareFrames + 3);
             t.gameSeconds(0.6);
         },
         [](T& t)
         {
             t.tapAndWait("PrestigeCanvas/SafeAreaPanel/PrestigePanel/PrestigeButton", 0.1);
             t.frames(engine::SceneManager::kPrepareFrames + 4);
         },
         [](T& t)
         {
             return t.wallet() + ", " + t.floors() + ", prestige " +
                    std::to_string(GameSceneManager::find()->GetPrestigeCounter("A1")) + ", floor 1 level " +
                    std::to_string(t.floor(1).getIdleLevel());
         }},
        {"BuyingTheLaundromatOnTheMap",
         [](T& t) { t.game().setCashMoney(GameManager::Location::Location1, IdleNumber(1e20)); },
         [](T& t)
         {
             t.openScreen("Game_UI/Bottom/MapSymbol", "MapScene");
             t.tapAndWait("Canvas/MapController/Location1/Map/B1");
         },
         [](T& t)
         {
             t.tapAndWait("Canvas/Dialog/unlockPanel/UnlockButton", 0.1);
             t.frames(engine::SceneManager::kPrepareFrames + 3);
         },
         [](T& t) { return t.wallet() + ", " + t.floors() + ", businesses " + t.businesses(); }},
        {"UnlockingTheSkillTree",
         [](T& t) { t.game().setCashMoney(GameManager::Location::Location1, IdleNumber(3e18)); },
         [](T& t)
         {
             t.openScreen("Game_UI/Bottom/MapSymbol", "MapScene");
             t.tapAndWait("Background Bottom/Bottom/SkilltreeButton");
             t.tapAndWait("Canvas/WORLDMAP/Scroll View/Viewport/Content/WorldMapPanel/UnlockSkilltreePanel");
         },
         [](T& t) { t.tapAndWait("Canvas/SkilltreeDialog/unlockPanel/UnlockButton", 0.1); },
         [](T& t)
         {
             // Read from the saved file, not from the tree in memory. A missing file reads "no
             // file", and a file without isLocked counts as locked.
             const nlohmann::json tree = t.savedFile("Skilltree.dat");
             return t.wallet() + ", " + t.floors() + ", tree locked " +
                    (tree.is_object() ? tree.value("isLocked", true) ? "yes" : "no" : "no file");
         }},
        {"ABossMoneyDeliveryCollected",
         [](T&)
         {
             const int64_t now = engine::DeviceClock::now();
             // Both dates derive from one reading of the clock. With one 7 days ahead and the
             // other 3 days back a payment is due, and the panel appears without a tap: the next
             // step only runs frames.
             ShopItemsManager::state().bossMoneyDeliveries = {BossMoneyDelivery(
                 now + 7 * LocalDate::kTicksPerDay, now - 3 * LocalDate::kTicksPerDay, 50, false, false)};
             Service<IShopItemsManager>::get().SaveShopItemsToJSON();
         },
         [](T& t) { t.frames(engine::SceneManager::kPrepareFrames + 3); },
         [](T& t)
         {
             t.tapAndWait(std::string("BossMoneyDeliveryCanvas/SafeAreaPanel/BossMoneyDeliveryPanel/") +
                          BossMoneyDeliveryPanelController::kCollectButtonObject);
         },
         [](T& t)
         {
             // The list may be empty, and deliveries[0] would then be undefined behaviour, hence
             // the "never" case.
             const std::vector<BossMoneyDelivery>& deliveries = ShopItemsManager::state().bossMoneyDeliveries;
             return t.wallet() + ", last paid " +
                    (deliveries.empty() ? std::string("never") : std::to_string(deliveries[0].lastDate));
         }}};
    // The revolver's ticket offer and the shop's skill points for boss money.
    list.push_back({"TicketOfferForBossMoney", [](T&) { T::setBossMoney(1500); },
                    [](T& t)
                    {
                        t.openRevolver();
                        t.tapScreen("TopNav/OfferButton");
                    },
                    [](T& t) { t.tapScreen("TicketOffer/Content/BMButton"); }, [](T& t) { return t.wallet(); }, true});
    list.push_back({"TenChicagoSkillPointsInTheShop", [](T&) { T::setBossMoney(2000); },
                    [](T& t)
                    {
                        t.openScreen("Game_UI/Bottom/ShopSymbol", "ShopScene");
                        // The section has to be scrolled to before the button inside it is tapped.
                        t.scrollShopTo("SkillPoints");
                        t.tapAndWait(kShopList + "SkillPoints/x10ChicagoSkillPoint/ButtonBossMoney");
                    },
                    [](T& t) { t.tapAndWait(kShopView + "/ConfirmPurchasePanelChicagox10SkillPoint/Content/Button"); },
                    [](T& t)
                    {
                        // Chicago's points are kept under Blue, whereas the New York flows of
                        // ActionKillSpendsTest.cpp use Red.
                        return t.wallet() + ", Chicago points " +
                               std::to_string(
                                   SkillTreeManager::Instance()->getSkillpoints(SkilltreeInfo::SkillColors::Blue));
                    }});
    // The calendar's days of boss money, a boost, a ticket, a chest and a card set.
    for (int day : {1, 3, 4, 5, 9})
        list.push_back(
            {"CalendarDay" + std::to_string(day),
             [day](T& t)
             {
                 // One second more than a day (86400 + 1) since the last claim, with day - 1
                 // rewards already taken: for day 4, three are taken and the fourth is open. The
                 // lambda captures day by value because it runs long after the loop has ended.
                 t.lastClaimBefore(86401.0, day - 1);
                 // Puts the preferences on disk, where a restarted game reads them.
                 engine::PlayerPrefs::Save();
             },
             [](T& t)
             { t.openScreen(std::string("Game_UI/") + DailyRewardGlow::kObjectName, DailyReward::kSceneName); },
             [](T& t) { t.tapAndWait(kCalendar + "/ClaimButton", 0.1); },
             [](T& t)
             {
                 return t.wallet() + ", calendar day " +
                        std::to_string(engine::PlayerPrefs::GetInt(DailyReward::kNumberOfRewardsKey));
             }});
    return list;
}

// The flow's name becomes the test's name, so googletest needs it to be unique within this list
// and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Flows, ActionKillTest, ::testing::ValuesIn(flows()),
                         [](const ::testing::TestParamInfo<KillFlow>& param) { return param.param.name; });

} // namespace
