#pragma once
// The fixture of the kill tests: a flow of the player (KillFlow) is run in a child process that is
// killed after a chosen step of the files it commits, and a restarted game shows what it left.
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
#include "platform/sdk/PurchaseLedger.h"
#include "support/CasePrinter.h"
#include "support/KilledChild.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace killtest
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

inline void PrintTo(const KillFlow& flow, std::ostream* out)
{
    testsupport::printCase(out, flow.name);
}

inline constexpr const char* kInventory = "ChestUICanvas/SafeAreaPanel/";
inline const std::string kCalendar = DailyReward::kWindowPath;
inline const std::string kRecruit = "RecruitCanvas/SafeAreaPanel/RecruitManagerPanel";
inline const std::string kStoryCollect =
    std::string(QuestPanelController::kPanelPath) +
    "/DailyQuests/Scroll View/Viewport/Content/ContentBox01/RunningQuest/CompleteButton";
inline const std::string kFloorDialog = "PanelCanvas/SafeAreaPanel/LevelPopupPanel/UpgradeFactorPanel/";
inline const std::string kFloorGrid = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/HellFloorgrid";
inline const std::string kBlockade = "Canvas/ScrollView/ScrollContents/House/Hell/HellContent/Blockade";
inline const std::string kShopView = "ShopCanvas/SafeAreaPanel/ShopPanel/Scroll View";
inline const std::string kShopList = kShopView + "/Viewport/Content/";
inline constexpr int kMostSteps = 64;

class ActionKillTest : public RevolverFixture, public ::testing::WithParamInterface<KillFlow>
{
public:
    using BusinessSceneFixture::cash;
    using BusinessSceneFixture::floor;
    using BusinessSceneFixture::game;
    using BusinessSceneFixture::hireManagers;
    using BusinessSceneFixture::savedFile;
    using BusinessSceneFixture::sceneLoaded;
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
    /// The store's own file: its unconfirmed purchases and the products owned.
    std::string storeFile() const
    {
        std::ifstream in(dataDir.path() / platform::PurchaseLedger::kFileName);
        const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        if (!file.is_object())
            return "none";
        return "pending " + file.value("pending", nlohmann::json::array()).dump() + ", owned " +
               file.value("owned", nlohmann::json::array()).dump();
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

} // namespace killtest
