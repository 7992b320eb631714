/*
 * Deals daily quests from a shuffled pool, measures them against counters that other systems keep,
 * and pays for finished quests and for streaks of full days. The progress lives in statics()
 * rather than in members, which is why awake deals only when it finds nothing there.
 * resetDailyQuests begins a new day and openQuestScene deals its quests. From then on update
 * measures them at intervals: a quest has to be marked fulfilled by that check before
 * collectReward pays it, and a collected one is replaced at a later check.
 */
#include "game/rewards/DailyQuestManager.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/IdleCashProgressController.h"
#include "game/foundation/LocalDate.h"
#include "game/foundation/Service.h"
#include "game/progression/DonBonus.h"
#include "game/rewards/DailyReward.h"
#include "game/rewards/QuestManager.h"
#include "game/simulation/IdleManager.h"

#include <algorithm>
#include <utility>

namespace
{
using T = TaskType;
using D = DifficultyLevel;

QuestTask poolTask(const char* description, TaskType type, int needed, DifficultyLevel difficulty, int indicator,
                   const char* scene, int rewardType, int amount)
{
    return QuestTask(IdleNumber(static_cast<double>(needed)), IdleNumber(0.0), false, description, difficulty, type,
                     indicator, scene, rewardType, amount);
}

} // namespace

DailyQuestManager* DailyQuestManager::find()
{
    engine::GameObject* scripts = engine::GameObject::find(GameManager::kScriptsObject);
    return scripts ? scripts->getComponent<DailyQuestManager>() : nullptr;
}

const std::vector<QuestTask>& DailyQuestManager::allRandomTasks()
{
    // The last two values are the reward type and amount read by payReward: a multiplier of idle
    // cash for kCashReward, a plain sum for kBossMoneyReward. The number after the difficulty is
    // the indicator, which for "OpenChest" selects the chest counter to read.
    static const std::vector<QuestTask> pool{
        poolTask("BoostProduction", T::SPECIAL_BOOST_PRODUCTION, 5, D::NORMAL, 0, "AllScenes", 2, 25),
        poolTask("OpenChest", T::SPECIAL_OPEN_CHESTS, 1, D::HARD, 0, "AllScenes", 1, 1350),
        poolTask("OpenCardPack", T::SPECIAL_OPEN_CARDPACK, 1, D::HARD, 0, "AllScenes", 1, 1800),
        poolTask("GetDonBoost", T::SPECIAL_WATCH_MAOI_BOOST, 5, D::NORMAL, 0, "Production", 2, 25),
        poolTask("UseManagerBoost", T::SPECIAL_ACTIVATE_MANAGER_BOOST, 25, D::EASY, 4, "Production", 1, 1350),
        poolTask("SpendDiamonds", T::SPECIAL_BUY_FOR_GEMS, 100, D::EASY, 0, "AllScenes", 1, 1350),
        poolTask("CollectDailyReward", T::SPECIAL_COLLECT_DAILY_REWARD, 1, D::NORMAL, 0, "AllScenes", 1, 900),
    };
    return pool;
}

std::vector<QuestTask> DailyQuestManager::shuffledPool()
{
    std::vector<QuestTask> pool = allRandomTasks();
    // Shuffles from the end: entry i swaps with a partner from 0 to i, itself included, so each
    // order is equally likely. The upper bound of range is exclusive, hence i + 1. For seven tasks
    // the first partner comes from 0 to 6.
    for (int i = static_cast<int>(pool.size()) - 1; i > 0; --i)
        std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(engine::Random::range(0, i + 1))]);
    return pool;
}

// Fills a place when the day's pool tasks are used up. Its type has no counter, so it measures 0
// against the 10 needed, is never fulfilled and pays nothing.
QuestTask DailyQuestManager::fillerTask()
{
    return poolTask("DoubleOfflineTime", T::NO_RANDOM_QUEST, 10, D::NORMAL, kFillerIndicator, "AllScenes", 0, 0);
}

void DailyQuestManager::setOrAddSavedCashMoney(const IdleNumber& value)
{
    IdleNumber& total = statics().savedCashmoneyWhenUpgrading;
    // A positive value is added, while zero or less clears the total: 50 and then 20 gives 70, and
    // a following 0 gives 0.
    total = value.getValue() > 0.0 ? IdleNumber(total.getValue() + value.getValue()) : IdleNumber(0.0);
}

std::vector<int> DailyQuestManager::getTaskTypesOfRandomQuest() const
{
    // An incomplete deal is reported as no quests at all.
    if (statics().allActiveRandomQuests.size() != static_cast<size_t>(kQuests))
        return {};
    return allActiveRandomQuestTasks();
}

// Yields one entry per matching quest. ChestManager loops over the result, so an empty one means
// that an opened chest is not counted.
std::vector<int> DailyQuestManager::specialIndicatorsOfActiveTasks(int taskType) const
{
    std::vector<int> indicators;
    for (const Quest& quest : statics().allActiveRandomQuests)
        if (static_cast<int>(quest.questTask.taskType) == taskType)
            indicators.push_back(quest.questTask.specialIndicator);
    return indicators;
}

std::vector<int> DailyQuestManager::allActiveRandomQuestTasks() const
{
    std::vector<int> types;
    for (const Quest& quest : statics().allActiveRandomQuests)
        types.push_back(static_cast<int>(quest.questTask.taskType));
    return types;
}

// Start-up.

void DailyQuestManager::awake()
{
    // As the quest manager: a test's stand-in or the leaving scene's manager keeps the answer.
    if (!Service<IDailyQuestManager>::isInstalled())
        Service<IDailyQuestManager>::install(*this);
    DailyQuestState& s = statics();
    // The pool has to exist before quests are dealt, otherwise the deal would consist of fillers.
    if (s.dailyRandomQuests.empty())
        s.dailyRandomQuests = shuffledPool();
    if (s.allActiveRandomQuests.empty())
        initializeQuests();
    resetDailyQuests();
}

void DailyQuestManager::start()
{
    if (engine::GameObject* button = engine::GameObject::find(QuestManager::kQuestButtonPath))
        exclamationMark = button->findChild(QuestManager::kExclamationMark);
    // A business scene started under an open quest screen takes it over.
    if (engine::GameObject::find(kDailyQuestsPath))
        openQuestScene();
}

// The day is checked first, so that yesterday's quests are dropped before initializeQuests decides
// whether a new deal is needed.
void DailyQuestManager::openQuestScene()
{
    resetDailyQuests();
    GameManager* game = GameManager::find();
    IdleCashProgressController* idleCash = IdleCashProgressController::GetInstance();
    // Taken once per opening: cash rewards are computed from this amount and do not follow later
    // income. Without a game or a progress controller it is 0, and so are those rewards.
    currentIdleCash =
        IdleNumber(game && idleCash ? idleCash->getTotalIdleCashForLocation(game->getCurrentLocation()) : 0.0);
    initializeQuests();
    payBasherFlag();
}

// Pays the bashers that resetDailyQuests noted when a streak broke. Deleting the key is what
// limits the payment to one time.
void DailyQuestManager::payBasherFlag()
{
    if (!engine::PlayerPrefs::HasKey(kBasherFlagKey))
        return;
    const int bashers = std::max(engine::PlayerPrefs::GetInt(kBasherFlagKey, 0), 0);
    _basherNotice = bashers;
    Service<IShopItemsManager>::get().addBlockadeBasher(bashers);
    engine::PlayerPrefs::DeleteKey(kBasherFlagKey);
    Service<IShopItemsManager>::get().SaveShopItemsToJSON();
    engine::PlayerPrefs::Save();
}

int DailyQuestManager::takeBasherNotice()
{
    // Reading also clears the number, so a second call gets 0 and the notice is not repeated.
    return std::exchange(_basherNotice, 0);
}

void DailyQuestManager::onDestroy()
{
    Service<IDailyQuestManager>::uninstall(*this);
    // A manager that woke while this one still served left the service alone in awake; it is
    // installed now, so that the quests do not stay without one.
    DailyQuestManager* next = find();
    if (next && next != this && !Service<IDailyQuestManager>::isInstalled())
        Service<IDailyQuestManager>::install(*next);
}

// The day.

bool DailyQuestManager::resetDailyQuests()
{
    const int64_t saved = GameManager::statics().dailyQuestDate;
    const int64_t now = engine::DeviceClock::now();
    if (LocalDate::daysBetween(saved, now) < 1 && LocalDate::MonthDifference(saved, now) < 1)
        return false;
    DailyQuestState& s = statics();
    // Covers the whole pool and not just the dealt quests, so that any task dealt today starts
    // from zero.
    for (const QuestTask& task : s.dailyRandomQuests)
        resetCounter(task);
    s.randomQuestStage = 0;
    if (s.questFulFilledLastDay < kQuests)
    {
        // The streak breaks: the basher slots it opened and that were not claimed are paid at the
        // next opening (the gift slot is no basher).
        const int unclaimed = std::min(s.daysWithAllQuestsFinished, kGiftSlot) - s.rewardsCollected;
        // With 3 full days, a gift slot beyond them and 1 basher claimed, 2 are owed. The number
        // goes to the preferences because the streak fields it is derived from are cleared next.
        if (unclaimed > 0)
            engine::PlayerPrefs::SetInt(kBasherFlagKey, unclaimed);
        s.daysWithAllQuestsFinished = 0;
        s.rewardsCollected = 0;
        s.daysCollected.clear();
    }
    // The count of collected quests restarts daily, while a streak that was kept goes on.
    s.questFulFilledLastDay = 0;
    // This leaves no active quests; the next call of initializeQuests sees the wrong size and
    // deals afresh.
    s.allActiveRandomQuests.clear();
    s.dailyRandomQuests = shuffledPool();
    // Moves the saved date to today, so that further calls on the same day return false above.
    GameManager::setDailyQuestDate(now);
    saveFiles(false);
    engine::PlayerPrefs::Save();
    return true;
}

// The counterpart of getValueForTask: a task type measured there needs its counter cleared here,
// or a new quest would begin with the previous day's progress.
void DailyQuestManager::resetCounter(const QuestTask& task)
{
    switch (task.taskType)
    {
    case T::SPECIAL_ACTIVATE_MANAGER_BOOST:
        IdleQuestCounters::setActivatedManagerCounter(0);
        break;
    case T::SPECIAL_WATCH_MAOI_BOOST:
        DonBonus::resetDonBoostCounter();
        break;
    case T::SPECIAL_BOOST_PRODUCTION:
        // Entry 0 is the one the quest measures; an empty list already counts as 0.
        if (std::vector<int>& counters = IdleQuestCounters::getBoostCounterForProduction(); !counters.empty())
            counters[0] = 0;
        break;
    case T::SPECIAL_SAVE_MONEY_WITH_MANAGER:
        statics().savedCashmoneyWhenUpgrading = IdleNumber(0.0);
        break;
    case T::SPECIAL_BUY_FOR_GEMS:
        GameManager::setRecentlySpentDiamonds(IdleNumber(0.0));
        statics().randomQuestRequiresDiamondsSpent = false;
        break;
    case T::SPECIAL_OPEN_CHESTS:
        Service<IChestManager>::get().resetOpenedChestsForQuest();
        break;
    case T::SPECIAL_OPEN_CARDPACK:
        Service<IPosterCardSets>::get().setCardPacksOpened(0);
        break;
    case T::SPECIAL_DOUBLE_OFFLINE_TIME:
        GameManager::setOrAddWelcomeBackBoostCounter(0);
        break;
    case T::SPECIAL_COLLECT_DAILY_REWARD:
        DailyReward::dailyRewardCollect() = 0;
        break;
    default:
        break;
    }
}

// Dealing.

void DailyQuestManager::initializeQuests()
{
    DailyQuestState& s = statics();
    // Any size other than kQuests is treated as no valid deal and replaced entirely.
    if (s.allActiveRandomQuests.size() != static_cast<size_t>(kQuests))
    {
        s.allActiveRandomQuests.clear();
        for (int position = 1; position <= kQuests; ++position)
            createNewRandomQuest(position);
    }
    // Repeated for quests that were already present, because for them createNewRandomQuest, which
    // also sets this flag, did not run here.
    for (const Quest& quest : s.allActiveRandomQuests)
        if (quest.questTask.taskType == T::SPECIAL_BUY_FOR_GEMS)
            s.randomQuestRequiresDiamondsSpent = true;
}

void DailyQuestManager::createNewRandomQuest(int position, bool)
{
    DailyQuestState& s = statics();
    // A day's first deal moves the stage from 0 to kQuests as long as the pool is large enough.
    // Each replacement after that finds no pool task left and gets the filler, which limits a day
    // to kQuests paid quests.
    const bool poolLeft =
        s.randomQuestStage < kQuests && static_cast<size_t>(s.randomQuestStage) < s.dailyRandomQuests.size();
    QuestTask task = poolLeft ? s.dailyRandomQuests[static_cast<size_t>(s.randomQuestStage)] : fillerTask();
    task.currentAmount = IdleNumber(0.0);
    task.fulfilled = false;
    const Quest quest(poolLeft ? kPoolQuestId : kFillerQuestId, "Random", position, false, task);
    // During a deal the list is still short and the quest is appended; once it is full, position p
    // replaces entry p - 1. Positions therefore run from 1 to kQuests, and the caller must keep to
    // that range.
    if (s.allActiveRandomQuests.size() == static_cast<size_t>(kQuests))
        s.allActiveRandomQuests[static_cast<size_t>(position - 1)] = quest;
    else
        s.allActiveRandomQuests.push_back(quest);
    if (task.taskType == T::SPECIAL_BUY_FOR_GEMS)
        s.randomQuestRequiresDiamondsSpent = true;
    ++s.randomQuestStage;
}

// The pointer leads into the live list: it dangles once the list is cleared or grows, and shows
// another quest after a replacement.
Quest* DailyQuestManager::activeQuestAt(int position)
{
    for (Quest& quest : statics().allActiveRandomQuests)
        if (quest.positionInActiveQuests == position)
            return &quest;
    return nullptr;
}

const Quest* DailyQuestManager::questAt(int position) const
{
    // The cast just shares the search; callers still get a pointer to const.
    return const_cast<DailyQuestManager*>(this)->activeQuestAt(position);
}

// Measuring.

IdleNumber DailyQuestManager::getValueForTask(const QuestTask& task)
{
    switch (task.taskType)
    {
    case T::SPECIAL_ACTIVATE_MANAGER_BOOST:
        return IdleNumber(static_cast<double>(IdleQuestCounters::getActivtedManagerCounter()));
    case T::SPECIAL_WATCH_MAOI_BOOST:
        return IdleNumber(static_cast<double>(DonBonus::getDonBoostCounter()));
    case T::SPECIAL_BOOST_PRODUCTION:
    {
        const std::vector<int>& counters = IdleQuestCounters::getBoostCounterForProduction();
        return IdleNumber(counters.empty() ? 0.0 : static_cast<double>(counters[0]));
    }
    case T::SPECIAL_SAVE_MONEY_WITH_MANAGER:
        return statics().savedCashmoneyWhenUpgrading;
    case T::SPECIAL_BUY_FOR_GEMS:
        return GameManager::statics().recentlySpentDiamonds;
    // The indicator selects the entry of the opened-chests list, and ChestManager counts openings
    // in entry 0.
    case T::SPECIAL_OPEN_CHESTS:
        return IdleNumber(static_cast<double>(
            Service<IChestManager>::get().getListOfCountersForOpeningChestsAtIndex(task.specialIndicator)));
    case T::SPECIAL_OPEN_CARDPACK:
        return IdleNumber(static_cast<double>(Service<IPosterCardSets>::get().cardPacksOpened()));
    case T::SPECIAL_DOUBLE_OFFLINE_TIME:
        return IdleNumber(static_cast<double>(GameManager::statics().welcomeBackBoostCouner));
    case T::SPECIAL_COLLECT_DAILY_REWARD:
        return IdleNumber(static_cast<double>(DailyReward::dailyRewardCollect()));
    // Types without a counter measure 0, which keeps the filler task unfinished.
    default:
        return IdleNumber(0.0);
    }
}

bool DailyQuestManager::getFulfilledStatusOfThisTask(QuestTask& task) const
{
    const std::string& active = GameManager::statics().activeSceneId;
    // A task tied to another scene than the active one keeps its last measured amount.
    if (task.scene == "AllScenes" || task.scene == "Production" || task.scene == active)
        task.currentAmount = getValueForTask(task);
    // Fulfilled is set here but not taken back, so a counter that falls later does not undo a
    // finished quest. With 5 needed, 4 leaves it open and 5 completes it.
    if (task.currentAmount.getValue() >= task.amountNeeded.getValue())
        task.fulfilled = true;
    return task.fulfilled;
}

void DailyQuestManager::checkIfQuestWasFulfilled()
{
    // Walks a copy because createNewRandomQuest writes into the live list; the live quest is
    // looked up again by its position.
    for (const Quest& copy : std::vector<Quest>(statics().allActiveRandomQuests))
    {
        Quest* quest = activeQuestAt(copy.positionInActiveQuests);
        if (!quest || !getFulfilledStatusOfThisTask(quest->questTask))
            continue;
        // A collected quest makes room for the next one and offers nothing more; an open screen
        // offers a finished one itself.
        if (quest->rewardCollected)
            createNewRandomQuest(quest->positionInActiveQuests);
        else if (!questSceneOpen)
            showExclamationMark(true);
    }
}

// Collecting and claiming.

IdleNumber DailyQuestManager::rewardCash(const QuestTask& task) const
{
    // An idle cash of 200 and an amount of 25 pay 5000.
    return IdleNumber(currentIdleCash.getValue() * static_cast<double>(task.amount));
}

bool DailyQuestManager::collectReward(int position)
{
    if (DoubleClickSuppressor::suppress())
        return false;
    Quest* quest = activeQuestAt(position);
    if (!quest || quest->rewardCollected || !quest->questTask.fulfilled)
        return false;
    // If another finished quest is waiting, the next check turns the mark on again, provided the
    // quest screen is closed.
    showExclamationMark(false);
    payReward(quest->questTask);
    // Blocks a second payment and tells checkIfQuestWasFulfilled to replace the quest. The
    // replacement does not happen here, so the quest can still be read below.
    quest->rewardCollected = true;
    DailyQuestState& s = statics();
    // Testing for equality lets the streak grow once a day, at the collection that completes
    // kQuests.
    if (++s.questFulFilledLastDay == kQuests)
        ++s.daysWithAllQuestsFinished;
    const QuestTask& task = quest->questTask;
    Service<IEventTrackingBase>::get().startQuestFinsihedEventRequest(
        {"DailyQuest", task.scene, static_cast<int>(task.taskType), task.amountNeeded.ToString(), task.specialIndicator,
         static_cast<int>(task.difficultyLevel)});
    saveFiles(true);
    return true;
}

// Reward types other than these two pay nothing, and cash needs a GameManager to receive it.
void DailyQuestManager::payReward(const QuestTask& task)
{
    if (task.rewardType == kCashReward)
    {
        if (GameManager* game = GameManager::find())
            game->addCashMoney(rewardCash(task));
    }
    else if (task.rewardType == kBossMoneyReward)
        GameManager::addBossMoney(IdleNumber(static_cast<double>(task.amount)));
}

bool DailyQuestManager::onBlockadeBasherButtonClicked(int buttonNumber)
{
    if (DoubleClickSuppressor::suppress())
        return false;
    DailyQuestState& s = statics();
    const bool claimed =
        std::find(s.daysCollected.begin(), s.daysCollected.end(), buttonNumber) != s.daysCollected.end();
    // Buttons count from 0 and open one per full day. With 3 full days and button 0 claimed, 1 and
    // 2 can be claimed while 3 has to wait for a fourth day; kGiftSlot and above are not handled
    // here.
    if (claimed || buttonNumber < s.rewardsCollected || buttonNumber >= s.daysWithAllQuestsFinished ||
        buttonNumber < 0 || buttonNumber >= kGiftSlot)
        return false;
    s.daysCollected.push_back(buttonNumber);
    ++s.rewardsCollected;
    Service<IShopItemsManager>::get().addBlockadeBasher(1);
    saveFiles(false);
    // The basher is stored with the shop items, separately from the claim that saveFiles has just
    // written.
    Service<IShopItemsManager>::get().SaveShopItemsToJSON();
    return true;
}

// The quest file is written by the QuestManager on the same object and is skipped without one. The
// game save is added when a reward changed the money.
void DailyQuestManager::saveFiles(bool gameSave)
{
    if (QuestManager* quests = gameObject().getComponent<QuestManager>())
        quests->saveQuestsToJson();
    if (gameSave)
        Service<ISaveLoadManager>::get().Save(true, false);
}

// Every frame.

void DailyQuestManager::update()
{
    DailyQuestState& s = statics();
    if (s.justOpenedQuestScene)
    {
        // Cleared before the opening, so that one request opens the quests once.
        s.justOpenedQuestScene = false;
        openQuestScene();
    }
    // The tick spaces out the check, which copies the quest list each time it runs.
    if (_tick.tick())
        checkIfQuestWasFulfilled();
}

void DailyQuestManager::showExclamationMark(bool shown) const
{
    // Scenes without the quest button have no mark, and the call then does nothing.
    if (engine::GameObject* mark = exclamationMark.get())
        mark->setActive(shown);
}
