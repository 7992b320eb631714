#pragma once
// The daily quests' state that lives for the whole run (DailyQuestManager::statics()) and that the
// quest file carries: today's shuffled pool, the active quests at positions 1 to 7, how many pool
// tasks were dealt today, today's collections, the streak of finished days and the track's claims.
#include "engine/core/ProcessState.h"
#include "game/foundation/IdleNumber.h"
#include "game/rewards/Quest.h"

#include <cstdint>
#include <vector>

struct DailyQuestState
{
    std::vector<QuestTask> dailyRandomQuests;
    std::vector<Quest> allActiveRandomQuests;
    /// Dealings today; from 7 on a dealing gives the filler.
    int32_t randomQuestStage = 0;
    int32_t questFulFilledLastDay = 0;
    /// F: days in a row with all seven collected.
    int32_t daysWithAllQuestsFinished = 0;
    /// R: basher slots claimed in the current streak.
    int32_t rewardsCollected = 0;
    /// The claimed track slots (0 to 6) of the current streak.
    std::vector<int32_t> daysCollected;
    bool randomQuestRequiresDiamondsSpent = false;
    IdleNumber savedCashmoneyWhenUpgrading{0.0};
    bool justOpenedQuestScene = false;
};

/// The one daily-quest state of the running game.
inline DailyQuestState& dailyQuestState()
{
    return engine::processState<DailyQuestState>();
}
