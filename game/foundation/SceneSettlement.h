#pragma once
// What the game save and a scene save must agree on about the offline earnings of one business
// scene: the earnings still to pay and the moment from which time away counts. The game save keeps
// a copy of the last one it was written with (members in this order); the scene save carries the
// same number. Each save of the pair takes a new, larger number, so a scene save with a smaller
// number than the copy was not written after the game save (the app died between the two
// writes, or the disk filled up) and the copy, which went with the cash of the game save, holds.
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <string>

struct SceneSettlement
{
    std::string SceneId;
    int64_t SettlementId = 0;
    double CalculatedOfflineEarnings = 0.0;
    int64_t DateTimeTicks = 0;

    RAVELWICK_RECORD(SceneSettlement, SceneId, SettlementId, CalculatedOfflineEarnings, DateTimeTicks)
};
