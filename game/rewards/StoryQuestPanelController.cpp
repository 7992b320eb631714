/*
 * Mirrors the city's story quest into the quest screen's story box. Each frame update condenses
 * the quest into a Shown value and redraws through show only when that value differs from the last
 * one. show then picks one of three looks: no quest, a running task or a reward to collect. A tap
 * on the collect button runs collect, which lets QuestManager decide on the payment and then
 * starts the card-set flight.
 */
#include "game/rewards/StoryQuestPanelController.h"

#include "engine/core/GameObject.h"
#include "game/foundation/ScriptTexts.h"
#include "game/rewards/AnimateRewardsScript.h"
#include "game/rewards/QuestManager.h"
#include "game/rewards/QuestTaskManager.h"
#include "game/rewards/RewardsHud.h"

#include <algorithm>

namespace
{
/// The city's name as the story shows it (not localized).
std::string cityName(const std::string& sceneId)
{
    // The digits are tested in this order anywhere in the id, so an id with both 2 and 3 counts as
    // Chicago, and one with none of the three digits as New York.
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
    // The space goes in only once there is text, so the result has no leading space: "Unlock" and
    // "Chicago" give "Unlock Chicago".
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

std::string StoryQuestPanelController::localizeDescription(const QuestTask& task)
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
    // An unknown description key shows an empty text.
    return {};
}

void StoryQuestPanelController::start()
{
    _manager = QuestManager::find();
    _icons = gameObject().getComponent<QuestTaskManager>();
    _box.take(gameObject().findChild(QuestManager::kStoryBoxPath));
}

void StoryQuestPanelController::onDestroy()
{
    // The flag is static and outlives this component, so it has to be reset when the screen goes.
    QuestManager::statics().questSceneOpen = false;
}

void StoryQuestPanelController::update()
{
    QuestManager* quests = _manager.get();
    // An opening the manager has not taken yet may still give the city its quest.
    if (!quests || !_box.exists() || QuestManager::statics().justOpenedQuestScene)
        return;
    const GameManager::Location city = quests->city();
    const Quest* quest = quests->storyQuest(city);
    Shown now;
    if (quest)
        now = {true,
               QuestManager::storyQuestCounter(city),
               quest->questId,
               quest->questTask.taskType,
               quest->questTask.fulfilled,
               quest->rewardCollected,
               quest->questTask.currentAmount.getValue()};
    // _shown starts empty and an empty optional equals no value, so the first pass draws the box
    // even when the city has no quest.
    if (_shown == now)
        return;
    // Must be read before _shown is assigned; it is true only for the first state drawn.
    const bool opening = !_shown;
    _shown = now;
    show(quest);
    // The screen opened on a finished floor quest points at its collect button.
    if (opening && quest && now.fulfilled && !now.collected && now.type == TaskType::UNLOCK_FLOOR)
        QuestBox::setActive(_box.tutorialArrow.get(), true);
}

void StoryQuestPanelController::show(const Quest* quest)
{
    if (!quest)
    {
        // The city's story is told.
        _box.showRunning(false);
        return;
    }
    // A quest whose reward is already collected falls through to the normal progress view.
    if (quest->questTask.fulfilled && !quest->rewardCollected)
        offerReward(quest->questTask);
    else
    {
        _box.hideCollect();
        _box.showProgress(true);
        showTask(quest->questTask);
    }
}

void StoryQuestPanelController::showTask(const QuestTask& task)
{
    _box.showRunning(true);
    _box.setDescription(localizeDescription(task));
    const double needed = task.amountNeeded.getValue();
    const double current = task.currentAmount.getValue();
    // The text is capped but the ratio is not: 150 of 100 shows as "100/100" with a ratio of 1.5.
    // A needed amount of 0 counts as complete, which avoids a division by zero.
    _box.setProgress(IdleNumber(std::min(current, needed)).ToString() + "/" + task.amountNeeded.ToString(),
                     needed > 0.0 ? current / needed : 1.0);
    setRewardIcon(task.difficultyLevel);
}

void StoryQuestPanelController::offerReward(const QuestTask& task)
{
    showTask(task);
    // A change of the quest's values redraws the box while the button is up; the test keeps it
    // from being offered again.
    if (!_box.collectShown())
        _box.offerCollect([this] { collect(); });
    _box.showProgress(false);
}

void StoryQuestPanelController::setRewardIcon(DifficultyLevel difficulty)
{
    const size_t index = iconIndex(difficulty);
    // Without the icon list, or with one too short, the box keeps its present icon.
    if (const QuestTaskManager* icons = _icons.get(); icons && index < icons->cardSetSprites.size())
        _box.setRewardIcon(icons->cardSetSprites[index]);
}

void StoryQuestPanelController::collect()
{
    QuestManager* quests = _manager.get();
    const Quest* quest = quests ? quests->storyQuest(quests->city()) : nullptr;
    if (!quest)
        return;
    // Taken before the manager is asked to pay, since paying may change the city's story quest;
    // the quest pointer is not used after that call.
    const std::optional<CardSetRarity> rarity = QuestManager::rewardRarity(quest->questTask.difficultyLevel);
    // If the manager refuses, the collect button stays as it is.
    if (!quests->OnCollectButtonClicked())
        return;
    _box.hideCollect();
    _box.showProgress(true);
    // A card-set icon of the rarity flies from the reward icon to the HUD's chest counter.
    engine::GameObject* counter = rarity ? engine::GameObject::find(RewardsHud::kChestButton) : nullptr;
    // A reward without a rarity leaves counter null, which also guards the dereference below. The
    // flyer gets the rarity plus 1, so rarity 0 is passed as 1.
    if (auto* flyIn = counter ? counter->getComponent<AnimateRewardsScript>() : nullptr)
        flyIn->SpawnItemFlyer(static_cast<int>(*rarity) + 1, &gameObject(), _box.rewardPosition(),
                              AnimateRewardsScript::TARGETTYPE::CardPack);
}
