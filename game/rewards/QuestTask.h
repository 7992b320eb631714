#pragma once
// A quest's task as the quest file holds it (members in this order): the target and the last
// measured value, the once-set fulfilled flag, the description key, difficulty and type, the
// indicator (for story tasks the index of the task's business in the scene-index table), the
// business id, and the reward kind and amount of daily tasks.
#include "game/foundation/IdleNumber.h"
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <string>

enum class TaskType : int32_t
{
    EARN_CASH = 0,
    HIRE_MANAGERS = 1,
    UNLOCK_FLOOR = 2,
    LEVEL_PRODUCTION = 3,
    LEVEL_TRAIN = 4,
    LEVEL_SHIP = 5,
    REMOVE_BLOCKADE = 6,
    UNLOCK_NEW_LOCATION = 7,
    UPGRADE_LOCATION = 8,
    UNLOCK_NEW_CITY = 9,
    SPECIAL_ACTIVATE_MANAGER_BOOST = 10,
    SPECIAL_WATCH_MAOI_BOOST = 11,
    SPECIAL_BOOST_PRODUCTION = 12,
    SPECIAL_FIND_EXECUTIVE_MANAGER = 13,
    SPECIAL_SAVE_MONEY_WITH_MANAGER = 14,
    SPECIAL_BUY_FOR_GEMS = 15,
    SPECIAL_OPEN_CHESTS = 16,
    SPECIAL_OPEN_CARDPACK = 17,
    SPECIAL_DOUBLE_OFFLINE_TIME = 18,
    SPECIAL_CRAFT_OUTFIT = 19,
    SPECIAL_FORGE_MATERIAL = 20,
    SPECIAL_COLLECT_DAILY_REWARD = 21,
    SPECIAL_COLORIZE_OUTFIT = 22,
    SPECIAL_UPGRADE_OUTFIT = 23,
    NO_RANDOM_QUEST = 24
};

enum class DifficultyLevel : int32_t
{
    BEGINNER = 0,
    EASY = 1,
    NORMAL = 2,
    HARD = 3,
    CHAMPION = 4,
    CASH = 5
};

struct QuestTask
{
    QuestTask() = default;
    /// Reward kind before reward amount, the reverse of the member order.
    QuestTask(IdleNumber needed, IdleNumber current, bool isFulfilled, std::string descriptionKey,
              DifficultyLevel difficulty, TaskType type, int32_t indicator, std::string sceneId, int32_t reward,
              int32_t rewardAmount)
        : amountNeeded(needed), currentAmount(current), fulfilled(isFulfilled), description(std::move(descriptionKey)),
          difficultyLevel(difficulty), taskType(type), specialIndicator(indicator), scene(std::move(sceneId)),
          amount(rewardAmount), rewardType(reward)
    {
    }

    IdleNumber amountNeeded{0.0};
    IdleNumber currentAmount{0.0};
    bool fulfilled = false;
    std::string description;
    DifficultyLevel difficultyLevel = DifficultyLevel::BEGINNER;
    TaskType taskType = TaskType::EARN_CASH;
    int32_t specialIndicator = 0;
    std::string scene;
    int32_t amount = 0;
    int32_t rewardType = 0;

    RAVELWICK_RECORD(QuestTask, amountNeeded, currentAmount, fulfilled, description, difficultyLevel, taskType,
                     specialIndicator, scene, amount, rewardType)
};
