#pragma once
// The quest file (file type QuestCounter): the daily quests' state, the story counters, the game
// counters that feed daily tasks and the four cities' active story quests, members in this order.
// An absent story quest is written as a default record (empty type). fitToRanges is the one step a
// record read from the file goes through before it is used.
#include "game/foundation/IdleNumber.h"
#include "game/rewards/Quest.h"
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <vector>

class RecordValidator;

struct QuestCountersSave
{
    static constexpr const char* kRecordName = "QuestCounter";
    static constexpr int32_t kDailyQuests = 7;

    int32_t randomQuestCounter = 0;
    std::vector<QuestTask> dailyRandomQuests;
    std::vector<Quest> activeDailyRandomQuests;
    int32_t questFulFilledLastDay = 0;
    int32_t daysWithAllQuestsFinished = 0;
    int32_t rewardsCollected = 0;
    std::vector<int32_t> daysCollected;
    int64_t dailyQuestDate = 0;
    int32_t storyQuestCounterNewYork = 0;
    int32_t storyQuestCounterChicago = 0;
    int32_t storyQuestCounterHollywood = 0;
    int32_t storyQuestCounterLasVegas = 0;
    IdleNumber currentlyEarnedCash{0.0};
    std::vector<int32_t> savedProdcutionBoostCounter;
    IdleNumber recentlySpentSuperCash{0.0};
    int32_t donBoostCounter = 0;
    int32_t activateManagersCounter = 0;
    int32_t welcomeBackBoostCounter = 0;
    IdleNumber savedCashMoneyWithUpgradeDecreaseManager{0.0};
    int32_t dailyrewardCollect = 0;
    Quest activeNewYorkQuest;
    Quest activeChicagoQuest;
    Quest activeHollywoodQuest;
    Quest activeLasVegasQuest;

    RAVELWICK_RECORD(QuestCountersSave, randomQuestCounter, dailyRandomQuests, activeDailyRandomQuests,
                     questFulFilledLastDay, daysWithAllQuestsFinished, rewardsCollected, daysCollected, dailyQuestDate,
                     storyQuestCounterNewYork, storyQuestCounterChicago, storyQuestCounterHollywood,
                     storyQuestCounterLasVegas, currentlyEarnedCash, savedProdcutionBoostCounter,
                     recentlySpentSuperCash, donBoostCounter, activateManagersCounter, welcomeBackBoostCounter,
                     savedCashMoneyWithUpgradeDecreaseManager, dailyrewardCollect, activeNewYorkQuest,
                     activeChicagoQuest, activeHollywoodQuest, activeLasVegasQuest)

    /// Brings every value into its range, each change logged: story counters into 0 .. their
    /// city's table length (the length: the story is finished); counts and money not below 0; a
    /// collection count of at most seven; track slots 0 to 6, each once; a story quest whose type is
    /// not "Story" becomes absent. A pool not of seven tasks is dropped (shuffled anew), and an
    /// active list not of seven quests at positions 1 to 7 is dropped with the day's dealings, so
    /// that seven are dealt anew.
    void fitToRanges(RecordValidator& check);
};
