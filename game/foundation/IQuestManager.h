#pragma once
// What the game state asks of the story quests; the quests subsystem's QuestManager implements it
// (installed through Service<IQuestManager>). Neutral answer: no active story quest, nothing saved.
#include <optional>

class IQuestManager
{
public:
    /// Task types as the quests number them; only these are read here.
    static constexpr int EARN_CASH = 0;
    static constexpr int UNLOCK_FLOOR = 2;
    static constexpr int NO_RANDOM_QUEST = 24;

    /// A story quest's place in its city's story: the quest's id and its task's type.
    struct StoryQuestStep
    {
        int questId = 0;
        int taskType = EARN_CASH;
    };

    virtual ~IQuestManager() = default;
    /// The active New York story quest; none before the quest screen first made one.
    virtual std::optional<StoryQuestStep> activeStoryQuestNewYork() const { return std::nullopt; }
    /// The task type of the active story quest of the active scene's city.
    virtual int getActiveQuestTask() const { return NO_RANDOM_QUEST; }
    /// Writes the story- and daily-quest state and the quest counters (before a full scene change).
    virtual void saveQuestsToJson() {}
    /// Marks that "QuestScene" has just finished loading; the manager clears the mark on its next frame.
    virtual void setJustOpenedQuestScene() {}
};
