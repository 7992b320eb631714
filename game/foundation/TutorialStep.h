#pragma once
// The steps of the tutorial-progress records the game sends (stored and sent as their numbers).
enum class TutorialStep
{
    TutorialIntroFinished = 0,
    FloorWorkerClicked = 1,
    ElevatorClicked = 2,
    CarClicked = 3,
    UpgradeToLVL5 = 4,
    HireManagers = 5,
    IntroductionBoostButton = 6,
    Unlock2ndFloor = 7,
    IntroductionShop = 8,
    FreeGiftShop = 9,
    IntroductionPowerUp = 10,
    PowerUpUsed = 11,
    IntroductionOverview = 12,
    IntroductionDailyReward = 13,
    DailyRewardCollected = 14,
    IntrodutionChestSystem = 15,
    IntroductionFastForwardButton = 16,
    Unlock4thFloor = 17,
    ClickedOnMap = 18,
    TutorialSkipped = 19
};
