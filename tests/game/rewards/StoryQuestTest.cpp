// The story quests in "Scene_A1" as the player meets them: the quest screen from the HUD's
// "QuestButton", the story box, its collect button, the HUD's check mark and the quest file.
#include "game/rewards/QuestFixture.h"

#include "engine/ui/Image.h"
#include "game/interface/ExternGUIButtonController.h"
#include "game/rewards/QuestTaskManager.h"

namespace
{
using Location = GameManager::Location;

class StoryQuestTest : public QuestFixture
{
protected:
    /// The progress text, also while the bar is hidden for the collect button.
    std::string progress() { return hiddenText(kRunning, "ProgressBar/Text"); }
    bool checkMark() { return shown("Game_UI/QuestButton/CheckMark"); }
};

TEST_F(StoryQuestTest, TheFirstQuestUnlocksTenFloorsOfA1AndPaysACommonCardSetOnce)
{
    setA1(7);
    openQuests();
    const Quest* quest = quests().getNewYorkQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->questId, 0);
    EXPECT_EQ(quest->questTask.description, "BuyFloor");
    EXPECT_EQ(quest->questTask.scene, "A1");
    EXPECT_EQ(quest->questTask.amountNeeded.getValue(), 10.0);
    EXPECT_EQ(text(kRunning + "/ContentBoxDescription"), "Unlock floors in New York Corner Store");
    EXPECT_EQ(progress(), "7/10");
    EXPECT_FALSE(shown(kCollect));
    EXPECT_FALSE(checkMark());
    closeQuests();

    // Fulfilled while the screen is closed: only the HUD's check mark says so.
    setA1(12);
    frames(2);
    EXPECT_TRUE(checkMark());
    openQuests();
    EXPECT_EQ(progress(), "10/10"); // 12 measured, never shown past the target
    ASSERT_TRUE(shown(kCollect));
    EXPECT_TRUE(shown(kCollect + "/TutorialArrow1"));
    EXPECT_FALSE(shown(kRunning + "/ContentBoxDescription"));

    EXPECT_FALSE(ExternGUIButtonController::isFirstQuestCompleted()) << "the revolver and crafting wait";
    const int common = cardSets(CardSetRarity::COMMON);
    ASSERT_TRUE(tap(kCollect).clicked());
    input->tap(kCollect); // a second tap within the 0.5 s debounce
    frames(2);
    EXPECT_EQ(cardSets(CardSetRarity::COMMON), common + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(QuestManager::kFirstQuestFinishedKey), 1);
    EXPECT_FALSE(checkMark());
    // The next frame made New York's row 1 the quest.
    quest = quests().getNewYorkQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->questId, 1);
    EXPECT_EQ(quest->questTask.taskType, TaskType::UNLOCK_NEW_LOCATION);
    EXPECT_EQ(quest->questTask.scene, "B1");
    EXPECT_EQ(text(kRunning + "/ContentBoxDescription"), "Unlock Laundromat in New York");
    EXPECT_EQ(progress(), "0/1");
    EXPECT_TRUE(ExternGUIButtonController::isFirstQuestCompleted());

    // Closing after the first quest shows the HUD's notice once.
    closeQuests();
    EXPECT_TRUE(shown("Game_UI/UnlockInformation(Clone)"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(QuestManager::kFirstQuestFinishedKey), 0);
}

TEST_F(StoryQuestTest, ACollectSurvivesAKill)
{
    setA1(12);
    openQuests();
    ASSERT_TRUE(tap(kCollect).clicked());
    // Killed before the next frame could advance: no quit, no save on the way out.
    restartEngine(false);
    prepareEngine();
    openBusiness();
    const Quest* quest = quests().getNewYorkQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->questId, 1);
    EXPECT_EQ(QuestManager::storyQuestCounter(Location::Location1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(QuestManager::kFirstQuestFinishedKey), 1);
}

TEST_F(StoryQuestTest, WhileTheScreenIsOpenTheBoxFollowsTheFloorsToTheCollectButton)
{
    setA1(7);
    openQuests();
    EXPECT_EQ(progress(), "7/10");
    setA1(9);
    frames(2);
    EXPECT_EQ(progress(), "9/10");
    EXPECT_FLOAT_EQ(engine::GameObject::find(kRunning + "/ProgressBar")->getComponent<engine::Image>()->fillAmount(),
                    0.9f);
    EXPECT_FALSE(shown(kCollect));
    setA1(10);
    frames(2);
    EXPECT_TRUE(shown(kCollect));
    EXPECT_TRUE(checkMark());
    EXPECT_FALSE(shown(kCollect + "/TutorialArrow1")) << "the arrow is for a screen opened on a finished quest";
}

TEST_F(StoryQuestTest, ARowWhoseTargetIsAlreadyMetOffersItsRewardAtOnce)
{
    // Row 18 needs D1 prestige 3; row 19 then needs A1 prestige 2, met since row 16 needed 4.
    QuestManager::storyQuestCounter(Location::Location1) = 18;
    setA1(12, 4);
    setPrestige("D1", 3);
    openQuests();
    ASSERT_TRUE(shown(kCollect));
    const int rare = cardSets(CardSetRarity::RARE);
    ASSERT_TRUE(tap(kCollect).clicked());
    frames(2);
    EXPECT_EQ(cardSets(CardSetRarity::RARE), rare + 1); // NORMAL pays a rare set
    const Quest* quest = quests().getNewYorkQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->questId, 19);
    EXPECT_EQ(quest->questTask.scene, "A1");
    EXPECT_EQ(quest->questTask.amountNeeded.getValue(), 2.0);
    EXPECT_TRUE(shown(kCollect));
    EXPECT_EQ(progress(), "2/2");
}

TEST_F(StoryQuestTest, AfterTheLastRowTheStoryIsFinishedAndStaysSo)
{
    // New York's last row (29) needs F1 prestige 4.
    QuestManager::storyQuestCounter(Location::Location1) = 29;
    setA1(12);
    setPrestige("F1", 4);
    openQuests();
    ASSERT_TRUE(tap(kCollect).clicked());
    frames(2);
    EXPECT_EQ(quests().getNewYorkQuest(), nullptr);
    EXPECT_EQ(QuestManager::storyQuestCounter(Location::Location1), 30);
    EXPECT_EQ(quests().getActiveQuestTask(), static_cast<int>(TaskType::NO_RANDOM_QUEST));
    EXPECT_FALSE(shown(kRunning));
    EXPECT_TRUE(shown(kStory + "/FinishedQuest"));
    closeQuests();

    reopen(60.0);
    EXPECT_EQ(QuestManager::storyQuestCounter(Location::Location1), 30);
    setA1(12);
    openQuests();
    EXPECT_EQ(quests().getNewYorkQuest(), nullptr);
    EXPECT_TRUE(shown(kStory + "/FinishedQuest"));
}

TEST_F(StoryQuestTest, TheQuestFileKeepsItsMembersInOrderAndACityWithoutAQuestStaysWithout)
{
    setA1(7);
    openQuests();
    closeQuests();
    reopen(60.0);
    ASSERT_NE(quests().getNewYorkQuest(), nullptr);
    EXPECT_EQ(quests().getNewYorkQuest()->questTask.description, "BuyFloor");
    EXPECT_EQ(quests().getChicagoQuest(), nullptr);
    EXPECT_EQ(quests().getLasVegasQuest(), nullptr);

    const std::string file = questFile();
    const char* members[] = {"randomQuestCounter",
                             "dailyRandomQuests",
                             "activeDailyRandomQuests",
                             "questFulFilledLastDay",
                             "daysWithAllQuestsFinished",
                             "rewardsCollected",
                             "daysCollected",
                             "dailyQuestDate",
                             "storyQuestCounterNewYork",
                             "storyQuestCounterChicago",
                             "storyQuestCounterHollywood",
                             "storyQuestCounterLasVegas",
                             "currentlyEarnedCash",
                             "savedProdcutionBoostCounter",
                             "recentlySpentSuperCash",
                             "donBoostCounter",
                             "activateManagersCounter",
                             "welcomeBackBoostCounter",
                             "savedCashMoneyWithUpgradeDecreaseManager",
                             "dailyrewardCollect",
                             "activeNewYorkQuest",
                             "activeChicagoQuest",
                             "activeHollywoodQuest",
                             "activeLasVegasQuest"};
    size_t at = 0;
    for (const char* member : members)
    {
        const size_t found = file.find("\"" + std::string(member) + "\"", at);
        ASSERT_NE(found, std::string::npos) << member << " missing or out of order";
        at = found;
    }
    // An absent quest is a default record: empty type, a task of type EARN_CASH (0).
    const size_t chicago = file.find("\"activeChicagoQuest\"");
    const std::string absent = file.substr(chicago, file.find("\"activeHollywoodQuest\"") - chicago);
    EXPECT_NE(absent.find("\"questType\": \"\""), std::string::npos) << absent;
    EXPECT_NE(absent.find("\"taskType\": 0"), std::string::npos) << absent;
}
} // namespace
