// QuestManager's quest file: reading it into the live state (brought into range first) and writing
// the live state back.
#include "game/foundation/RecordValidator.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/ZylLogger.h"
#include "game/progression/DonBonus.h"
#include "game/rewards/DailyQuestState.h"
#include "game/rewards/DailyReward.h"
#include "game/rewards/QuestCountersSave.h"
#include "game/rewards/QuestManager.h"
#include "game/simulation/IdleManager.h"

#include <algorithm>

namespace
{
using Location = GameManager::Location;

SaveLoadManager* saveSystem(const engine::GameObject& scripts)
{
    // A save system on the same object is preferred; the global lookup is the fallback and may
    // find none, so both callers test for null.
    if (SaveLoadManager* own = scripts.getComponent<SaveLoadManager>())
        return own;
    return SaveLoadManager::find();
}
} // namespace

// Reads, checks and applies in that order. With no save system, no file or an unusable one it
// returns early and changes nothing, so the run-wide counters keep the values they had and the
// story slots stay as they were.
void QuestManager::loadJSON()
{
    SaveLoadManager* saves = saveSystem(gameObject());
    if (!saves || !saves->JsonOrEncryptedFileExists(SaveFileType::QuestCounter))
        return;
    SaveFileRecord<QuestCountersSave> file = saves->LoadFromJSon<QuestCountersSave>(SaveFileType::QuestCounter);
    if (file.status == SaveReadStatus::Damaged)
    {
        ZylLogger::Error("QuestCounter: the quest file did not read and was kept aside; play goes on without it: " +
                         file.error);
        return;
    }
    // Any other status without a record ends here without a log entry.
    if (!file.loaded())
        return;
    RecordValidator check(QuestCountersSave::kRecordName);
    // applyFile copies values without checking them, so the ranges must be restored first. A story
    // counter beyond its table, for example, would otherwise go straight into the statics.
    file.record.fitToRanges(check);
    applyFile(file.record);
}

// Spreads the record over its owners: the daily quest state, this class's statics and slots, and
// the counters of other classes. It is the counterpart of fileFromLiveState, and a member added to
// the record needs a line in both.
void QuestManager::applyFile(const QuestCountersSave& file)
{
    DailyQuestState& daily = dailyQuestState();
    daily.daysWithAllQuestsFinished = file.daysWithAllQuestsFinished;
    daily.questFulFilledLastDay = file.questFulFilledLastDay;
    // The order must match cityIndex: New York 0, Chicago 1, Hollywood 2, Las Vegas 3.
    statics().storyQuestCounters = {file.storyQuestCounterNewYork, file.storyQuestCounterChicago,
                                    file.storyQuestCounterHollywood, file.storyQuestCounterLasVegas};
    daily.dailyRandomQuests = file.dailyRandomQuests;
    // After fitToRanges this list is either empty or a full set of seven.
    daily.allActiveRandomQuests = file.activeDailyRandomQuests;
    // A spend counts from the start of the run on, before the quest screen deals or shows anything.
    daily.randomQuestRequiresDiamondsSpent =
        std::any_of(daily.allActiveRandomQuests.begin(), daily.allActiveRandomQuests.end(),
                    [](const Quest& quest) { return quest.questTask.taskType == TaskType::SPECIAL_BUY_FOR_GEMS; });
    GameManager::setDailyQuestDate(file.dailyQuestDate);
    daily.randomQuestStage = file.randomQuestCounter;
    // No story quest is active yet, so the earned-cash counter starts again at 0.
    if (GameManager* game = gameObject().getComponent<GameManager>())
        game->setCurrentlyEarnedCash(file.currentlyEarnedCash);
    GameManager::setRecentlySpentDiamonds(file.recentlySpentSuperCash);
    DonBonus::setDonBoostCounter(file.donBoostCounter);
    GameManager::statics().welcomeBackBoostCouner = file.welcomeBackBoostCounter;
    statics().savedCashmoneyWhenUpgrading = file.savedCashMoneyWithUpgradeDecreaseManager;
    // Filled after the earned-cash call above, which during awake therefore runs while the slots
    // are still empty. The city order is that of the counters.
    _storyQuests = {file.activeNewYorkQuest, file.activeChicagoQuest, file.activeHollywoodQuest,
                    file.activeLasVegasQuest};
    IdleQuestCounters::setBoostCounterForProduction(file.savedProdcutionBoostCounter);
    IdleQuestCounters::setActivatedManagerCounter(file.activateManagersCounter);
    DailyReward::dailyRewardCollect() = file.dailyrewardCollect;
    daily.rewardsCollected = file.rewardsCollected;
    daily.daysCollected = file.daysCollected;
}

// Takes a snapshot of the live values without changing them. The record starts with defaults, so a
// member that is not copied here would be written as its default and lose its value at the next
// load. The diamond-spending flag is not stored, since applyFile works it out from the active
// quests.
QuestCountersSave QuestManager::fileFromLiveState() const
{
    const DailyQuestState& daily = dailyQuestState();
    const GameManagerState& game = GameManager::statics();
    const Statics& s = statics();
    QuestCountersSave file;
    file.randomQuestCounter = daily.randomQuestStage;
    file.dailyRandomQuests = daily.dailyRandomQuests;
    file.activeDailyRandomQuests = daily.allActiveRandomQuests;
    file.questFulFilledLastDay = daily.questFulFilledLastDay;
    file.daysWithAllQuestsFinished = daily.daysWithAllQuestsFinished;
    file.rewardsCollected = daily.rewardsCollected;
    file.daysCollected = daily.daysCollected;
    file.dailyQuestDate = game.dailyQuestDate;
    // These indices, and those of the quests below, follow cityIndex; swapping two would exchange
    // the cities' progress on the next load.
    file.storyQuestCounterNewYork = s.storyQuestCounters[0];
    file.storyQuestCounterChicago = s.storyQuestCounters[1];
    file.storyQuestCounterHollywood = s.storyQuestCounters[2];
    file.storyQuestCounterLasVegas = s.storyQuestCounters[3];
    file.currentlyEarnedCash = game.receneltyEarnedCashMoney;
    file.savedProdcutionBoostCounter = IdleQuestCounters::getBoostCounterForProduction();
    file.recentlySpentSuperCash = game.recentlySpentDiamonds;
    file.donBoostCounter = DonBonus::getDonBoostCounter();
    file.activateManagersCounter = IdleQuestCounters::getActivtedManagerCounter();
    file.welcomeBackBoostCounter = game.welcomeBackBoostCouner;
    file.savedCashMoneyWithUpgradeDecreaseManager = s.savedCashmoneyWhenUpgrading;
    file.dailyrewardCollect = DailyReward::dailyRewardCollect();
    // A city without a quest has a default record in its slot, which is written as it is and read
    // back as absent.
    file.activeNewYorkQuest = _storyQuests[0];
    file.activeChicagoQuest = _storyQuests[1];
    file.activeHollywoodQuest = _storyQuests[2];
    file.activeLasVegasQuest = _storyQuests[3];
    return file;
}

void QuestManager::saveQuestsToJson()
{
    // Without a save system nothing is written and the caller is not told.
    SaveLoadManager* saves = saveSystem(gameObject());
    if (!saves)
        return;
    // A write that fails is reported by the save system (an unwritable data folder once).
    saves->SaveToJSon(SaveFileType::QuestCounter, fileFromLiveState());
}
