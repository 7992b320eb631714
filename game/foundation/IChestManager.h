#pragma once
// The owned chests that the game save carries; ChestManager implements it (installed through
// Service<IChestManager>). Until it exists the neutral answer keeps the record it is given.
#include "game/foundation/ChestInfo.h"

class IChestManager
{
public:
    virtual ~IChestManager() = default;
    /// A new record of the owned-chest counts and the counter list.
    virtual ChestInfo getChestInfo() const { return _info; }
    virtual void initFromChestInfo(const ChestInfo& info) { _info = info; }
    /// One more owned chest of that rarity.
    virtual void addCommonChest() { ++_info.CommonChests; }
    virtual void addRareChest() { ++_info.RareChests; }
    virtual void addLegendaryChest() { ++_info.LegendaryChests; }

private:
    ChestInfo _info;
};
