#pragma once
// A story or daily quest as the quest file holds it (members in this order). Story quests have the
// type "Story" and position -1; a quest whose type is empty counts as no quest.
#include "game/rewards/QuestTask.h"

struct Quest
{
    Quest() = default;
    Quest(int32_t id, std::string type, int32_t position, bool collected, QuestTask task)
        : questId(id), questType(std::move(type)), positionInActiveQuests(position), rewardCollected(collected),
          questTask(std::move(task))
    {
    }

    bool exists() const { return !questType.empty(); }

    int32_t questId = 0;
    std::string questType;
    int32_t positionInActiveQuests = 0;
    bool rewardCollected = false;
    QuestTask questTask;

    RAVELWICK_RECORD(Quest, questId, questType, positionInActiveQuests, rewardCollected, questTask)
};
