#pragma once
// The game-progress figures of a tracking record: what happened, in which scene, and one number
// (the blockade's number, 1 for an unlocked business, the prestige counter, the floor's index). The
// tracking subsystem adds its session figures when it sends the record.
#include <string>

enum class GameProgress : int
{
    RemovedBlockade = 0,
    UnlockedLocation = 1,
    Prestige = 2,
    UnlockFloor = 3
};

struct GameProgressDataForm
{
    GameProgress gameProgress = GameProgress::RemovedBlockade;
    std::string scene;
    int specialIndicator = 0;
};
