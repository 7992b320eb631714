/*
 * Expands compact rows into the cities' story tables and answers lookups in them. A city's
 * function supplies letters and a digit, table() joins them to business ids such as "D2", and
 * taskOf() turns each into a QuestTask whose indicator is the id's place in kSceneIndex.
 * storyTable() keeps the results for the whole run, and getStoryQuestTaskAtIndex() hands out
 * copies, so callers can change a task without touching its table.
 */
#include "game/rewards/QuestTaskManager.h"

#include <array>
#include <utility>

namespace
{
using T = TaskType;
using D = DifficultyLevel;

// Five ids per city, so "D3" is 2 * 5 + 2 = 12. Tasks carry this position as their indicator and
// the quest file holds it, so reordering would make stored tasks point to other businesses.
constexpr std::array<const char*, 20> kSceneIndex{"A1", "B1", "D1", "E1", "F1", "A2", "B2", "D2", "E2", "F2",
                                                  "A3", "B3", "D3", "E3", "F3", "A4", "B4", "D4", "E4", "F4"};

struct Row
{
    TaskType type;
    const char* business; // the letter, the city digit is added per city
    int needed;
    DifficultyLevel difficulty;
};

// In the tables below, the default case serves both UNLOCK_NEW_LOCATION and UNLOCK_NEW_CITY.
const char* descriptionOf(TaskType type)
{
    switch (type)
    {
    case T::UNLOCK_FLOOR:
        return "BuyFloor";
    case T::UPGRADE_LOCATION:
        return "UpgradeLocation";
    default:
        return "Unlock";
    }
}

QuestTask taskOf(const std::string& sceneId, TaskType type, int needed, DifficultyLevel difficulty)
{
    return QuestTask(IdleNumber(static_cast<double>(needed)), IdleNumber(0.0), false, descriptionOf(type), difficulty,
                     type, QuestTaskManager::indexOfScene(sceneId), sceneId, 0, 0);
}

/// The head rows and then the prestige rows ((letter, needed) pairs, all NORMAL) of a city.
std::vector<QuestTask> table(char digit, const std::vector<Row>& head,
                             const std::vector<std::pair<char, int>>& prestiges)
{
    std::vector<QuestTask> rows;
    for (const Row& row : head)
    {
        // The city-unlock row points to the next city's first business.
        const char city = row.type == T::UNLOCK_NEW_CITY ? static_cast<char>(digit + 1) : digit;
        // The braces matter: {'A', '2'} builds the text "A2", while parentheses would mean a count
        // and a fill character.
        rows.push_back(taskOf(std::string{row.business[0], city}, row.type, row.needed, row.difficulty));
    }
    for (const auto& [letter, needed] : prestiges)
        rows.push_back(taskOf(std::string{letter, digit}, T::UPGRADE_LOCATION, needed, D::NORMAL));
    return rows;
}

// Shared by cities 2 to 4. With kCityPrestiges it unlocks B, D, E and F and takes all five
// businesses through prestiges 1 to 4: 4 + 20 = 24 rows. Both lists must be constructed before
// storyTable() is first called.
const std::vector<Row> kCityHead{
    {T::UNLOCK_NEW_LOCATION, "B", 1, D::NORMAL}, {T::UPGRADE_LOCATION, "A", 1, D::NORMAL},
    {T::UNLOCK_NEW_LOCATION, "D", 1, D::NORMAL}, {T::UPGRADE_LOCATION, "B", 1, D::NORMAL},
    {T::UNLOCK_NEW_LOCATION, "E", 1, D::NORMAL}, {T::UNLOCK_NEW_LOCATION, "F", 1, D::HARD},
};
const std::vector<std::pair<char, int>> kCityPrestiges{
    {'D', 1}, {'E', 1}, {'A', 2}, {'F', 1}, {'B', 2}, {'A', 3}, {'D', 2}, {'E', 2}, {'B', 3},
    {'A', 4}, {'F', 2}, {'D', 3}, {'E', 3}, {'B', 4}, {'F', 3}, {'D', 4}, {'E', 4}, {'F', 4},
};

std::vector<QuestTask> newYork()
{
    return table('1',
                 {{T::UNLOCK_FLOOR, "A", 10, D::BEGINNER},
                  {T::UNLOCK_NEW_LOCATION, "B", 1, D::NORMAL},
                  {T::UPGRADE_LOCATION, "A", 1, D::NORMAL},
                  {T::UNLOCK_NEW_LOCATION, "D", 1, D::NORMAL},
                  {T::UPGRADE_LOCATION, "B", 1, D::NORMAL},
                  {T::UNLOCK_NEW_LOCATION, "E", 1, D::NORMAL},
                  {T::UNLOCK_NEW_LOCATION, "F", 1, D::HARD},
                  {T::UPGRADE_LOCATION, "D", 1, D::NORMAL},
                  {T::UNLOCK_NEW_CITY, "A", 1, D::CHAMPION}},
                 {{'E', 1}, {'A', 2}, {'F', 1}, {'B', 2}, {'A', 3}, {'E', 2}, {'B', 3},
                  {'A', 4}, {'F', 2}, {'D', 3}, {'A', 2}, {'B', 4}, {'E', 3}, {'F', 3},
                  {'D', 4}, {'B', 4}, {'E', 4}, {'F', 4}, {'D', 4}, {'E', 4}, {'F', 4}});
}

std::vector<QuestTask> chicago()
{
    // A copy, because cities 3 and 4 use the same head without the city unlock. The added row
    // lands at index 6, before the prestiges, and points to "A3".
    std::vector<Row> head = kCityHead;
    head.push_back({T::UNLOCK_NEW_CITY, "A", 1, D::CHAMPION});
    return table('2', head, kCityPrestiges);
}
} // namespace

std::string QuestTaskManager::sceneOfIndex(int index)
{
    return index >= 0 && index < static_cast<int>(kSceneIndex.size()) ? kSceneIndex[static_cast<size_t>(index)] : "";
}

int QuestTaskManager::indexOfScene(const std::string& sceneId)
{
    for (size_t i = 0; i < kSceneIndex.size(); ++i)
        if (sceneId == kSceneIndex[i])
            return static_cast<int>(i);
    return -1;
}

const std::vector<QuestTask>& QuestTaskManager::storyTable(GameManager::Location location)
{
    // The first call for any city builds all four tables.
    static const std::vector<QuestTask> tables[4]{newYork(), chicago(), table('3', kCityHead, kCityPrestiges),
                                                  table('4', kCityHead, kCityPrestiges)};
    switch (location)
    {
    case GameManager::Location::Location2:
        return tables[1];
    case GameManager::Location::Location3:
        return tables[2];
    case GameManager::Location::Location4:
        return tables[3];
    default:
        return tables[0];
    }
}

std::optional<QuestTask> QuestTaskManager::getStoryQuestTaskAtIndex(int numberOfQuest, GameManager::Location location)
{
    const std::vector<QuestTask>& rows = storyTable(location);
    // The check for negative numbers has to precede the cast to size_t, which would turn them into
    // huge indices.
    if (numberOfQuest < 0 || numberOfQuest >= static_cast<int>(rows.size()))
        return std::nullopt;
    return rows[static_cast<size_t>(numberOfQuest)];
}
