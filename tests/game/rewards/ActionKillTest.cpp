// A player's action that pays or charges, killed after each step of its commit: the game runs the
// action in a child process (the real business scene, taps by path) that is killed with SIGKILL
// after the n-th file written or renamed, for every n; a restart then finds the action's whole set
// of files from before or from after it, never a cost without its reward, a reward without its
// cost, or a reward twice.
#include "game/rewards/RevolverFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IBoostManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/IInstantCashManager.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/LocalDate.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/online/PlayerProfileController.h"
#include "game/progression/BossMoneyDeliveryPanelController.h"
#include "game/progression/CorvasoClubPanelController.h"
#include "game/progression/DonBonus.h"
#include "game/progression/DonBonusController.h"
#include "game/progression/DonPanelController.h"
#include "game/progression/RecruitManagerPanelController.h"
#include "game/progression/SkillTreeManager.h"
#include "game/rewards/ChestInventoryController.h"
#include "game/rewards/DailyQuestManager.h"
#include "game/rewards/DailyReward.h"
#include "game/rewards/DailyRewardGlow.h"
#include "game/rewards/QuestManager.h"
#include "game/rewards/QuestPanelController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/simulation/IdleQuestCounters.h"
#include "support/CasePrinter.h"
#include "support/KilledChild.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace
{
namespace fs = std::filesystem;
class ActionKillTest;

/// A flow: what the saved game holds before it (setup, then the game quits), the untracked taps of
/// each run that lead to the action, the action, and what a restarted game shows of its files.
struct KillFlow
{
    std::string name;
    std::function<void(ActionKillTest&)> setup;
    std::function<void(ActionKillTest&)> prepare;
    std::function<void(ActionKillTest&)> act;
    std::function<std::string(ActionKillTest&)> state;
    /// With the revolver's stand-ins (the first story quest done, spin records kept).
    bool withRevolver = false;
};

void PrintTo(const KillFlow& flow, std::ostream* out)
{
    testsupport::printCase(out, flow.name);
}

constexpr const char* kInventory = "ChestUICanvas/SafeAreaPanel/";
const std::string kCalendar = DailyReward::kWindowPath;
const std::string kRecruit = "RecruitCanvas/SafeAreaPanel/RecruitManagerPanel";
const std::string kStoryCollect = std::string(QuestPanelController::kPanelPath) +
                                  "/DailyQuests/Scroll View/Viewport/Content/ContentBox01/RunningQuest/CompleteButton";
const std::string kFloorDialog = "PanelCanvas/SafeAreaPanel/LevelPopupPanel/UpgradeFactorPanel/";
const std::string kFloorGrid = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid";
const std::string kBlockade = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/Blockade";
const std::string kShopView = "ShopCanvas/SafeAreaPanel/ShopPanel/Scroll View";
const std::string kShopList = kShopView + "/Viewport/Content/";
constexpr int kMostSteps = 64;

class ActionKillTest : public RevolverFixture, public ::testing::WithParamInterface<KillFlow>
{
public:
    using BusinessSceneFixture::cash;
    using BusinessSceneFixture::floor;
    using BusinessSceneFixture::game;
    using BusinessSceneFixture::savedFile;
    using EngineFixture::engine;
    using EngineFixture::frames;
    using EngineFixture::gameSeconds;
    using RevolverFixture::buy;
    using RevolverFixture::next;
    using RevolverFixture::openRevolver;
    using RevolverFixture::playRound;
    using RevolverFixture::setBossMoney;
    using RevolverFixture::shoot;
    using RevolverFixture::tapScreen;

    /// What the player owns, as the restarted game shows it.
    std::string wallet()
    {
        std::ostringstream out;
        const ChestInfo chests = Service<IChestManager>::get().getChestInfo();
        const IPosterCardSets& sets = Service<IPosterCardSets>::get();
        out << "boss money " << GameManager::getBossMoney() << ", spins " << spinsAvailable() << ", tickets "
            << Service<IShopItemsManager>::get().getRevolverTickets() << ", chests " << chests.CommonChests << "/"
            << chests.RareChests << "/" << chests.EpicChests << "/" << chests.LegendaryChests << ", card sets";
        for (CardSetRarity rarity :
             {CardSetRarity::COMMON, CardSetRarity::RARE, CardSetRarity::EPIC, CardSetRarity::LEGENDARY})
            out << " " << sets.grantedCardSets(rarity);
        out << ", boosts";
        for (const BoostInfo& boost : Service<IBoostManager>::get().availableBoostsList())
            out << " " << boost.name << "x" << boost.amount;
        out << ", instant cash";
        for (const InstantCash& item : Service<IInstantCashManager>::get().availableItemsList())
            out << " " << item.name << "x" << item.amount;
        out << ", cards " << cardList();
        return out.str();
    }
    /// The business's floors, floor 1's managers and the cash.
    std::string floors()
    {
        int unlocked = 0;
        for (const FloorIdleProps& record : idle().HellIdles)
            unlocked += record.unlocked ? 1 : 0;
        return "floors " + std::to_string(unlocked) + ", floor 1 managers " +
               std::to_string(floor(1).getIdleManagerIdle()->GetManagerList().size()) + ", cash " +
               std::to_string(cash());
    }
    /// The blockade's stage and the bashers owned.
    std::string blockade()
    {
        return "blockade stage " + std::to_string(GameSceneManager::find()->getBlockadeStage()) + ", bashers " +
               std::to_string(Service<IShopItemsManager>::get().getBlockadeBashers());
    }
    /// Floors 1 to 5 bought: the blockade of floor 6 shows at the next start.
    void unlockFiveFloors()
    {
        for (size_t i = 0; i < 5; ++i)
            idle().HellIdles[i].unlocked = true;
    }
    /// A1 has `count` floors unlocked, live and in its record (the story quests read both).
    void setFloors(int count)
    {
        for (size_t i = 0; i < idle().HellIdles.size(); ++i)
            idle().HellIdles[i].unlocked = static_cast<int>(i) < count;
        game().updateCurrentSceneInfo(nullptr);
    }
    /// The sell button of floor 1's newest manager in the open recruit dialog, its tab shown (newest first).
    std::string sellButtonOfNewest()
    {
        auto& dialog = *engine::GameObject::find(kRecruit)->getComponent<RecruitManagerPanelController>();
        dialog.OnEffectButtonClicked(floor(1).getIdleManagerIdle()->GetManagerList().back().effectType);
        for (const char* view : RecruitManagerPanelController::kScrollViews)
        {
            engine::GameObject* grid =
                engine::GameObject::find(kRecruit + "/UnassignedManagerPanel/" + view + "/Viewport/PanelGrid");
            if (grid && grid->activeInHierarchy() && grid->childCount() > 0)
                return grid->child(0)->path() + "/SellButton";
        }
        return "<no shown manager>";
    }
    /// A digest of a save file's record (none when it does not read).
    std::string fileDigest(const std::string& name) const
    {
        const nlohmann::json file = savedFile(name);
        return file.is_object() ? std::to_string(std::hash<std::string>{}(file.dump())) : std::string("none");
    }
    /// The businesses of the game save's records.
    std::string businesses() const
    {
        std::string ids;
        const nlohmann::json save = gameSave();
        for (const nlohmann::json& record : save.value("savedSceneInfos", nlohmann::json::array()))
            ids += " " + record.value("SceneId", std::string("?"));
        return ids;
    }
    /// The card file's records and their levels.
    std::string cardList() const
    {
        const nlohmann::json file = savedFile("CardList.dat");
        if (!file.is_object())
            return "none";
        int records = 0, levels = 0;
        for (const char* list : {"savedCardList", "savedCardsWithoutCopies"})
            for (const nlohmann::json& card : file.value(list, nlohmann::json::array()))
                ++records, levels += card.value("level", 0);
        return std::to_string(records) + " of levels " + std::to_string(levels);
    }

    void openScreen(const std::string& button, const std::string& scene)
    {
        ASSERT_TRUE(tap(button).clicked()) << button;
        for (int i = 0; i < 100 && !sceneLoaded(scene); ++i)
            frames(1);
        ASSERT_TRUE(sceneLoaded(scene));
        gameSeconds(0.6); // past the click debounce
    }
    void tapAndWait(const std::string& path, double seconds = 0.6)
    {
        EXPECT_TRUE(tap(path).clicked()) << path;
        gameSeconds(seconds);
    }
    /// Scrolls the shop's list so that the section's top lies at the view's top, as far as it goes.
    void scrollShopTo(const std::string& section)
    {
        auto* scroll = engine::GameObject::find(kShopView)->getComponent<engine::ScrollRect>();
        auto* rect = engine::GameObject::find(kShopList + section)->getComponent<engine::RectTransform>();
        const float top = -rect->anchoredPosition().y - rect->sizeDelta().y / 2.f;
        scroll->content()->setAnchoredPosition(scroll->clampedPosition({0.f, top}));
        frames(2);
    }
    void lastClaimBefore(double secondsAgo, int numberOfRewards)
    {
        const int64_t ticks = engine::DeviceClock::now() - engine::DeviceClock::ticksFromSeconds(secondsAgo);
        engine::PlayerPrefs::SetString(DailyReward::kLastButtonClickKey, std::to_string(ticks));
        engine::PlayerPrefs::SetInt(DailyReward::kNumberOfRewardsKey, numberOfRewards);
    }

protected:
    /// Ends the game as a kill does: nothing saved on the way out.
    void stopGame()
    {
        if (!engine)
            return;
        uninstall();
        engine.reset();
    }
    /// Starts the game on the data folder and opens the business.
    void startGame()
    {
        stopGame();
        restartEngine(false);
        prepareEngine();
        if (GetParam().withRevolver)
            startBusiness();
        else
            openBusiness();
    }
    void keepSavedGame()
    {
        engine->quit();
        stopGame();
        fs::copy(dataDir.path(), saved.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    void restoreSavedGame()
    {
        for (const auto& entry : fs::directory_iterator(dataDir.path()))
            fs::remove_all(entry.path());
        fs::copy(saved.path(), dataDir.path(), fs::copy_options::recursive);
    }
    /// The state a restart finds after a run from the saved game: the flow's taps up to the action,
    /// then (with `act`) the action, killed after the `killAfter`-th commit step of it (0: never).
    std::string runFromSavedGame(bool act, int killAfter, bool& killed)
    {
        const KillFlow& flow = GetParam();
        stopGame();
        restoreSavedGame();
        killed = testsupport::KilledChild::run(killAfter,
                                               [&](const testsupport::KilledChild::Arm& arm)
                                               {
                                                   startGame();
                                                   flow.prepare(*this);
                                                   if (!act)
                                                       return;
                                                   arm();
                                                   flow.act(*this);
                                               });
        startGame();
        return flow.state(*this);
    }

    testsupport::ScratchFolder saved;
};

TEST_P(ActionKillTest, AKillAfterAnyCommitStepLeavesTheWholeActionBeforeOrAfter)
{
    const KillFlow& flow = GetParam();
    startGame();
    flow.setup(*this);
    keepSavedGame();
    bool killed = false;
    const std::string before = runFromSavedGame(false, 0, killed);
    const std::string after = runFromSavedGame(true, 0, killed);
    ASSERT_NE(before, after) << "the action changes what the player owns";
    std::vector<std::string> found;
    for (int step = 1; step <= kMostSteps; ++step)
    {
        std::string state = runFromSavedGame(true, step, killed);
        if (!killed)
            break;
        found.push_back(std::move(state));
    }
    ASSERT_FALSE(found.empty()) << "the action commits its files";
    bool committed = false;
    for (size_t i = 0; i < found.size(); ++i)
    {
        SCOPED_TRACE("killed after commit step " + std::to_string(i + 1));
        EXPECT_TRUE(found[i] == before || found[i] == after)
            << found[i] << "\n  before: " << before << "\n  after:  " << after;
        EXPECT_FALSE(committed && found[i] == before) << "a step after the commit found the action undone";
        committed = committed || found[i] == after;
    }
    EXPECT_EQ(found.back(), after) << "a kill during the wait for the disk leaves the action done";
}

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
             t.openRevolver();
             t.tapScreen("BuyButton1xTicket");
         },
         [](T& t) { t.tapScreen("ConfirmPanelTicket/ConfirmButton"); }, [](T& t) { return t.wallet(); }, true},
        // Three players invited: the first referral reward, a boost, and the count of rewards taken.
        {"CollectingAReferralReward",
         [](T& t)
         {
             engine::PlayerPrefs::SetString("userid", "1234");
             SecurePlayerPrefs::SetString("secret", "s3cret");
             t.frames(3); // the profile is made
             PlayerProfileController& profile = *PlayerProfileController::find();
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
             t.openScreen("Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid/Floor -1/LevelButton",
                          "LevelScene");
         },
         [](T& t) { t.tapAndWait(kFloorDialog + "UpgradeButton"); },
         [](T& t)
         {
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
             return t.wallet() + ", club collected " +
                    std::to_string(ShopItemsManager::state().timeSinceLastLoginCorvasoClub);
         }},
        {"PayingTheBlockadeOfFloor6",
         [](T& t)
         {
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
             t.game().setCashMoney(GameManager::Location::Location1, IdleNumber(700.0));
             t.gameSeconds(0.6);
             t.openScreen(kFloorGrid + "/Floor -1/Manager", "RecruitManagerScene");
             for (int hire = 0; hire < 3; ++hire) // 100, 200, 400
                 t.tapAndWait(kRecruit + "/HireManagerPanel/HireButton");
         },
         [](T& t)
         {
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
             t.floor(1).getIdleManagerIdle()->idleLevel = 9;
             t.game().setCashMoney(GameManager::Location::Location1, IdleNumber(3e22));
         },
         [](T& t)
         {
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
             const nlohmann::json tree = t.savedFile("Skilltree.dat");
             return t.wallet() + ", " + t.floors() + ", tree locked " +
                    (tree.is_object() ? tree.value("isLocked", true) ? "yes" : "no" : "no file");
         }},
        {"ABossMoneyDeliveryCollected",
         [](T&)
         {
             const int64_t now = engine::DeviceClock::now();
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
                        t.scrollShopTo("SkillPoints");
                        t.tapAndWait(kShopList + "SkillPoints/x10ChicagoSkillPoint/ButtonBossMoney");
                    },
                    [](T& t) { t.tapAndWait(kShopView + "/ConfirmPurchasePanelChicagox10SkillPoint/Content/Button"); },
                    [](T& t)
                    {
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
                 t.lastClaimBefore(86401.0, day - 1);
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

INSTANTIATE_TEST_SUITE_P(Flows, ActionKillTest, ::testing::ValuesIn(flows()),
                         [](const ::testing::TestParamInfo<KillFlow>& param) { return param.param.name; });

} // namespace
