#pragma once
// The figures of one revolver spin as the tracking stream reports it: the rounds played, whether the
// player cashed out, and each earned reward with its round and label ("PowerUp1", "Chest2", ...). The
// tracking subsystem adds its session figures when it sends the record.
#include <string>
#include <vector>

struct SavedSpinReward
{
    int round = 0;
    std::string rewardEarned;
};

struct RouletteDataForm
{
    int roundsPlayed = 0;
    bool success = false;
    std::vector<SavedSpinReward> rewards;
};
