// The cities' story tables and the quest records as the quest file writes them.
#include "game/rewards/Quest.h"
#include "game/rewards/QuestTaskManager.h"
#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

namespace
{
using Location = GameManager::Location;

// Pins down the story quests of each city and the JSON form of a quest. The first test compares
// chosen rows field by field, the second probes both ends of each table, and the third writes a
// quest built from a table row and reads it back. The tables are reached through static functions
// of QuestTaskManager, so no scene or save is needed.
struct StoryRow
{
    Location city;
    // Counted from 0 within the city's own table.
    int row;
    TaskType type;
    const char* scene;
    double needed;
    DifficultyLevel difficulty;
    const char* description;
    // Five scenes per city, so the index is 5 * (city - 1) plus the place in A, B, D, E, F. D3
    // gives 5 * 2 + 2 = 12.
    int indicator; // the scene's index: A1 0, B1 1, D1 2, E1 3, F1 4, A2 5, ... F4 19
};

TEST(StoryQuestTablesTest, RowsFollowEachCitysStory)
{
    // A sample around the places where the kind of task changes, plus the last row of each city.
    // City 1 unlocks up to row 8 and then upgrades, while city 3 already has an upgrade at row 1.
    // A row that unlocks a new city names the next city's first scene, such as A2 with index 5.
    const StoryRow rows[] = {
        {Location::Location1, 0, TaskType::UNLOCK_FLOOR, "A1", 10, DifficultyLevel::BEGINNER, "BuyFloor", 0},
        {Location::Location1, 1, TaskType::UNLOCK_NEW_LOCATION, "B1", 1, DifficultyLevel::NORMAL, "Unlock", 1},
        {Location::Location1, 6, TaskType::UNLOCK_NEW_LOCATION, "F1", 1, DifficultyLevel::HARD, "Unlock", 4},
        {Location::Location1, 8, TaskType::UNLOCK_NEW_CITY, "A2", 1, DifficultyLevel::CHAMPION, "Unlock", 5},
        // Row 19 is the eleventh prestige row: A1 2 (row 16 needed 4).
        {Location::Location1, 16, TaskType::UPGRADE_LOCATION, "A1", 4, DifficultyLevel::NORMAL, "UpgradeLocation", 0},
        {Location::Location1, 19, TaskType::UPGRADE_LOCATION, "A1", 2, DifficultyLevel::NORMAL, "UpgradeLocation", 0},
        {Location::Location1, 29, TaskType::UPGRADE_LOCATION, "F1", 4, DifficultyLevel::NORMAL, "UpgradeLocation", 4},
        {Location::Location2, 0, TaskType::UNLOCK_NEW_LOCATION, "B2", 1, DifficultyLevel::NORMAL, "Unlock", 6},
        {Location::Location2, 6, TaskType::UNLOCK_NEW_CITY, "A3", 1, DifficultyLevel::CHAMPION, "Unlock", 10},
        {Location::Location2, 7, TaskType::UPGRADE_LOCATION, "D2", 1, DifficultyLevel::NORMAL, "UpgradeLocation", 7},
        {Location::Location2, 24, TaskType::UPGRADE_LOCATION, "F2", 4, DifficultyLevel::NORMAL, "UpgradeLocation", 9},
        {Location::Location3, 1, TaskType::UPGRADE_LOCATION, "A3", 1, DifficultyLevel::NORMAL, "UpgradeLocation", 10},
        {Location::Location3, 5, TaskType::UNLOCK_NEW_LOCATION, "F3", 1, DifficultyLevel::HARD, "Unlock", 14},
        {Location::Location3, 6, TaskType::UPGRADE_LOCATION, "D3", 1, DifficultyLevel::NORMAL, "UpgradeLocation", 12},
        {Location::Location4, 23, TaskType::UPGRADE_LOCATION, "F4", 4, DifficultyLevel::NORMAL, "UpgradeLocation", 19},
        // A location of no city reads New York's table.
        {Location::UnknownLocation, 0, TaskType::UNLOCK_FLOOR, "A1", 10, DifficultyLevel::BEGINNER, "BuyFloor", 0},
    };
    for (const StoryRow& r : rows)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(r.city)) + " row " + std::to_string(r.row));
        const std::optional<QuestTask> task = QuestTaskManager::getStoryQuestTaskAtIndex(r.row, r.city);
        // Stops the test here if the row is absent, because the lines below read through the
        // optional.
        ASSERT_TRUE(task.has_value());
        EXPECT_EQ(task->taskType, r.type);
        EXPECT_EQ(task->scene, r.scene);
        EXPECT_EQ(task->amountNeeded.getValue(), r.needed);
        EXPECT_EQ(task->difficultyLevel, r.difficulty);
        EXPECT_EQ(task->description, r.description);
        EXPECT_EQ(task->specialIndicator, r.indicator);
        // A task from the table is a fresh one: no progress, not fulfilled, and amount and
        // rewardType at zero.
        EXPECT_EQ(task->currentAmount.getValue(), 0.0);
        EXPECT_FALSE(task->fulfilled);
        EXPECT_EQ(task->amount, 0);
        EXPECT_EQ(task->rewardType, 0);
    }
}

TEST(StoryQuestTablesTest, NoRowPastACitysLastOne)
{
    // The second number is the table's length, so the last valid row is one less: 29 for the first
    // city. Adding or removing a story row means changing it here.
    const std::pair<Location, int> ends[] = {
        {Location::Location1, 30}, {Location::Location2, 25}, {Location::Location3, 24}, {Location::Location4, 24}};
    for (const auto& [city, length] : ends)
    {
        SCOPED_TRACE(static_cast<int>(city));
        EXPECT_TRUE(QuestTaskManager::getStoryQuestTaskAtIndex(length - 1, city).has_value());
        EXPECT_FALSE(QuestTaskManager::getStoryQuestTaskAtIndex(length, city).has_value());
        // A negative row gives an empty result as well, so callers can test the optional instead
        // of checking the range first.
        EXPECT_FALSE(QuestTaskManager::getStoryQuestTaskAtIndex(-1, city).has_value());
    }
    // Four cities with five scenes give the indices 0 to 19, so 20 is the first one outside.
    EXPECT_EQ(QuestTaskManager::sceneOfIndex(20), "");
    EXPECT_EQ(QuestTaskManager::sceneOfIndex(-1), "");
}

TEST(StoryQuestTablesTest, AQuestIsWrittenWithItsMembersInOrderAndReadBack)
{
    const Quest quest(1, "Story", -1, false, *QuestTaskManager::getStoryQuestTaskAtIndex(0, Location::Location1));
    const std::string text = platform::JsonRecord::writeCompact(quest);
    // The quotes are part of each search text, so "amount" cannot match inside "amountNeeded". The
    // members of the nested questTask follow its name in the same list.
    const char* members[] = {"\"questId\"",         "\"questType\"", "\"positionInActiveQuests\"",
                             "\"rewardCollected\"", "\"questTask\"", "\"amountNeeded\"",
                             "\"currentAmount\"",   "\"fulfilled\"", "\"description\"",
                             "\"difficultyLevel\"", "\"taskType\"",  "\"specialIndicator\"",
                             "\"scene\"",           "\"amount\"",    "\"rewardType\""};
    size_t at = 0;
    for (const char* member : members)
    {
        // Each search starts where the previous member was found, so a member written too early is
        // not found and the order is checked along with the presence.
        const size_t found = text.find(member, at);
        ASSERT_NE(found, std::string::npos) << member << " in " << text;
        at = found;
    }
    // UNLOCK_FLOOR is stored as 2, so renumbering TaskType would change the meaning of quest files
    // already written.
    EXPECT_NE(text.find("\"taskType\":2"), std::string::npos) << "enumerations are integers: " << text;

    Quest back;
    ASSERT_TRUE(platform::JsonRecord::read(text, back).ok);
    EXPECT_EQ(back.questTask.scene, "A1");
    EXPECT_EQ(back.questTask.taskType, TaskType::UNLOCK_FLOOR);
    EXPECT_TRUE(back.exists());
    // A default-constructed Quest counts as no quest, which separates an empty slot from one that
    // was read.
    EXPECT_FALSE(Quest().exists());
}
} // namespace
