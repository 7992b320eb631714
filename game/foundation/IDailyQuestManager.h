#pragma once
// What the game state asks of the daily quests; DailyQuestManager implements it (installed through
// Service<IDailyQuestManager>). Neutral answer: no daily quest counts boss-money spending.
class IDailyQuestManager
{
public:
    virtual ~IDailyQuestManager() = default;
    virtual bool randomQuestRequiresDiamondsSpent() const { return false; }
    /// Marks that "QuestScene" has just finished loading; the manager clears the mark on its next frame.
    virtual void setJustOpenedQuestScene() {}
};
