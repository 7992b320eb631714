#pragma once
// What the game state asks of the story quests; the quests subsystem's QuestManager implements it
// (installed through Service<IQuestManager>). Neutral answer: no active story quest, nothing saved.
class IQuestManager
{
public:
    /// Task types as the quests number them; only these are read here.
    static constexpr int EARN_CASH = 0;
    static constexpr int NO_RANDOM_QUEST = 24;

    virtual ~IQuestManager() = default;
    /// The task type of the active story quest of the active scene's city.
    virtual int getActiveQuestTask() const { return NO_RANDOM_QUEST; }
    /// Writes the story- and daily-quest state and the quest counters (before a full scene change).
    virtual void saveQuestsToJson() {}
    /// Marks that "QuestScene" has just finished loading; the manager clears the mark on its next frame.
    virtual void setJustOpenedQuestScene() {}
};
