/*
 * Maps a rarity index to one of four separate counters through a single switch, so reads and
 * writes accept the same indexes, and keeps the quest list empty or one entry per rarity.
 */
#include "game/foundation/ChestInfo.h"

#include <algorithm>

int32_t* ChestInfo::countOf(int rarity)
{
    switch (rarity)
    {
    case Common:
        return &CommonChests;
    case Rare:
        return &RareChests;
    case Epic:
        return &EpicChests;
    case Legendary:
        return &LegendaryChests;
    default:
        return nullptr;
    }
}

int32_t ChestInfo::countAt(int rarity) const
{
    // The cast lets the const reader share the switch of countOf; the pointer is only read, so the
    // object stays unchanged.
    const int32_t* count = const_cast<ChestInfo*>(this)->countOf(rarity);
    return count ? *count : 0;
}

bool ChestInfo::anyChest() const
{
    return CommonChests > 0 || RareChests > 0 || EpicChests > 0 || LegendaryChests > 0;
}

int ChestInfo::questCounterAt(int index) const
{
    const auto& list = QuestCounterForOpeningDifferentChests;
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}

void ChestInfo::resetQuestCounter()
{
    if (!QuestCounterForOpeningDifferentChests.empty())
        QuestCounterForOpeningDifferentChests.assign(kRarityCount, 0);
}

bool ChestInfo::fitQuestCounter()
{
    auto& list = QuestCounterForOpeningDifferentChests;
    if (list.empty() || list.size() == static_cast<size_t>(kRarityCount))
        return false;
    // Keeps the leading counters: {2, 1} becomes {2, 1, 0, 0}, and a fifth entry is dropped.
    list.resize(kRarityCount, 0);
    return true;
}
