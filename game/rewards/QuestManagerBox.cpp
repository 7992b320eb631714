// The story box of the quest screen: QuestManager's display of the city's quest in "ContentBox01".
#include "engine/core/GameObject.h"
#include "game/foundation/ScriptTexts.h"
#include "game/rewards/QuestManager.h"
#include "game/rewards/QuestTaskManager.h"

#include <algorithm>

namespace
{
/// The city's name as the story shows it (not localized).
std::string cityName(const std::string& sceneId)
{
    // The digits are tried in the order 2, 3, 4 anywhere in the id and the first match decides; an
    // id with none of them is New York.
    if (sceneId.find('2') != std::string::npos)
        return "Chicago";
    if (sceneId.find('3') != std::string::npos)
        return "Hollywood";
    if (sceneId.find('4') != std::string::npos)
        return "Las Vegas";
    return "New York";
}

std::string joined(std::initializer_list<std::string> parts)
{
    std::string text;
    // The space depends on the text so far, not on the part: "Unlock" and "Chicago" give "Unlock
    // Chicago", an empty first part adds nothing, and an empty later part still adds its space.
    for (const std::string& part : parts)
        text += (text.empty() ? "" : " ") + part;
    return text;
}

/// The icon's index in the card-set icons: common 0, rare 1, epic 2, legendary 3, cash 4.
size_t iconIndex(DifficultyLevel difficulty)
{
    switch (difficulty)
    {
    case DifficultyLevel::NORMAL:
        return 1;
    case DifficultyLevel::HARD:
        return 2;
    case DifficultyLevel::CHAMPION:
        return 3;
    case DifficultyLevel::CASH:
        return 4;
    default:
        return 0;
    }
}
} // namespace

// Picks the sentence by the task's description key and joins its pieces in a fixed word order. Key
// words and the scene id go through the localizer, while the city's name and the amount are
// inserted as they are. A key not listed gives an empty text.
std::string QuestManager::localizeDescription(const QuestTask& task)
{
    const auto L = [](const std::string& key) { return ScriptTexts::Localize(key); };
    const std::string city = cityName(task.scene);
    if (task.description == "EarnCash")
        return joined({L("Earn"), task.amountNeeded.ToString()});
    if (task.description == "Unlock")
        return joined({L("Unlock"), L(task.scene), L("In"), city});
    if (task.description == "UpgradeLocation")
        return joined({L("Upgrade"), L(task.scene), L("In"), city});
    if (task.description == "UnlockCity")
        return joined({L("Unlock"), city});
    if (task.description == "BuyFloor")
        return joined({L("BuyFloor"), L("In"), city, L(task.scene)});
    return {};
}

void QuestManager::initializeStoryQuestPanel()
{
    engine::GameObject* panel = engine::GameObject::find(kQuestPanel);
    // The box is looked up anew at each opening; without a panel it is handed a null object, and
    // updateThisContentBox then stops at its exists() test.
    _box.take(panel ? panel->findChild(kStoryBoxPath) : nullptr);
    const Quest& quest = storyQuestSlot(city());
    if (quest.exists())
        updateThisContentBox(quest.questTask);
    else
        createAndDisplayStoryQuest(true);
    // activeQuest is the copy made by updateThisContentBox, so the arrow follows the task last
    // shown. The storyQuest test keeps it from being lit for a city without a quest.
    if (activeQuest.fulfilled && activeQuest.taskType == TaskType::UNLOCK_FLOOR && storyQuest(city()))
        QuestBox::setActive(_box.tutorialArrow.get(), true);
}

void QuestManager::updateThisContentBox(const QuestTask& task)
{
    // Copied before the box is tested, so activeQuest is up to date even when there is no box to
    // draw in.
    activeQuest = task;
    if (!_box.exists())
        return;
    _box.showRunning(true);
    _box.setDescription(localizeDescription(task));
    const double needed = task.amountNeeded.getValue();
    const double current = task.currentAmount.getValue();
    // The text is capped but the fraction is not: 12 of 10 shows as 10 over 10 and passes 1.2. A
    // task that needs 0 counts as full, which also avoids dividing by zero.
    _box.setProgress(IdleNumber(std::min(current, needed)).ToString() + "/" + task.amountNeeded.ToString(),
                     needed > 0.0 ? current / needed : 1.0);
    setRewardIcon(task.difficultyLevel);
    if (task.taskType != TaskType::EARN_CASH)
        if (GameManager* game = GameManager::find())
            game->setCurrentlyEarnedCash(IdleNumber(0.0));
}

void QuestManager::setRewardIcon(DifficultyLevel difficulty)
{
    engine::GameObject* panel = engine::GameObject::find(kQuestPanel);
    QuestTaskManager* tasks = panel ? panel->getComponent<QuestTaskManager>() : nullptr;
    const size_t index = iconIndex(difficulty);
    // The icons are held by the QuestTaskManager on the panel. Without it, or with too short a
    // list, the box keeps the icon it has.
    if (tasks && index < tasks->cardSetSprites.size())
        _box.setRewardIcon(tasks->cardSetSprites[index]);
}

void QuestManager::offerReward(const Quest& quest)
{
    updateThisContentBox(quest.questTask);
    showCheckMark(true);
    // Repeated calls while the button is shown do not attach the handler again. The handler
    // captures this, so it must not run after the component is gone.
    if (!_box.collectShown())
    {
        setRewardIcon(quest.questTask.difficultyLevel);
        _box.offerCollect([this] { OnCollectButtonClicked(); });
    }
    // Comes last because updateThisContentBox has just put the box in its running state and set
    // the progress.
    _box.showProgress(false);
}

void QuestManager::showFinishedStory()
{
    // Clears the copy so that the last row's task is no longer taken for the one on display.
    activeQuest = QuestTask();
    _box.showRunning(false);
}
