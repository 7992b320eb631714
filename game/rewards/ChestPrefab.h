#pragma once
// The chest model of the chest inventory (object "ChestPrefab"): its counts are the chest
// manager's four counters, copied when it is created, after each opening and by setAvailableChests.
#include "game/rewards/InventoryItemModel.h"

class ChestPrefab : public InventoryItemModel
{
public:
    void setAvailableChests() { refreshCounts(); }

protected:
    void awake() override;
    void refreshCounts() override;
};
