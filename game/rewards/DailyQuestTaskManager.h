#pragma once
// The daily quests' part of the quest screen's "QuestPanel": the reward icons (one per reward kind,
// 0 none, 1 cash, 2 boss money, 3 unused) and the track's information panel, which the bottom bar's
// "InfoButton" shows for 3 seconds.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/rewards/QuestTask.h"

#include <vector>

class DailyQuestTaskManager : public engine::Component
{
public:
    static constexpr double kInfoSeconds = 3.0;

    /// The icon of the reward kind; none for a kind without one.
    engine::SpriteRef getRewardSprite(int rewardType) const;
    /// Shows the information panel and hides it again after 3 s of game time.
    void openInfoPanel();
    static IdleNumber getCurrentAmount(const QuestTask& task) { return task.currentAmount; }
    static IdleNumber getAmountNeeded(const QuestTask& task) { return task.amountNeeded; }
    static DifficultyLevel getDifficultyLevel(const QuestTask& task) { return task.difficultyLevel; }

    std::vector<engine::SpriteRef> rewardIcons;
    engine::Ref<engine::GameObject> infoPanel;

private:
    engine::Routine hideInfoPanelLater();
};
