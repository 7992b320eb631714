#pragma once
// The reward record the shared congratulation dialog shows: a reward name and an amount. The
// granting feature has already granted the reward; the dialog only shows it.
#include "game/foundation/IdleNumber.h"

#include <string>
#include <utility>

struct CongratulationsInfo
{
    CongratulationsInfo(std::string rewardName, IdleNumber rewardAmount)
        : name(std::move(rewardName)), amount(std::move(rewardAmount))
    {
    }

    std::string name;
    IdleNumber amount;
};
