#pragma once
// The game state that outlives scene changes (GameManager's process-wide fields); reached through
// GameManager::statics(). The save system fills and reads it on load and save.
#include "engine/core/DeviceClock.h"
#include "game/foundation/IdleNumber.h"

#include <cstdint>
#include <string>

struct GameManagerState
{
    /// The active business scene's id; empty while none is known.
    std::string activeSceneId;
    /// The cash of the city most recently read or changed (normally the active scene's city).
    IdleNumber cashMoney;
    /// The boss-money balance.
    int32_t newBossMoney = 0;
    bool soundOn = true;
    bool musicOn = true;
    bool pauseMusic = false;
    bool allTimeCashBoost = false;
    bool allTimeIdleCashBoost = false;
    IdleNumber receneltyEarnedCashMoney;
    IdleNumber recentlySpentDiamonds;
    int64_t dailyQuestDate = engine::DeviceClock::now();
    int64_t timeSinceLastFreeSpin = 0;
    int32_t welcomeBackBoostCouner = 0;
};
