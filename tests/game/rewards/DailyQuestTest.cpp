// The daily quests and the seven-day track in "Scene_A1" with the test clock: the day's reset, the
// seven boxes of the quest screen with their collect buttons, the day's bar, the track's basher
// slots and the basher notice of a broken streak, the reset countdown and the jumps to the tasks.
#include "game/rewards/QuestFixture.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/foundation/IChestManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/progression/DonBonus.h"
#include "game/rewards/DailyQuestManager.h"
#include "game/rewards/DailyQuestPanelController.h"
#include "game/rewards/DailyReward.h"

namespace
{
// Local time is UTC on the test clock: 2026-12-15 10:00.
constexpr int64_t kDecember15At10 = 639'329'256'000'000'000;
constexpr int64_t kHour = 3600LL * engine::DeviceClock::kTicksPerSecond;
constexpr int64_t kDay = 24 * kHour;

/// Card sets opened, as the poster collection counts them for the daily quests.
class OpenedCardSets : public IPosterCardSets
{
public:
    int cardPacksOpened() const override { return opened; }
    void setCardPacksOpened(int n) override { opened = n; }
    int opened = 0;
};

class DailyQuestTest : public QuestFixture
{
protected:
    DailyQuestTest()
    {
        Service<IPosterCardSets>::install(cardSets);
        setA1(7); // the quest button's gate
    }
    ~DailyQuestTest() override { Service<IPosterCardSets>::uninstall(cardSets); }

    static DailyQuestState& daily() { return DailyQuestManager::statics(); }
    static std::string box(int position) { return kContent + "/ContentBox0" + std::to_string(position + 1); }
    static std::string collect(int position) { return box(position) + "/RunningQuest/CompleteButton"; }
    static std::string bottom(const std::string& path) { return kPanel + "/DailyQuests/BottomBar/" + path; }
    static std::string slot(int n) { return bottom("RewardsPanel/" + std::to_string(n)); }
    static int positionOf(TaskType type)
    {
        for (const Quest& quest : daily().allActiveRandomQuests)
            if (quest.questTask.taskType == type)
                return quest.positionInActiveQuests;
        return 0;
    }
    void tick() { gameSeconds(0.7); } // the screen works on a 0.3 s tick
    void openAndTick()
    {
        openQuests();
        tick();
    }
    /// Every pool task's counter at its target, as the game actions that feed them leave them.
    void fulfilAll()
    {
        IdleQuestCounters::setActivatedManagerCounter(25);
        DonBonus::setDonBoostCounter(5);
        IdleQuestCounters::getBoostCounterForProduction() = {5};
        GameManager::setRecentlySpentDiamonds(IdleNumber(100.0));
        IChestManager& chests = Service<IChestManager>::get();
        ChestInfo info = chests.getChestInfo();
        info.QuestCounterForOpeningDifferentChests = {1, 0, 0, 0};
        chests.initFromChestInfo(info);
        cardSets.opened = 1;
        DailyReward::dailyRewardCollect() = 1;
    }
    bool interactable(const std::string& path)
    {
        engine::GameObject* object = engine::GameObject::find(path);
        return object && object->getComponent<engine::Button>()->interactable();
    }
    int bashers() { return Service<IShopItemsManager>::get().getBlockadeBashers(); }

    OpenedCardSets cardSets;
};

TEST_F(DailyQuestTest, ANewDayResetsTheQuestsAndAClockSetBackOnlyAcrossAMonth)
{
    clock->setUtc(kDecember15At10);
    struct Case
    {
        const char* name;
        int64_t savedDay;
        bool resets;
    };
    const Case cases[] = {
        {"an hour ago", kDecember15At10 - kHour, false},
        {"yesterday", kDecember15At10 - kDay, true},
        {"tomorrow, the clock set back a day", kDecember15At10 + kDay, false},
        {"next month, the clock set back into December", 639'344'772'000'000'000, true}, // 2027-01-02 09:00
        {"never", 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameManager::setDailyQuestDate(c.savedDay);
        daily().questFulFilledLastDay = 3;
        openQuests();
        EXPECT_EQ(daily().questFulFilledLastDay, c.resets ? 0 : 3);
        EXPECT_EQ(GameManager::statics().dailyQuestDate, c.resets ? kDecember15At10 : c.savedDay);
        EXPECT_EQ(daily().allActiveRandomQuests.size(), 7u);
        closeQuests();
    }
}

TEST_F(DailyQuestTest, BetweenTheResetOfABusinessStartAndTheNextOpeningNoQuestIsActive)
{
    IDailyQuestManager& quests = Service<IDailyQuestManager>::get();
    EXPECT_EQ(quests.getTaskTypesOfRandomQuest().size(), 7u) << "a first start keeps its seven quests";
    reopen(2.0 * 86400.0);
    EXPECT_TRUE(Service<IDailyQuestManager>::get().getTaskTypesOfRandomQuest().empty());
    EXPECT_TRUE(Service<IDailyQuestManager>::get().allActiveRandomQuestTasks().empty());
    openQuests();
    EXPECT_EQ(Service<IDailyQuestManager>::get().getTaskTypesOfRandomQuest().size(), 7u);
}

TEST_F(DailyQuestTest, SevenCollectsFinishTheDayAndPayTheirRewards)
{
    ASSERT_EQ(idle().getCurrentIdleCash().getValue(), 0.0) << "A1 has no manager: no idle cash of its own";
    game().getSceneInfo("B1", true)->IdleCash = IdleNumber(20.0); // New York makes 20 per second
    fulfilAll();
    openAndTick();
    const int chest = positionOf(TaskType::SPECIAL_OPEN_CHESTS);
    ASSERT_GT(chest, 0);
    // 1,350 s x 20 per second.
    EXPECT_EQ(text(box(chest) + "/RunningQuest/RewardAmount"), "27K");
    const double cashBefore = cash();
    const int bossMoneyBefore = GameManager::getBossMoney();
    const int finishedDays = daily().daysWithAllQuestsFinished;
    for (int position = 1; position <= 7; ++position)
    {
        SCOPED_TRACE(position);
        const double cashBeforeCollect = cash();
        ASSERT_TRUE(tap(collect(position)).clicked());
        EXPECT_TRUE(shown(box(position) + "/FinishedQuest"));
        if (position == chest)
        {
            EXPECT_EQ(cash() - cashBeforeCollect, 27000.0);
        }
        gameSeconds(0.6);
    }
    tick();
    EXPECT_EQ(text(bottom("QuestStageProgressBar/Text")), "7/7");
    EXPECT_EQ(daily().questFulFilledLastDay, 7);
    EXPECT_EQ(daily().daysWithAllQuestsFinished, finishedDays + 1);
    // Boost videos and the Don's offers pay 25 boss money each; the other five pay idle cash:
    // (1,350 + 1,800 + 1,350 + 1,350 + 900) s x 20 = 135,000.
    EXPECT_EQ(GameManager::getBossMoney() - bossMoneyBefore, 50);
    EXPECT_EQ(cash() - cashBefore, 135000.0);
    // Every position now holds the filler, shown done and never collectable.
    for (int position = 1; position <= 7; ++position)
    {
        EXPECT_EQ(daily().allActiveRandomQuests[static_cast<size_t>(position - 1)].questId, 999);
        EXPECT_TRUE(shown(box(position) + "/FinishedQuest"));
        EXPECT_FALSE(tap(collect(position)).clicked());
    }
}

TEST_F(DailyQuestTest, AnOpenScreenFollowsACounterToTheCollectButtonAndTheHudMarkWaitsForItsClosing)
{
    openAndTick();
    const int don = positionOf(TaskType::SPECIAL_WATCH_MAOI_BOOST);
    ASSERT_GT(don, 0);
    const std::string bar = box(don) + "/RunningQuest/ProgressBar";
    EXPECT_EQ(text(bar + "/Text"), "0/5");
    DonBonus::setDonBoostCounter(3);
    tick();
    EXPECT_EQ(text(bar + "/Text"), "3/5");
    EXPECT_FLOAT_EQ(engine::GameObject::find(bar)->getComponent<engine::Image>()->fillAmount(), 0.6f);
    EXPECT_FALSE(shown(collect(don)));

    DonBonus::setDonBoostCounter(5);
    tick();
    EXPECT_TRUE(shown(collect(don)));
    EXPECT_FALSE(shown("Game_UI/QuestButton/ExclamationMark")) << "the open screen offers it";
    closeQuests();
    tick();
    EXPECT_TRUE(shown("Game_UI/QuestButton/ExclamationMark"));
}

TEST_F(DailyQuestTest, ADailyCollectSurvivesAKill)
{
    fulfilAll();
    openAndTick();
    const int position = positionOf(TaskType::SPECIAL_BOOST_PRODUCTION);
    const int bossMoney = GameManager::getBossMoney();
    ASSERT_TRUE(tap(collect(position)).clicked());
    // Killed: no quit, no save on the way out.
    restartEngine(false);
    prepareEngine();
    openBusiness();
    EXPECT_EQ(GameManager::getBossMoney(), bossMoney + 25);
    EXPECT_EQ(daily().questFulFilledLastDay, 1);
    const Quest& after = daily().allActiveRandomQuests[static_cast<size_t>(position - 1)];
    EXPECT_TRUE(after.rewardCollected || after.questId == 999) << "collected, or already replaced by the filler";
}

TEST_F(DailyQuestTest, ABrokenStreakPaysItsUnclaimedBashersAtTheNextOpening)
{
    // Three finished days, slot 0 claimed, and a day with four collections that ended yesterday.
    daily().daysWithAllQuestsFinished = 3;
    daily().rewardsCollected = 1;
    daily().daysCollected = {0};
    daily().questFulFilledLastDay = 4;
    GameManager::setDailyQuestDate(engine::DeviceClock::now() - kDay);
    const int before = bashers();
    openQuests();
    ASSERT_TRUE(shown(kPanel + "/DailyQuests/BlockadeBasherCongrats"));
    EXPECT_EQ(text(kPanel + "/DailyQuests/BlockadeBasherCongrats/Amount"), "x2");
    EXPECT_EQ(bashers(), before + 2);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(DailyQuestManager::kBasherFlagKey));
    EXPECT_EQ(daily().daysWithAllQuestsFinished, 0);
    EXPECT_EQ(daily().rewardsCollected, 0);
    EXPECT_TRUE(daily().daysCollected.empty());
    ASSERT_TRUE(tap(kPanel + "/DailyQuests/BlockadeBasherCongrats/Button").clicked());
    EXPECT_FALSE(shown(kPanel + "/DailyQuests/BlockadeBasherCongrats"));
}

TEST_F(DailyQuestTest, ATrackSlotPaysOneBasherOnceAndOnlyTheFinishedDaysAreOffered)
{
    daily().daysWithAllQuestsFinished = 2;
    openAndTick();
    EXPECT_TRUE(interactable(slot(0)));
    EXPECT_TRUE(interactable(slot(1)));
    EXPECT_FALSE(interactable(slot(2)));
    EXPECT_FALSE(interactable(slot(6)));
    const engine::Animator& second = *engine::GameObject::find(slot(1))->getComponent<engine::Animator>();
    const engine::Animator& next = *engine::GameObject::find(slot(2))->getComponent<engine::Animator>();
    EXPECT_TRUE(second.getBool("isCollected"));
    EXPECT_TRUE(next.getBool("isActive"));
    EXPECT_FALSE(next.getBool("isCollected"));

    const int before = bashers();
    ASSERT_TRUE(tap(slot(0)).clicked());
    input->tap(slot(0)); // a second tap before the tick refreshed the slots
    frames(2);
    EXPECT_EQ(bashers(), before + 1);
    EXPECT_EQ(daily().rewardsCollected, 1);
    EXPECT_EQ(daily().daysCollected, (std::vector<int32_t>{0}));
    EXPECT_EQ(text(kPanel + "/DailyQuests/BlockadeBasherCongrats/Amount"), "x1");
    EXPECT_FALSE(interactable(slot(0)));
    gameSeconds(0.6);
    ASSERT_TRUE(tap(slot(1)).clicked());
    tick();
    EXPECT_EQ(bashers(), before + 2);
    EXPECT_FALSE(interactable(slot(0)));
    EXPECT_FALSE(interactable(slot(1)));
}

TEST_F(DailyQuestTest, TheCountdownRunsToLocalMidnight)
{
    struct Case
    {
        int64_t seconds;
        const char* text;
    };
    const Case cases[] = {{3723, "1h:02m:03s"}, {59, "0h:00m:59s"}, {86400, "1d:0h:00m"}, {90061, "1d:1h:01m"}};
    for (const Case& c : cases)
        EXPECT_EQ(DailyQuestPanelController::timeTillResetText(c.seconds), c.text);
    clock->setUtc(kDecember15At10 + 13 * kHour - 125 * engine::DeviceClock::kTicksPerSecond); // 22:57:55
    GameManager::setDailyQuestDate(engine::DeviceClock::now());
    openAndTick();
    EXPECT_EQ(text(bottom("DailyResetNumberText")), "1h:02m:05s"); // 1 h 2 min 5 s less the ticks' time
}

TEST_F(DailyQuestTest, AFinishedQuestShowsTheHudMarkAndATapOnARunningBoxGoesToItsTask)
{
    // A calendar claim finishes the collect-daily-reward quest.
    ASSERT_TRUE(tap("Game_UI/DailyRewardButton").clicked());
    frames(engine::SceneManager::kPrepareFrames + 3);
    gameSeconds(0.6);
    ASSERT_TRUE(tap(std::string(DailyReward::kWindowPath) + "/ClaimButton").clicked());
    gameSeconds(0.6);
    ASSERT_TRUE(tap(std::string(DailyReward::kWindowPath) + "/Close_Button").clicked());
    tick();
    EXPECT_TRUE(shown("Game_UI/QuestButton/ExclamationMark"));
    openAndTick();
    EXPECT_TRUE(shown(collect(positionOf(TaskType::SPECIAL_COLLECT_DAILY_REWARD))));

    struct Jump
    {
        TaskType type;
        const char* opens; // nullptr: the quest screen only closes
    };
    const Jump jumps[] = {{TaskType::SPECIAL_OPEN_CHESTS, "ChestInventory"},
                          {TaskType::SPECIAL_BOOST_PRODUCTION, "BoostScene"},
                          {TaskType::SPECIAL_WATCH_MAOI_BOOST, nullptr}};
    for (const Jump& j : jumps)
    {
        SCOPED_TRACE(static_cast<int>(j.type));
        ASSERT_TRUE(tap(box(positionOf(j.type)) + "/RunningQuest").clicked());
        frames(engine::SceneManager::kPrepareFrames + 6);
        EXPECT_FALSE(sceneLoaded(QuestPanelController::kSceneName));
        if (j.opens)
        {
            EXPECT_TRUE(sceneLoaded(j.opens));
            SceneChangeManager::find()->UnloadScene();
            frames(engine::SceneManager::kPrepareFrames + 3);
        }
        gameSeconds(0.6);
        openAndTick();
    }
    // The card-set task has no screen to go to: the quest screen stays.
    ASSERT_TRUE(tap(box(positionOf(TaskType::SPECIAL_OPEN_CARDPACK)) + "/RunningQuest").clicked());
    frames(engine::SceneManager::kPrepareFrames + 6);
    EXPECT_TRUE(sceneLoaded(QuestPanelController::kSceneName));
}

TEST_F(DailyQuestTest, TheScreenShowsTheStoryRewardAndTheTrackWhereTheirRectanglesAre)
{
    daily().daysWithAllQuestsFinished = 2;
    daily().rewardsCollected = 1;
    daily().daysCollected = {0};
    openAndTick();
    frames(1);
    // The first story quest pays a common card set: its picture fills the story box's reward icon.
    EXPECT_GT(spriteShare(kRunning + "/RewardImage", "Rewards/CardSetCommon"), 0.5);
    // Two finished days: slot 0 claimed (dark green), slot 1 finished (green), slot 2 the next
    // (gold), slot 3 plain (grey).
    EXPECT_GT(colourShare(slot(0), {0.15f, 0.4f, 0.2f, 1.f}), 0.3);
    EXPECT_GT(colourShare(slot(1), {0.3f, 0.7f, 0.35f, 1.f}), 0.3);
    EXPECT_GT(colourShare(slot(2), {1.f, 0.85f, 0.3f, 1.f}), 0.3);
    EXPECT_GT(colourShare(slot(3), {0.7f, 0.7f, 0.7f, 1.f}), 0.3);
}
} // namespace
