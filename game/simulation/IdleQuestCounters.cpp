/*
 * Counts quest progress in one process-state object that each method reaches through
 * questCounters(), so the counts don't depend on a scene object being alive.
 */
#include "game/simulation/IdleQuestCounters.h"

#include "engine/core/ProcessState.h"
#include "game/foundation/IDailyQuestManager.h"
#include "game/foundation/Service.h"

namespace
{
struct QuestCounters
{
    int activatedManagersCounter = 0;
    std::vector<int> ProductionBoostCounterForQuest;
};

QuestCounters& questCounters()
{
    return engine::processState<QuestCounters>();
}
} // namespace

void IdleQuestCounters::addCounterForActivatingdManager()
{
    // Two matching tasks add 2 for one activation; with none active, nothing is counted.
    for (int task : Service<IDailyQuestManager>::get().allActiveRandomQuestTasks())
        if (task == IDailyQuestManager::SPECIAL_ACTIVATE_MANAGER_BOOST)
            ++questCounters().activatedManagersCounter;
}

int IdleQuestCounters::getActivtedManagerCounter()
{
    return questCounters().activatedManagersCounter;
}

void IdleQuestCounters::setActivatedManagerCounter(int counter)
{
    questCounters().activatedManagersCounter = counter;
}

// Hands out the stored list itself, so callers can count in place; a reference to an element
// doesn't survive an append that reallocates the list.
std::vector<int>& IdleQuestCounters::getBoostCounterForProduction()
{
    return questCounters().ProductionBoostCounterForQuest;
}

void IdleQuestCounters::setBoostCounterForProduction(const std::vector<int>& counters)
{
    std::vector<int>& current = questCounters().ProductionBoostCounterForQuest;
    if (counters.empty())
        current.push_back(0);
    else
        current = counters;
}
