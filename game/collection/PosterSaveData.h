#pragma once
// The record of the poster file (file type PosterCards): the owned elements, loose cards, unopened
// sets and upgrade items, the count of opened card sets, and `upgradeType`, which is never set
// (always 0). Members are written by name in this order.
#include "game/collection/PosterElement.h"

#include <vector>

struct PosterSaveData
{
    std::vector<PosterElement> allOwnedPosterElementsToSave;
    std::vector<PosterCard> allOwnedPosterCardsToSave;
    std::vector<PosterCardSet> ownedPosterCardsetsToSave;
    std::vector<PosterUpgradeItem> ownedPosterUpgradeItemsToSave;
    int32_t cardPacksOpenedToSave = 0;
    int32_t upgradeType = 0;
    RAVELWICK_RECORD(PosterSaveData, allOwnedPosterElementsToSave, allOwnedPosterCardsToSave, ownedPosterCardsetsToSave,
                     ownedPosterUpgradeItemsToSave, cardPacksOpenedToSave, upgradeType)
};
