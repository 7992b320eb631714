#pragma once
// The game save: everything that outlives a business scene (members in this order, by name). A
// member missing from a file keeps the initial value given here; the load adds a few defaults of
// its own for files from before a city existed (see SaveLoadManager::Load).
#include "game/foundation/BoostInfo.h"
#include "game/foundation/ChestInfo.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/InstantCash.h"
#include "game/foundation/SceneInfo.h"
#include "game/foundation/SceneSettlement.h"
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <vector>

struct GameSaveData
{
    std::string savedActiveSceneId;
    IdleNumber savedCashMoney;
    IdleNumber savedCashMoneyChicago;
    IdleNumber savedCashMoneyHollywood;
    IdleNumber savedCashMoneyLasVegas;
    IdleNumber savedSuperCacheMoney;
    /// The starting boss money, written only when the file is created; 0 in every later save.
    int32_t savedBossMoney = 0;
    std::vector<BoostInfo> savedAvailableBoostsList;
    std::vector<InstantCash> savedAvailableItemsList;
    std::vector<BoostInfo> savedRunnableeBoostsList;
    bool savedAllTimeIdleCashBoost = false;
    bool savedAllTimeCashBoost = false;
    bool savedMusicOn = true;
    ChestInfo chestInfo;
    std::vector<SceneInfo> savedSceneInfos;
    std::string ratedGame;
    int64_t startWaitTimeForwardBoost = 0;
    std::string savedAppVersion;
    bool savedSoundOn = true;
    std::string savedVersion;
    int64_t savedTimeTicks = 0;
    int32_t spinsAvailable = 0;
    int64_t timeSinceLastFreeSpin = 0;
    /// The offline earnings of the scene saved last, as they went with this file's cash.
    SceneSettlement savedSceneSettlement;

    RAVELWICK_RECORD(GameSaveData, savedActiveSceneId, savedCashMoney, savedCashMoneyChicago, savedCashMoneyHollywood,
                     savedCashMoneyLasVegas, savedSuperCacheMoney, savedBossMoney, savedAvailableBoostsList,
                     savedAvailableItemsList, savedRunnableeBoostsList, savedAllTimeIdleCashBoost,
                     savedAllTimeCashBoost, savedMusicOn, chestInfo, savedSceneInfos, ratedGame,
                     startWaitTimeForwardBoost, savedAppVersion, savedSoundOn, savedVersion, savedTimeTicks,
                     spinsAvailable, timeSinceLastFreeSpin, savedSceneSettlement)
};
