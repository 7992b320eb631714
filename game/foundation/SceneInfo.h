/*
 * A plain data record without behaviour: its fields start at zero or empty, and the macro at its
 * end names them for the JSON field code.
 */
#pragma once
// The saved record of one business scene (members in this order in the game save).
#include "game/foundation/BoostInfo.h"
#include "game/foundation/IdleNumber.h"
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <string>

struct SceneInfo
{
    std::string SceneId;
    IdleNumber IdleCash;
    int32_t PrestigeCounter = 0;
    int32_t NumUnlockedFloors = 0;
    BoostInfo X2Boost;
    int64_t BlockadeStartTimeTicks = 0;
    int64_t BlockadeVideoTimeTicks = 0;
    int64_t BlockadeVideoWaitTimeTicks = 0;
    int32_t BlockadeVideosWatched = 0;
    int32_t BlockadeThisIdle = 0;
    int32_t BlockadeStage = 0;

    // Lists all eleven fields in the order they are declared, which is also their order in the
    // save, so a field that is added, renamed or moved needs the same change here.
    RAVELWICK_RECORD(SceneInfo, SceneId, IdleCash, PrestigeCounter, NumUnlockedFloors, X2Boost, BlockadeStartTimeTicks,
                     BlockadeVideoTimeTicks, BlockadeVideoWaitTimeTicks, BlockadeVideosWatched, BlockadeThisIdle,
                     BlockadeStage)
};
