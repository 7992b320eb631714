/*
 * Repairs a quest record after it is read and before the game uses it, logging what it replaces
 * through the RecordValidator it is given. fitToRanges edits the record in place with the help of
 * the local functions: numbers go into their range, a story quest that does not hold up becomes
 * absent, and a daily list is either kept whole or emptied. Story quests are fitted before their
 * tasks, and daily lists are checked for known types before their positions are looked at.
 * Emptying the active daily list also sets randomQuestCounter to 0, because the two describe the
 * same dealing.
 */
#include "game/rewards/QuestCountersSave.h"

#include "game/foundation/GameManager.h"
#include "game/foundation/RecordValidator.h"
#include "game/rewards/QuestTaskManager.h"

#include <algorithm>
#include <limits>

namespace
{
constexpr int32_t kMostCount = std::numeric_limits<int32_t>::max();
constexpr int32_t kTrackSlots = 7;

void fitStoryCounter(RecordValidator& check, const char* member, int32_t& counter, GameManager::Location city)
{
    // The table's size itself is allowed: with 12 rows, 0 to 11 name a row and 12 means the story
    // is finished. A limit of 11 would bring the last row back.
    check.range(member, counter, 0, static_cast<int32_t>(QuestTaskManager::storyTable(city).size()));
}

bool knownTask(const QuestTask& task)
{
    // A number from a file need not be one of the enum's values, so the comparison is made on the
    // integer. NO_RANDOM_QUEST is the highest value accepted.
    const auto type = static_cast<int32_t>(task.taskType);
    return type >= 0 && type <= static_cast<int32_t>(TaskType::NO_RANDOM_QUEST);
}

/// The quest and its task as a log names them.
std::string questText(const Quest& quest)
{
    return "a quest of id " + std::to_string(quest.questId) + " and task type " +
           std::to_string(static_cast<int32_t>(quest.questTask.taskType));
}

bool knownQuest(const Quest& quest)
{
    return quest.questId >= 0 && knownTask(quest.questTask);
}

void fitStoryQuest(RecordValidator& check, const char* member, Quest& quest)
{
    // An empty type is the normal mark of an absent quest, so it passes without a log entry.
    if (quest.questType.empty())
        return;
    if (quest.questType != "Story")
        check.changed(member, "a quest of type \"" + quest.questType + "\"", "no quest");
    else if (!knownQuest(quest))
        check.changed(member, questText(quest), "no quest");
    else
        return;
    // Both refused cases end here, and the default record reads as no quest from then on.
    quest = Quest();
}

void fitTask(RecordValidator& check, const std::string& member, QuestTask& task)
{
    check.money(member + ".amountNeeded", task.amountNeeded);
    check.money(member + ".currentAmount", task.currentAmount);
}

/// Seven quests at the positions 1 to 7, each once.
bool isDealtWeek(const std::vector<Quest>& quests)
{
    // Seven entries, all within 1 to 7 and none repeated, must cover every position, so no
    // separate search for a gap is needed.
    if (quests.size() != static_cast<size_t>(QuestCountersSave::kDailyQuests))
        return false;
    // One place more than the quests lets a position index directly; place 0 stays unused.
    std::vector<bool> seen(QuestCountersSave::kDailyQuests + 1, false);
    for (const Quest& quest : quests)
    {
        const int32_t at = quest.positionInActiveQuests;
        // The range tests must come before the lookup: a position of 9 would read past the eight
        // places.
        if (at < 1 || at > QuestCountersSave::kDailyQuests || seen[static_cast<size_t>(at)])
            return false;
        seen[static_cast<size_t>(at)] = true;
    }
    return true;
}

std::string positionsText(const std::vector<Quest>& quests)
{
    // Two quests both at position 3 read as "2 quests at positions [3,3]".
    std::string text;
    for (const Quest& quest : quests)
        text += (text.empty() ? "" : ",") + std::to_string(quest.positionInActiveQuests);
    return std::to_string(quests.size()) + " quests at positions [" + text + "]";
}

void fitTrackSlots(RecordValidator& check, std::vector<int32_t>& slots)
{
    // The first of equal slots stays and the order is kept: 2, 2, 9, 5 becomes 2, 5.
    std::vector<int32_t> kept;
    for (int32_t slot : slots)
        if (slot >= 0 && slot < kTrackSlots && std::find(kept.begin(), kept.end(), slot) == kept.end())
            kept.push_back(slot);
    // Slots are only ever left out, never altered, so an equal size proves that nothing changed.
    if (kept.size() != slots.size())
        check.changed("daysCollected", std::to_string(slots.size()) + " slots",
                      std::to_string(kept.size()) + " slots of 0 to 6, each once");
    slots = std::move(kept);
}
} // namespace

void QuestCountersSave::fitToRanges(RecordValidator& check)
{
    using Location = GameManager::Location;
    fitStoryCounter(check, "storyQuestCounterNewYork", storyQuestCounterNewYork, Location::Location1);
    fitStoryCounter(check, "storyQuestCounterChicago", storyQuestCounterChicago, Location::Location2);
    fitStoryCounter(check, "storyQuestCounterHollywood", storyQuestCounterHollywood, Location::Location3);
    fitStoryCounter(check, "storyQuestCounterLasVegas", storyQuestCounterLasVegas, Location::Location4);
    fitStoryQuest(check, "activeNewYorkQuest", activeNewYorkQuest);
    fitStoryQuest(check, "activeChicagoQuest", activeChicagoQuest);
    fitStoryQuest(check, "activeHollywoodQuest", activeHollywoodQuest);
    fitStoryQuest(check, "activeLasVegasQuest", activeLasVegasQuest);
    // The list holds pointers so that the members themselves are fitted, not copies. A quest reset
    // just above is fitted with its default amounts.
    for (Quest* quest : {&activeNewYorkQuest, &activeChicagoQuest, &activeHollywoodQuest, &activeLasVegasQuest})
        fitTask(check, "story quest task", quest->questTask);

    check.range("randomQuestCounter", randomQuestCounter, 0, kMostCount);
    check.range("questFulFilledLastDay", questFulFilledLastDay, 0, kDailyQuests);
    check.range("daysWithAllQuestsFinished", daysWithAllQuestsFinished, 0, kMostCount);
    check.range("rewardsCollected", rewardsCollected, 0, kMostCount);
    fitTrackSlots(check, daysCollected);
    check.range("dailyQuestDate", dailyQuestDate, 0, std::numeric_limits<int64_t>::max());
    if (!dailyRandomQuests.empty() && dailyRandomQuests.size() != static_cast<size_t>(kDailyQuests))
    {
        check.changed("dailyRandomQuests", std::to_string(dailyRandomQuests.size()) + " tasks", "none (shuffled anew)");
        dailyRandomQuests.clear();
    }
    // One unknown type drops the whole pool, and only the first is logged. A pool emptied above
    // finds nothing here, so it is not reported twice.
    if (auto unknown = std::find_if_not(dailyRandomQuests.begin(), dailyRandomQuests.end(), knownTask);
        unknown != dailyRandomQuests.end())
    {
        check.changed("dailyRandomQuests", "a task of type " + std::to_string(static_cast<int32_t>(unknown->taskType)),
                      "none (shuffled anew)");
        dailyRandomQuests.clear();
    }
    if (auto unknown = std::find_if_not(activeDailyRandomQuests.begin(), activeDailyRandomQuests.end(), knownQuest);
        unknown != activeDailyRandomQuests.end())
    {
        // The text is built before clear(), which would leave the iterator dangling.
        check.changed("activeDailyRandomQuests", questText(*unknown), "none (dealt anew)");
        activeDailyRandomQuests.clear();
        randomQuestCounter = 0;
    }
    if (!activeDailyRandomQuests.empty() && !isDealtWeek(activeDailyRandomQuests))
    {
        check.changed("activeDailyRandomQuests", positionsText(activeDailyRandomQuests), "none (dealt anew)");
        activeDailyRandomQuests.clear();
        // The stage belongs to the dropped list; keeping it would count dealings that no longer
        // exist.
        randomQuestCounter = 0;
    }
    for (Quest& quest : activeDailyRandomQuests)
        fitTask(check, "daily quest task", quest.questTask);

    check.money("currentlyEarnedCash", currentlyEarnedCash);
    check.money("recentlySpentSuperCash", recentlySpentSuperCash);
    check.money("savedCashMoneyWithUpgradeDecreaseManager", savedCashMoneyWithUpgradeDecreaseManager);
    for (int32_t& counter : savedProdcutionBoostCounter)
        check.range("savedProdcutionBoostCounter", counter, 0, kMostCount);
    check.range("donBoostCounter", donBoostCounter, 0, kMostCount);
    check.range("activateManagersCounter", activateManagersCounter, 0, kMostCount);
    check.range("welcomeBackBoostCounter", welcomeBackBoostCounter, 0, kMostCount);
    check.range("dailyrewardCollect", dailyrewardCollect, 0, kMostCount);
}
