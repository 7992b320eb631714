#pragma once
// The two daily-quest counters the business scenes feed: manager activations and x2 boosts watched
// per production quest. Process-wide (they outlive a scene), kept in the quest file.
#include <vector>

class IdleQuestCounters
{
public:
    /// Counts one activation for every active quest that asks for manager activations.
    static void addCounterForActivatingdManager();
    static int getActivtedManagerCounter();
    static void setActivatedManagerCounter(int counter);
    static std::vector<int>& getBoostCounterForProduction();
    /// Takes the loaded list; an empty one keeps the current list and appends a 0 to it.
    static void setBoostCounterForProduction(const std::vector<int>& counters);
};
