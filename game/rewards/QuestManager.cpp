/*
 * Runs the story quests of the four cities from the active scene's point of view. update makes or
 * keeps the city's quest when the quest screen has just opened, then measures it against the game
 * state; a fulfilled quest lights the check mark until it is collected, and the check after that
 * puts the next row in its slot. Collecting pays the reward, marks the quest and saves. Counters
 * and screen flags sit in run-wide statics, while the quests sit in the component and return
 * through loadJSON in awake. Counters and quests share the index from cityIndex, so both must keep
 * the same city order.
 */
#include "game/rewards/QuestManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/IIdleManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/rewards/QuestTaskManager.h"

#include <utility>

namespace
{
using Location = GameManager::Location;

/// The city of a business id, without the log line of an id of no city.
Location cityOf(const std::string& sceneId)
{
    if (QuestTaskManager::indexOfScene(sceneId) < 0)
        return Location::UnknownLocation;
    // The second character of a known id is read as the city's digit, so '3' there gives the
    // location with value 3. The lookup above keeps other ids from reaching this line.
    return static_cast<Location>(sceneId[1] - '0');
}

size_t cityIndex(Location city)
{
    const int n = static_cast<int>(city);
    // Locations 2 to 4 map to 1 to 3 and everything else to 0, so an unknown location shares New
    // York's slot and the index never leaves the four-element arrays.
    return n >= 2 && n <= 4 ? static_cast<size_t>(n - 1) : 0;
}

bool firstSceneIsMap()
{
    engine::Scene* first = engine::SceneManager::instance().sceneAt(0);
    return first && first->name() == QuestManager::kMapScene;
}

} // namespace

std::optional<CardSetRarity> QuestManager::rewardRarity(DifficultyLevel difficulty)
{
    switch (difficulty)
    {
    case DifficultyLevel::CASH:
        // No rarity tells grantReward to pay cash instead of a card set.
        return std::nullopt;
    case DifficultyLevel::NORMAL:
        return CardSetRarity::RARE;
    case DifficultyLevel::HARD:
        return CardSetRarity::EPIC;
    case DifficultyLevel::CHAMPION:
        return CardSetRarity::LEGENDARY;
    default:
        return CardSetRarity::COMMON;
    }
}

QuestManager::Statics& QuestManager::statics()
{
    return engine::processState<Statics>();
}

QuestManager* QuestManager::find()
{
    engine::GameObject* scripts = engine::GameObject::find(GameManager::kScriptsObject);
    return scripts ? scripts->getComponent<QuestManager>() : nullptr;
}

int32_t& QuestManager::storyQuestCounter(Location city)
{
    return statics().storyQuestCounters[cityIndex(city)];
}

void QuestManager::setOrAddSavedCashMoney(const IdleNumber& value)
{
    IdleNumber& total = statics().savedCashmoneyWhenUpgrading;
    // A total of 50 given 20 becomes 70; given 0 or -5 it becomes 0. A negative value therefore
    // never subtracts.
    total = value.getValue() > 0.0 ? IdleNumber(total.getValue() + value.getValue()) : IdleNumber(0.0);
}

void QuestManager::awake()
{
    // An answer installed already (the leaving scene's manager, a test's stand-in) is kept;
    // onDestroy hands over to the next scene's manager.
    if (!Service<IQuestManager>::isInstalled())
        Service<IQuestManager>::install(*this);
    SaveFileOwners::add(SaveStep::QuestCounter, *this);
    currentSceneId = GameManager::statics().activeSceneId;
    // Each new scene's component starts with empty quest slots, and this call fills them from the
    // quest file.
    loadJSON();
}

void QuestManager::start()
{
    // Without the button the reference stays empty, and showCheckMark then does nothing.
    if (engine::GameObject* button = engine::GameObject::find(kQuestButtonPath))
        _checkMark = button->findChild(kCheckMark);
}

void QuestManager::onDestroy()
{
    SaveFileOwners::remove(SaveStep::QuestCounter, *this);
    Service<IQuestManager>::uninstall(*this);
    statics().questSceneOpen = false;
    // The lookup may still return this component while it is being destroyed, hence the comparison
    // with this. The handover comes after uninstall, since it only happens when no manager is
    // installed.
    QuestManager* next = find();
    if (next && next != this && !Service<IQuestManager>::isInstalled())
        Service<IQuestManager>::install(*next);
}

void QuestManager::saveFile(SaveLoadManager&, bool)
{
    // Both arguments are ignored: the file is written the same way for a pause, a quit or any
    // other save.
    saveQuestsToJson();
}

// Answers to the game state.

Location QuestManager::city() const
{
    return cityOf(GameManager::statics().activeSceneId);
}

Quest& QuestManager::storyQuestSlot(Location c)
{
    return _storyQuests[cityIndex(c)];
}

const Quest* QuestManager::storyQuest(Location c) const
{
    const Quest& quest = _storyQuests[cityIndex(c)];
    // A slot always holds a Quest object, so absence is told by exists() and turned into a null
    // pointer here. The pointer leads into this component and is valid no longer than it.
    return quest.exists() ? &quest : nullptr;
}

std::optional<IQuestManager::StoryQuestStep> QuestManager::activeStoryQuestNewYork() const
{
    const Quest* quest = getNewYorkQuest();
    if (!quest)
        return std::nullopt;
    return StoryQuestStep{quest->questId, static_cast<int>(quest->questTask.taskType)};
}

TaskType QuestManager::activeQuestTask() const
{
    const Location c = city();
    if (c == Location::UnknownLocation)
    {
        // Asked on every cash gain: said once a run.
        struct Said
        {
            bool once = false;
        };
        // exchange returns the old flag and sets it in one step, so only the first call of the run
        // logs.
        if (!std::exchange(engine::processState<Said>().once, true))
            ZylLogger::Error("didnt find quest for filetype UnknownLocation");
    }
    const Quest* quest = storyQuest(c);
    return quest ? quest->questTask.taskType : TaskType::NO_RANDOM_QUEST;
}

// The story check.

IdleNumber QuestManager::getCurrentValueForTask(TaskType taskType, int specialIndicator)
{
    // Earned cash belongs to no scene, so it is answered before the scene lookup that could end in
    // 0.
    if (taskType == TaskType::EARN_CASH)
        return GameManager::statics().receneltyEarnedCashMoney;
    GameManager* game = GameManager::find();
    const SceneInfo* info =
        game ? game->getSceneInfo(QuestTaskManager::sceneOfIndex(specialIndicator), false) : nullptr;
    if (!info)
        return IdleNumber(0.0);
    switch (taskType)
    {
    case TaskType::UNLOCK_FLOOR:
        return IdleNumber(static_cast<double>(info->NumUnlockedFloors));
    case TaskType::UPGRADE_LOCATION:
        return IdleNumber(static_cast<double>(info->PrestigeCounter));
    case TaskType::UNLOCK_NEW_LOCATION:
    case TaskType::UNLOCK_NEW_CITY:
        // Having scene info at all counts as unlocked, so the progress of these two types is
        // either 0 or 1.
        return IdleNumber(1.0);
    default:
        return IdleNumber(0.0);
    }
}

void QuestManager::measure(QuestTask& task) const
{
    task.currentAmount = getCurrentValueForTask(task.taskType, task.specialIndicator);
    // The flag is only ever set here, never cleared: a quest needing 5 floors stays fulfilled even
    // if the count later falls below 5.
    if (task.currentAmount.getValue() >= task.amountNeeded.getValue())
        task.fulfilled = true;
}

void QuestManager::update()
{
    currentSceneId = GameManager::statics().activeSceneId;
    Statics& s = statics();
    // The request is handled once, on the next update after setJustOpenedQuestScene, and before
    // the check below, so a quest made here can be measured in the same frame.
    if (s.justOpenedQuestScene)
    {
        initializeStoryQuestPanel();
        s.justOpenedQuestScene = false;
        s.questSceneOpen = true;
    }
    if (!firstSceneIsMap())
        checkIfQuestWasFulfilled();
}

void QuestManager::checkIfQuestWasFulfilled()
{
    Quest& quest = storyQuestSlot(city());
    if (!quest.exists() || quest.questTask.taskType == TaskType::EARN_CASH)
        return;
    measure(quest.questTask);
    if (!quest.questTask.fulfilled)
        return;
    // Collecting leaves the quest in its slot with the flag set; this later check is what moves
    // the city on. Until then the check mark is simply shown again.
    if (quest.rewardCollected)
        createAndDisplayStoryQuest(false);
    else
        showCheckMark(true);
}

void QuestManager::createAndDisplayStoryQuest(bool isInitializing, bool fakingFromOldQuests)
{
    const Location c = city();
    int32_t& counter = storyQuestCounter(c);
    const int32_t rows = static_cast<int32_t>(QuestTaskManager::storyTable(c).size());
    // The counter is a reference into the statics, so this advances the city itself. With 10 rows,
    // 9 becomes 10 and then stays at 10, however often this is called.
    if (!isInitializing)
        counter = std::min(counter + 1, rows);
    const std::optional<QuestTask> task = QuestTaskManager::getStoryQuestTaskAtIndex(counter, c);
    if (!task)
    {
        // The city's story is told: no quest, the box shows finished.
        storyQuestSlot(c) = Quest();
        return;
    }
    storyQuestSlot(c) = Quest(isInitializing ? 0 : counter, "Story", -1, false, *task);
    // Leaves before the reset below, so this mode keeps the cash counted so far.
    if (fakingFromOldQuests)
        return;
    if (task->taskType != TaskType::EARN_CASH)
        if (GameManager* game = GameManager::find())
            game->setCurrentlyEarnedCash(IdleNumber(0.0));
}

// Collecting.

void QuestManager::initializeStoryQuestPanel()
{
    // A quest already in the slot is kept, so opening the screen again neither advances the
    // counter nor loses progress.
    const Quest& quest = storyQuestSlot(city());
    if (!quest.exists())
        createAndDisplayStoryQuest(true);
    // Only a quest of earned cash counts the cash earned from now on.
    else if (quest.questTask.taskType != TaskType::EARN_CASH)
        if (GameManager* game = GameManager::find())
            game->setCurrentlyEarnedCash(IdleNumber(0.0));
}

bool QuestManager::OnCollectButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return false;
    Quest& quest = storyQuestSlot(city());
    // Covers the time between a collect and the next check, when the quest is still in its slot
    // but already paid.
    if (!quest.exists() || quest.rewardCollected || !quest.questTask.fulfilled)
        return false;
    grantReward(quest.questTask);
    // Must be set before saveQuestsToJson copies the slot; otherwise the file would hold the quest
    // as uncollected.
    quest.rewardCollected = true;
    GameManager* game = GameManager::find();
    if (quest.questId == 0 && game && game->getCurrentLocation() == Location::Location1)
        engine::PlayerPrefs::SetInt(kFirstQuestFinishedKey, 1);
    showCheckMark(false);
    const QuestTask& task = quest.questTask;
    Service<IEventTrackingBase>::get().startQuestFinsihedEventRequest(
        {"StoryQuest", task.scene, static_cast<int>(task.taskType), task.amountNeeded.ToString(), task.specialIndicator,
         static_cast<int>(task.difficultyLevel)});
    saveQuestsToJson();
    // Writes out the preferences, including the first-quest key when it was set above.
    engine::PlayerPrefs::Save();
    return true;
}

void QuestManager::grantReward(const QuestTask& task)
{
    if (const std::optional<CardSetRarity> rarity = rewardRarity(task.difficultyLevel))
    {
        Service<IPosterCardSets>::get().addNewPosterCardSet(*rarity);
        return;
    }
    const IdleNumber perSecond = Service<IIdleManager>::get().CalculateIdleCash();
    // The cash is the idle rate times the task's amount: a rate of 200 and an amount of 60 pay
    // 12000.
    if (GameManager* game = GameManager::find())
        game->addCashMoney(IdleNumber(perSecond.getValue() * task.amount));
}

void QuestManager::showCheckMark(bool shown) const
{
    // Only showing is held back when the first scene is the map; hiding goes through in every
    // scene.
    if (shown && firstSceneIsMap())
        return;
    if (engine::GameObject* mark = _checkMark.get())
        mark->setActive(shown);
}
