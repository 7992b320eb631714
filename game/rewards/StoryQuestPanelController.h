#pragma once
// The story box of the quest screen ("ContentBox01" under its "QuestPanel"): the city's story quest
// as the business scene's QuestManager holds it, shown again only when that quest changed, and its
// collect button, which asks the manager to pay. It keeps no quest state of its own.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/rewards/Quest.h"
#include "game/rewards/QuestBox.h"

#include <optional>
#include <string>

class QuestManager;
class QuestTaskManager;

class StoryQuestPanelController : public engine::Component
{
public:
    /// The task's display text.
    static std::string localizeDescription(const QuestTask& task);

protected:
    /// Takes the story box, the reward icons and the scene's QuestManager.
    void start() override;
    void update() override;
    /// The screen is gone.
    void onDestroy() override;

private:
    /// What the box shows, compared each frame without building a text.
    struct Shown
    {
        bool exists = false;
        int32_t row = 0;
        int32_t questId = 0;
        TaskType type = TaskType::NO_RANDOM_QUEST;
        bool fulfilled = false;
        bool collected = false;
        double current = 0.0;
        bool operator==(const Shown&) const = default;
    };

    void show(const Quest* quest);
    void showTask(const QuestTask& task);
    void offerReward(const QuestTask& task);
    void setRewardIcon(DifficultyLevel difficulty);
    void collect();

    engine::Ref<QuestManager> _manager;
    engine::Ref<QuestTaskManager> _icons;
    QuestBox _box;
    std::optional<Shown> _shown;
};
