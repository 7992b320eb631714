#pragma once
// The seven daily quests and the seven-day track, on "Scripts" of every business scene. Each day
// (local calendar; a stored day in a later month than today also starts a new one) the seven pool
// tasks are shuffled and dealt to the positions 1 to 7; each counts one kind of game action from
// the day's start. A finished quest shows the HUD's exclamation mark (under "QuestButton") or, in
// the open "QuestScene", its collect button; collecting pays seconds of the city's idle cash or boss
// money, and the next check deals the filler (never finished, shown as done) into its place. Seven
// collections in a day make a finished day; finished days in a row (F) open the track's slots 0 to 5,
// each a blockade basher once, and slot 6, the mystery gift. A day with fewer breaks the streak: the
// unclaimed bashers are paid at the next opening and the track starts again.
//
// Start-up runs in awake, after the scene's QuestManager has read the quest file. The check runs on
// a 0.3 s tick. Every collect and claim writes the files it changed at once. The quest screen's
// DailyQuestPanelController shows this state and brings the player's taps here.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/IDailyQuestManager.h"
#include "game/foundation/TickTimer.h"
#include "game/rewards/DailyQuestState.h"
#include "game/rewards/DailyRewardMysteryBoost.h"

#include <array>
#include <string>
#include <vector>

class DailyQuestManager : public engine::Component, public IDailyQuestManager
{
public:
    static constexpr int kQuests = 7;
    static constexpr int kTrackSlots = 7;
    /// The slot of the mystery gift; the others pay a blockade basher.
    static constexpr int kGiftSlot = 6;
    static constexpr int kFillerIndicator = 99;
    static constexpr int kPoolQuestId = 99999;
    static constexpr int kFillerQuestId = 999;
    /// A task's reward kind: seconds of idle cash, or boss money.
    static constexpr int kCashReward = 1;
    static constexpr int kBossMoneyReward = 2;
    static constexpr const char* kBasherFlagKey = "BasherFlag";
    /// The daily quests' part of the quest screen's window.
    static constexpr const char* kDailyQuestsPath = "DailyQuests";
    using Rarity = DailyRewardMysteryBoost::Rarity;

    static DailyQuestState& statics() { return dailyQuestState(); }
    /// The DailyQuestManager on the active object "Scripts", or nullptr.
    static DailyQuestManager* find();
    /// The pool of seven tasks, in its table order.
    static const std::vector<QuestTask>& allRandomTasks();
    /// A new random order of the pool.
    static std::vector<QuestTask> shuffledPool();
    /// The filler dealt once the seven pool tasks are out.
    static QuestTask fillerTask();

    // IDailyQuestManager.
    bool randomQuestRequiresDiamondsSpent() const override { return statics().randomQuestRequiresDiamondsSpent; }
    void setJustOpenedQuestScene() override { statics().justOpenedQuestScene = true; }
    std::vector<int> getTaskTypesOfRandomQuest() const override;
    std::vector<int> allActiveRandomQuestTasks() const override;
    std::vector<int> specialIndicatorsOfActiveTasks(int taskType) const override;

    static std::vector<Quest>& getActiveRandomQuests() { return statics().allActiveRandomQuests; }
    static bool getStatusOfTask(const QuestTask& task) { return task.fulfilled; }
    static IdleNumber getSavedCashMoney() { return statics().savedCashmoneyWhenUpgrading; }
    /// A positive value adds; zero or less resets it to 0.
    static void setOrAddSavedCashMoney(const IdleNumber& value);

    /// The day reset when the stored day is over (or lies in a later month); true when it ran.
    bool resetDailyQuests();
    /// Seven active quests are shown (or offered); any other list is dealt anew at 1 to 7.
    void initializeQuests();
    /// Deals the next pool task (or, from the seventh on, the filler) to the position.
    void createNewRandomQuest(int position, bool rerolled = false);
    /// Re-reads the task's value where it counts; sets `fulfilled` once it reaches the target.
    bool getFulfilledStatusOfThisTask(QuestTask& task) const;
    /// The value the task counts, from the game's counters.
    static IdleNumber getValueForTask(const QuestTask& task);
    /// The check of every active quest (on the tick).
    void checkIfQuestWasFulfilled();
    /// The active quest at the position (1 to 7), or nullptr.
    const Quest* questAt(int position) const;
    /// Pays the quest at the position once and marks it collected (the collect button); false
    /// when nothing was paid (debounced, unknown, not finished or collected already).
    bool collectReward(int position);
    /// The cash a quest paying idle time pays: its seconds of the idle cash taken at the opening.
    IdleNumber rewardCash(const QuestTask& task) const;
    /// A basher slot's claim: once, debounced, for R <= n < F, n unclaimed; true when paid.
    bool onBlockadeBasherButtonClicked(int buttonNumber);
    /// Bashers paid for a broken streak at the last opening and not shown yet (0: none); asking
    /// clears them.
    int takeBasherNotice();
    /// Opens the screen where the task is done (a tap on a running box).
    void goToQuest(int taskType);

    // The mystery gift of slot 6 (DailyQuestManagerGift.cpp): four rewards at once, a chest, a card set,
    // a power-up and instant cash in this order, whose rarities are the four rarities in random order.
    /// Slot 6 can be claimed: seven finished days in a row and the gift not claimed in this streak.
    static bool mysteryGiftReady();
    /// The claim of slot "6": once per streak (debounced); grants the gift, writes the quest file and the
    /// game save and answers the gift granted (empty: nothing granted).
    std::vector<DailyRewardMysteryBoost> getMysteryBoost();
    /// A new gift: one entry per kind, each with a rarity still left in the list.
    std::vector<DailyRewardMysteryBoost> drawMysteryGift();
    /// The i-th entry of the gift being drawn.
    DailyRewardMysteryBoost getDailyRewardMysteryBoost(int i);
    static void getRewards(const std::vector<DailyRewardMysteryBoost>& gift);
    static void getSingleReward(Rarity rarity, RewardType kind);
    static void getChestReward(Rarity rarity);
    /// The poster rarity of the same rank: COMMON for Common ... LEGENDARY for Legendary.
    static void getCardSetReward(Rarity rarity);
    static void getPowerUpReward(Rarity rarity);
    static void getInstantCashReward(Rarity rarity);
    /// i for 1 to 3, 0 for any other value.
    static int getRarityType(int i);

    /// The city's idle cash per second, taken when the quest screen opens.
    IdleNumber currentIdleCash{0.0};
    /// The quest screen shows the quests (its controller says so): a finished quest is offered
    /// there instead of by the HUD's mark.
    bool questSceneOpen = false;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    Quest* activeQuestAt(int position);
    /// The opening of the quest screen: the day's reset, the idle cash of the rewards, seven quests
    /// dealt and the bashers of a broken streak paid.
    void openQuestScene();
    void resetCounter(const QuestTask& task);
    void payReward(const QuestTask& task);
    void saveFiles(bool gameSave);
    void payBasherFlag();
    void showExclamationMark(bool shown) const;

    std::vector<int> rewardIndexList{0, 1, 2, 3};
    static constexpr std::array<RewardType, 4> _rewardTypes{RewardType::Chest, RewardType::CardSet, RewardType::PowerUp,
                                                            RewardType::InstantCash};
    TickTimer _tick{0.3f};
    int _basherNotice = 0;
    engine::Ref<engine::GameObject> exclamationMark;
};
