#pragma once
// The scene save of one business building (members in this order, by name): the stage records,
// the floors' shared manager pool and price, the x2 video boost, the transfer-station cash and the
// times of the last visit and of the running fast-forward.
#include "game/foundation/BoostInfo.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/ManagerObject.h"
#include "game/simulation/BaseIdleProps.h"
#include "game/simulation/ElevatorIdleProps.h"
#include "game/simulation/FloorIdleProps.h"
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <vector>

struct SaveData
{
    BaseIdleProps savedBaseIdleProps;
    BoostInfo savedBoostInfo;
    double savedCalculatedOfflineEarnings = 0.0;
    int64_t savedDateTimeTicks = 0;
    int64_t savedStartTimeTicksOfFastForwardBoost = 0;
    ElevatorIdleProps savedElevatorIdleProps;
    IdleNumber savedFloorIdleBuyPrice;
    std::vector<ManagerObject> savedFloorIdleManagerList;
    std::vector<FloorIdleProps> savedHellIdles;
    IdleNumber savedTransferStationMoney;
    std::string savedVersion;
    /// The number of the save of the pair this file was written with (see SceneSettlement).
    int64_t savedSettlementId = 0;

    RAVELWICK_RECORD(SaveData, savedBaseIdleProps, savedBoostInfo, savedCalculatedOfflineEarnings, savedDateTimeTicks,
                     savedStartTimeTicksOfFastForwardBoost, savedElevatorIdleProps, savedFloorIdleBuyPrice,
                     savedFloorIdleManagerList, savedHellIdles, savedTransferStationMoney, savedVersion,
                     savedSettlementId)
};
