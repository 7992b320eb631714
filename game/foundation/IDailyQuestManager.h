#pragma once
// What the game state asks of the daily quests; DailyQuestManager implements it (installed through
// Service<IDailyQuestManager>). Neutral answers: no daily quest is active, none counts boss-money spending.
#include <vector>

class IDailyQuestManager
{
public:
    /// Task types as the daily quests number them; only these are read outside the quests.
    static constexpr int SPECIAL_ACTIVATE_MANAGER_BOOST = 10;
    static constexpr int SPECIAL_OPEN_CHESTS = 16;
    static constexpr int SPECIAL_DOUBLE_OFFLINE_TIME = 18;

    virtual ~IDailyQuestManager() = default;
    virtual bool randomQuestRequiresDiamondsSpent() const { return false; }
    /// Marks that "QuestScene" has just finished loading; the manager clears the mark on its next frame.
    virtual void setJustOpenedQuestScene() {}
    /// The task types of the seven active daily quests in position order; empty unless seven are active.
    virtual std::vector<int> getTaskTypesOfRandomQuest() const { return {}; }
    /// The task types of all active daily random quests.
    virtual std::vector<int> allActiveRandomQuestTasks() const { return {}; }
    /// The special indicators of the active daily random quests whose task has the type, in list order.
    virtual std::vector<int> specialIndicatorsOfActiveTasks(int taskType) const
    {
        (void)taskType;
        return {};
    }
};
