/*
 * Fills the model's per-rarity counts from whichever chest manager serves at that moment; they are
 * a copy and need refreshing after a change.
 */
#include "game/rewards/ChestPrefab.h"

#include "game/foundation/IChestManager.h"
#include "game/foundation/Service.h"

void ChestPrefab::awake()
{
    InventoryItemModel::awake();
    refreshCounts();
}

void ChestPrefab::refreshCounts()
{
    const ChestInfo info = Service<IChestManager>::get().getChestInfo();
    for (int r = 0; r < ChestInfo::kRarityCount; ++r)
        _available[static_cast<size_t>(r)] = info.countAt(r);
}
