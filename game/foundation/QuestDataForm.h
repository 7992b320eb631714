#pragma once
// The figures of a finished-quest tracking record: the quest's id, type and position, its task's
// type, description key and business, and whether it was a "StoryQuest" or a "DailyQuest". The
// tracking subsystem adds its session figures when it sends the record.
#include <string>

struct QuestDataForm
{
    int questId = 0;
    std::string questType;
    int positionInActiveQuests = 0;
    int taskType = 0;
    std::string description;
    std::string scene;
    /// "StoryQuest" or "DailyQuest".
    std::string questKind;
};
