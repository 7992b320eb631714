#pragma once
// The owned chests counted per rarity and the opened-chests list of a daily quest, as the game save
// holds them (members in this order). The list is empty or holds one entry per rarity.
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <vector>

struct ChestInfo
{
    /// Rarity indexes of chests, as cards number their rarities.
    static constexpr int Common = 0, Rare = 1, Epic = 2, Legendary = 3;
    static constexpr int kRarityCount = 4;

    int32_t CommonChests = 0;
    int32_t RareChests = 0;
    int32_t EpicChests = 0;
    int32_t LegendaryChests = 0;
    std::vector<int32_t> QuestCounterForOpeningDifferentChests;

    /// The counter of the rarity, nullptr outside 0 to 3.
    int32_t* countOf(int rarity);
    int32_t countAt(int rarity) const;
    bool anyChest() const;
    int questCounterAt(int index) const;
    void resetQuestCounter();
    /// Cuts or pads a counter list that is neither empty nor four long to four entries; true when
    /// it changed the list.
    bool fitQuestCounter();

    RAVELWICK_RECORD(ChestInfo, CommonChests, RareChests, EpicChests, LegendaryChests,
                     QuestCounterForOpeningDifferentChests)
};
