/*
 * Fills the four rarity counts of the model from the poster card-set service.
 */
#include "game/rewards/CardPrefab.h"

#include "game/foundation/IPosterCardSets.h"
#include "game/foundation/Service.h"

void CardPrefab::awake()
{
    InventoryItemModel::awake();
    refreshCounts();
}

void CardPrefab::refreshCounts()
{
    const IPosterCardSets& sets = Service<IPosterCardSets>::get();
    // Index 0 holds the count for COMMON, index 3 the one for COMMON + 3.
    for (int r = 0; r < 4; ++r)
        _available[static_cast<size_t>(r)] = sets.getAllCardsetsForPosterType(r + IPosterCardSets::COMMON);
}
