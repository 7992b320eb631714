#pragma once
// The owned chests counted per rarity and the opened-chests list of a daily quest, as the game save
// holds them (members in this order).
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <vector>

struct ChestInfo
{
    int32_t CommonChests = 0;
    int32_t RareChests = 0;
    int32_t EpicChests = 0;
    int32_t LegendaryChests = 0;
    std::vector<int32_t> QuestCounterForOpeningDifferentChests;

    RAVELWICK_RECORD(ChestInfo, CommonChests, RareChests, EpicChests, LegendaryChests,
                     QuestCounterForOpeningDifferentChests)
};
