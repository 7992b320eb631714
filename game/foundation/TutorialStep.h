#pragma once
// The steps of the tutorial-progress records the game sends (stored as their numbers).
enum class TutorialStep
{
    PowerUpUsed = 11,
    DailyRewardCollected = 14,
    TutorialSkipped = 19
};
