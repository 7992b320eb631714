// The quest file read at a business scene's start: values out of range are brought into range with
// a log line each, and a damaged file is kept aside while play goes on without it.
#include "game/rewards/QuestFixture.h"

#include "game/foundation/RecordValidator.h"
#include "game/rewards/DailyQuestState.h"
#include "game/rewards/QuestCountersSave.h"
#include "support/LogCapture.h"

#include <filesystem>

namespace
{
using Location = GameManager::Location;

class QuestFileTest : public QuestFixture
{
protected:
    /// Writes the file and kills the game (no quit, whose save would replace it), then starts again.
    void startWithFile(const std::string& text)
    {
        ASSERT_EQ(SaveLoadManager::find()->SaveJSon(SaveFileType::QuestCounter, text), SaveWriteStatus::Written);
        restartEngine(false);
        prepareEngine();
        openBusiness();
    }
    /// The daily quests were dealt anew: the seven pool tasks at the positions 1 to 7.
    static void expectSevenDealt()
    {
        const std::vector<Quest>& active = dailyQuestState().allActiveRandomQuests;
        ASSERT_EQ(active.size(), 7u);
        for (size_t i = 0; i < active.size(); ++i)
        {
            EXPECT_EQ(active[i].positionInActiveQuests, static_cast<int>(i) + 1);
            EXPECT_EQ(active[i].questId, 99999);
        }
    }
    static Quest dailyQuest(int position) { return Quest(99999, "Random", position, false, QuestTask()); }
};

TEST_F(QuestFileTest, CountersListsAndPositionsOutOfRangeAreBroughtIntoRangeAndLogged)
{
    QuestCountersSave file;
    file.storyQuestCounterNewYork = -5;
    file.storyQuestCounterChicago = 99;
    file.storyQuestCounterHollywood = 7;
    for (int i = 0; i < 12; ++i)
        file.activeDailyRandomQuests.push_back(dailyQuest(i % 7 + 1));
    file.questFulFilledLastDay = 9;
    file.daysCollected = {0, 3, 3, 8};
    file.dailyQuestDate = engine::DeviceClock::now(); // today: no day reset
    startWithFile(platform::JsonRecord::write(file));

    EXPECT_EQ(QuestManager::storyQuestCounter(Location::Location1), 0);
    EXPECT_EQ(QuestManager::storyQuestCounter(Location::Location2), 25); // Chicago's table has 25 rows
    EXPECT_EQ(QuestManager::storyQuestCounter(Location::Location3), 7);
    EXPECT_EQ(dailyQuestState().questFulFilledLastDay, 7);
    EXPECT_EQ(dailyQuestState().daysCollected, (std::vector<int32_t>{0, 3}));
    EXPECT_TRUE(log.contains("storyQuestCounterNewYork was -5, is now 0", engine::LogLevel::Warning));
    EXPECT_TRUE(log.contains("storyQuestCounterChicago was 99, is now 25", engine::LogLevel::Warning));
    EXPECT_TRUE(log.contains("activeDailyRandomQuests was 12 quests", engine::LogLevel::Warning));
    expectSevenDealt();

    // Seven quests, but at the positions 0 and 9 among them.
    QuestCountersSave misplaced;
    misplaced.dailyQuestDate = engine::DeviceClock::now();
    for (int position : {0, 2, 3, 4, 5, 6, 9})
        misplaced.activeDailyRandomQuests.push_back(dailyQuest(position));
    log.clear();
    startWithFile(platform::JsonRecord::write(misplaced));
    EXPECT_TRUE(
        log.contains("activeDailyRandomQuests was 7 quests at positions [0,2,3,4,5,6,9]", engine::LogLevel::Warning));
    expectSevenDealt();
}

// A quest of no id or of no known task cannot be followed: the daily week is dealt anew, a story
// quest dropped, the task pool shuffled anew; one line each.
TEST_F(QuestFileTest, QuestsOfNoIdOrNoKnownTaskAreDealtAnewWithOneLine)
{
    struct Case
    {
        const char* what;
        int32_t questId;
        int32_t taskType;
    };
    const Case cases[] = {{"quest id -1", -1, 0}, {"task type 99", 99999, 99}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        QuestCountersSave file;
        file.dailyQuestDate = engine::DeviceClock::now();
        for (int position = 1; position <= 7; ++position)
            file.activeDailyRandomQuests.push_back(dailyQuest(position));
        file.activeDailyRandomQuests[3].questId = c.questId;
        file.activeDailyRandomQuests[3].questTask.taskType = static_cast<TaskType>(c.taskType);
        file.activeNewYorkQuest = Quest(c.questId, "Story", 0, false, QuestTask());
        file.activeNewYorkQuest.questTask.taskType = static_cast<TaskType>(c.taskType);
        log.clear();
        startWithFile(platform::JsonRecord::write(file));
        const std::string quest =
            "a quest of id " + std::to_string(c.questId) + " and task type " + std::to_string(c.taskType) + ", is now ";
        EXPECT_EQ(log.linesWith("activeDailyRandomQuests was " + quest + "none (dealt anew)"), 1u);
        EXPECT_EQ(log.linesWith("activeNewYorkQuest was " + quest + "no quest"), 1u);
        expectSevenDealt();
    }
    QuestCountersSave pool;
    pool.dailyQuestDate = engine::DeviceClock::now();
    pool.dailyRandomQuests.assign(7, QuestTask());
    pool.dailyRandomQuests[6].taskType = static_cast<TaskType>(99);
    log.clear();
    startWithFile(platform::JsonRecord::write(pool));
    EXPECT_EQ(log.linesWith("dailyRandomQuests was a task of type 99, is now none (shuffled anew)"), 1u);
}

// A spend before the quest screen first opens in a run counts for a spending quest of the week read.
TEST_F(QuestFileTest, TheSpendingQuestCountsASpendBeforeTheScreenOpens)
{
    QuestCountersSave file;
    file.dailyQuestDate = engine::DeviceClock::now();
    for (int position = 1; position <= 7; ++position)
        file.activeDailyRandomQuests.push_back(dailyQuest(position));
    file.activeDailyRandomQuests[2].questTask.taskType = TaskType::SPECIAL_BUY_FOR_GEMS;
    startWithFile(platform::JsonRecord::write(file));
    GameManager::addBossMoney(IdleNumber(50.0));
    GameManager::removeBossMoney(IdleNumber(30.0), BossMoneyPurchase::FloorUnlock, false);
    EXPECT_EQ(GameManager::statics().recentlySpentDiamonds.getValue(), 30.0);
}

TEST_F(QuestFileTest, ADamagedFileIsKeptAsideAndTheStoryStartsAgain)
{
    startWithFile("{ \"storyQuestCounterNewYork\": ");
    EXPECT_TRUE(log.contains("QuestCounter: the quest file did not read", engine::LogLevel::Error));
    EXPECT_TRUE(log.contains("QuestCounter.dat cannot be read", engine::LogLevel::Error));
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.path()))
        keptAside = keptAside || entry.path().string().ends_with(".bad");
    EXPECT_TRUE(keptAside);

    setA1(7);
    openQuests();
    ASSERT_NE(quests().getNewYorkQuest(), nullptr);
    EXPECT_EQ(quests().getNewYorkQuest()->questTask.description, "BuyFloor");
}
} // namespace
