#pragma once
// The figures of a finished-quest tracking record: "StoryQuest" or "DailyQuest", and the quest's
// task (its business, type, the target's display text, indicator and difficulty). The tracking
// subsystem adds its session figures when it sends the record.
#include <string>

struct QuestDataForm
{
    /// "StoryQuest" or "DailyQuest".
    std::string questType;
    std::string scene;
    /// The TaskType's number.
    int taskType = 0;
    /// The display text of the task's target amount ("1.5K").
    std::string amount;
    int specialIndicator = 0;
    /// The DifficultyLevel's number.
    int difficultyLevel = 0;
};
