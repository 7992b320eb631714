#pragma once
// The card-set model of the chest inventory (object "CardPackPrefab"): its counts are the owned
// unopened card sets of the four rarities (poster rarities 1 to 4 at indexes 0 to 3), recounted
// when it is created, after each opening and by setAvailableCardSets.
#include "game/rewards/InventoryItemModel.h"

class CardPrefab : public InventoryItemModel
{
public:
    void setAvailableCardSets() { refreshCounts(); }

protected:
    void awake() override;
    void refreshCounts() override;
};
