#pragma once
// The story quests of the four cities and the quest file, on "Scripts" of every business scene.
// One story quest per city is active: the row of the city's story counter. Every frame (outside the
// map) the active scene's city quest is measured from the game state; a fulfilled one shows the
// HUD's check mark (under "QuestButton"), and the open "QuestScene" (StoryQuestPanelController)
// offers its collect button.
// Collecting grants a card set by difficulty through IPosterCardSets and writes the quest file and
// the preferences at once; the next frame makes the next row the city's quest. After the city's last
// row the counter stays at the table's length, no quest is made and the story box shows finished.
//
// The quest file (QuestCountersSave) is read in awake, before the daily quests of the scene start,
// and written before every full scene change, at the daily reset, at a track claim, after a collect
// and with the save-all of a pause or quit. A damaged file is kept aside and play goes on without it.
// The counters live for the whole run (statics()); the active quests belong to the component.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/foundation/IQuestManager.h"
#include "game/foundation/ISaveFileOwner.h"
#include "game/rewards/Quest.h"

#include <array>
#include <optional>
#include <string>

struct QuestCountersSave;

class QuestManager : public engine::Component, public IQuestManager, public ISaveFileOwner
{
public:
    static constexpr const char* kFirstQuestFinishedKey = "FirstQuestFinished";
    static constexpr const char* kQuestPanel = "QuestPanel";
    /// The story box under "QuestPanel".
    static constexpr const char* kStoryBoxPath = "DailyQuests/Scroll View/Viewport/Content/ContentBox01";
    /// The HUD's quest button and its marks (the daily quests' exclamation mark beside the check mark).
    static constexpr const char* kQuestButtonPath = "Game_UI/QuestButton";
    static constexpr const char* kCheckMark = "CheckMark";
    static constexpr const char* kExclamationMark = "ExclamationMark";
    static constexpr const char* kMapScene = "MapScene";

    /// What lives for the whole run.
    struct Statics
    {
        /// The row of each city's active quest (New York, Chicago, Hollywood, Las Vegas).
        std::array<int32_t, 4> storyQuestCounters{};
        bool justOpenedQuestScene = false;
        bool questSceneOpen = false;
        IdleNumber savedCashmoneyWhenUpgrading{0.0};
    };
    static Statics& statics();
    /// The QuestManager on the active object "Scripts", or nullptr.
    static QuestManager* find();

    // IQuestManager.
    std::optional<StoryQuestStep> activeStoryQuestNewYork() const override;
    int getActiveQuestTask() const override { return static_cast<int>(activeQuestTask()); }
    void saveQuestsToJson() override;
    void setJustOpenedQuestScene() override { statics().justOpenedQuestScene = true; }
    // ISaveFileOwner.
    void saveFile(SaveLoadManager& saves, bool pausingOrQuitting) override;

    /// The task type of the active scene's city quest; NO_RANDOM_QUEST when it has none. A scene of
    /// no city is logged and answered for New York.
    TaskType activeQuestTask() const;
    /// The city's active story quest, or nullptr (also for a loaded record of empty type).
    const Quest* storyQuest(GameManager::Location city) const;
    const Quest* getNewYorkQuest() const { return storyQuest(GameManager::Location::Location1); }
    const Quest* getChicagoQuest() const { return storyQuest(GameManager::Location::Location2); }
    const Quest* getHollywoodQuest() const { return storyQuest(GameManager::Location::Location3); }
    const Quest* getLasVegasQuest() const { return storyQuest(GameManager::Location::Location4); }
    /// The city's story counter (any city but Location2..4 is New York).
    static int32_t& storyQuestCounter(GameManager::Location city);

    static IdleNumber getSavedCashMoney() { return statics().savedCashmoneyWhenUpgrading; }
    /// A positive value adds; zero or less resets the total to 0.
    static void setOrAddSavedCashMoney(const IdleNumber& value);

    /// Reads the quest file into the counters, the daily state and the story quests (awake).
    void loadJSON();
    /// The collect of the active scene's city quest (the collect button's only listener): grants
    /// its reward once; false when nothing was granted (debounced, none, unfinished or collected).
    bool OnCollectButtonClicked();
    /// The card set a story quest of the difficulty pays (none for cash).
    static std::optional<CardSetRarity> rewardRarity(DifficultyLevel difficulty);

    /// The story check of the active scene's city (every frame outside the map).
    void checkIfQuestWasFulfilled();
    /// Advances the city of the active scene to its next row (or, initializing, makes its current
    /// row the quest with id 0).
    void createAndDisplayStoryQuest(bool isInitializing, bool fakingFromOldQuests = false);
    /// The opening of the quest screen: the city gets its quest when it has none yet.
    void initializeStoryQuestPanel();
    /// The task's progress value read from the game state.
    static IdleNumber getCurrentValueForTask(TaskType taskType, int specialIndicator);

    /// The city of the active scene.
    GameManager::Location city() const;

    std::string currentSceneId;

protected:
    void awake() override;
    /// Takes the HUD's check mark.
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    Quest& storyQuestSlot(GameManager::Location city);
    void measure(QuestTask& task) const;
    void grantReward(const QuestTask& task);
    void showCheckMark(bool shown) const;
    void applyFile(const QuestCountersSave& file);
    QuestCountersSave fileFromLiveState() const;

    /// The active story quests of New York, Chicago, Hollywood and Las Vegas (empty type: none).
    std::array<Quest, 4> _storyQuests;
    engine::Ref<engine::GameObject> _checkMark;
};
